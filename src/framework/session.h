#pragma once
// One visitor's session and the table of live sessions.
//
// A session is used by one request at a time: a request takes `busy` with
// try_lock and is refused when another holds it. The page, the data object,
// the copy number and the time of last use are touched only under `busy`.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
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
    std::mutex busy;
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
    // Adds a session; false when its id is taken.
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

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<Session>> sessions_;
};

}  // namespace natal::framework
