#pragma once
// One visitor's session and the table of live sessions.
//
// A session is used by one request at a time: a request takes `busy` with
// try_lock and is refused when another holds it. The page, the data object,
// the copy number and the time of last use are touched only under `busy`.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/app_form.h"
#include "framework/server_controller.h"

namespace natal::framework {

using SteadyTime = std::chrono::steady_clock::time_point;

struct Session {
    std::string id;
    std::string remote_addr;  // the first client's address
    std::string group;        // its client group (ClientGroup)
    std::mutex busy;
    // Set by the first post; a session that never got one may be dropped to
    // make room for a new visitor. Read without busy when choosing.
    std::atomic<bool> posted{false};
    // Guarded by busy:
    std::unique_ptr<TIWUserSessionBase> data;
    std::unique_ptr<TIWAppForm> page;
    std::uint64_t copy = 0;  // number of the last rendered copy of the page
    SteadyTime last_active{};
    bool dead = false;

    // Runs the page's destruction event and frees the page, then the data
    // object. Call with busy held; a failure of the event is swallowed, since
    // nobody is left to show it to.
    void Destroy() noexcept;
};

class SessionTable {
public:
    // Room for a new session of a client address in its group, held until
    // Insert or Cancel: each address has at most `per_address` sessions, and
    // the table at most `limit`.
    enum class Room { Granted, AddressFull, TableFull };
    Room Reserve(const std::string& address, const std::string& group, std::size_t per_address,
                 std::size_t limit);
    void Cancel(const std::string& address, const std::string& group);
    // Adds a session whose room was reserved for its address and group; false
    // when its id is taken (the room is kept for the next try).
    bool Insert(std::shared_ptr<Session> session);
    std::shared_ptr<Session> Find(const std::string& id) const;
    void Erase(const std::string& id);
    std::size_t Size() const;

    // Removes and returns, with their busy locks held, the sessions idle for at
    // least `timeout` at `now` that no request is using.
    struct Taken {
        std::shared_ptr<Session> session;
        std::unique_lock<std::mutex> lock;
    };
    std::vector<Taken> TakeIdle(SteadyTime now, std::chrono::steady_clock::duration timeout);
    // Removes and returns every session (for shut-down); waits for busy ones.
    std::vector<Taken> TakeAll();
    // Room for an address at its share: its own session idle longest that
    // never got a post and that no request is using; empty when there is none.
    std::optional<Taken> TakeOldestUnpostedOf(const std::string& address);
    // Room in a full table for a visitor of `group`: the group holding the
    // most sessions gives up its session idle longest that no request is
    // using, one that never got a post first. A session that got a post is
    // given up only by a group holding more than one session beyond what
    // `group` holds, so that room is never made by taking a visitor's work
    // for an equal share. Empty when no group can give one up.
    std::optional<Taken> TakeForGroup(const std::string& group);
    // Live and reserved sessions of an address, and of a group.
    std::size_t CountFor(const std::string& address) const;
    std::size_t CountForGroup(const std::string& group) const;

private:
    void Release(const Session& session);  // with mutex_ held
    Taken Remove(std::unordered_map<std::string, std::shared_ptr<Session>>::iterator at,
                 std::unique_lock<std::mutex> busy);  // with mutex_ held

    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<Session>> sessions_;
    std::unordered_map<std::string, std::size_t> per_address_;  // live and reserved
    std::unordered_map<std::string, std::size_t> per_group_;    // live and reserved
    std::size_t reserved_ = 0;
};

}  // namespace natal::framework
