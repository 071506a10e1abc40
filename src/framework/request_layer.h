#pragma once
// The request layer's limit: at most a fixed number of requests at once; one
// more is answered at once with HTTP 500 and the layer's text. The places are
// shared between client groups (an IPv4 address's /24, an IPv6 address's
// /64): a group holds at most a share of them, and when only the last few are
// free a group that already holds one waits, so that another client gets in.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/client_group.h"

namespace natal::framework {

inline constexpr int kMaxConcurrentRequests = 32;
inline constexpr const char* kTooManyRequestsText =
    "Maximum number of concurrent connections exceeded.  Please try again later";

class RequestLayer {
public:
    // `per_group`: the places one client group may hold at once (at most
    // `limit`). When it is below `limit`, the last `limit / 8` places (at
    // least one) go only to groups that hold none.
    explicit RequestLayer(int limit = kMaxConcurrentRequests,
                          int per_group = kMaxConcurrentRequests);

    // Held while a request is served.
    class Ticket {
    public:
        Ticket(RequestLayer& layer, std::string group) : layer_(&layer), group_(std::move(group)) {}
        Ticket(Ticket&& other) noexcept : layer_(other.layer_), group_(std::move(other.group_)) {
            other.layer_ = nullptr;
        }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket() {
            if (layer_) layer_->Leave(group_);
        }

    private:
        RequestLayer* layer_;
        std::string group_;
    };

    // Full: every place is taken. GroupShare: the client's group holds its
    // share, or holds places while only the last few are free.
    enum class Refusal { Full, GroupShare };

    // A ticket, or nothing when the limit is reached (`why`: which one).
    std::optional<Ticket> Enter(const std::string& address = {}, Refusal* why = nullptr);
    int InFlight() const { return in_flight_.load(std::memory_order_acquire); }
    std::uint64_t Refused() const { return refused_.load(std::memory_order_acquire); }

private:
    void Leave(const std::string& group);

    const int limit_;
    const int per_group_;
    const int kept_for_new_groups_;
    std::mutex mutex_;
    std::unordered_map<std::string, int> by_group_;  // guarded by mutex_
    std::atomic<int> in_flight_{0};                  // written under mutex_
    std::atomic<std::uint64_t> refused_{0};
};

}  // namespace natal::framework
