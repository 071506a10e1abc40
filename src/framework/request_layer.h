#pragma once
// The request layer's limit: at most a fixed number of requests at once; one
// more is answered at once with HTTP 500 and the layer's text. One client
// address holds at most a share of those places, so that one client cannot
// take them all.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace natal::framework {

inline constexpr int kMaxConcurrentRequests = 32;
inline constexpr const char* kTooManyRequestsText =
    "Maximum number of concurrent connections exceeded.  Please try again later";

class RequestLayer {
public:
    // `per_address`: the places one client address may hold at once (at most `limit`).
    explicit RequestLayer(int limit = kMaxConcurrentRequests,
                          int per_address = kMaxConcurrentRequests)
        : limit_(limit), per_address_(per_address < limit ? per_address : limit) {}

    // Held while a request is served.
    class Ticket {
    public:
        Ticket(RequestLayer& layer, std::string address)
            : layer_(&layer), address_(std::move(address)) {}
        Ticket(Ticket&& other) noexcept
            : layer_(other.layer_), address_(std::move(other.address_)) {
            other.layer_ = nullptr;
        }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket() {
            if (layer_) layer_->Leave(address_);
        }

    private:
        RequestLayer* layer_;
        std::string address_;
    };

    enum class Refusal { Full, AddressShare };

    // A ticket, or nothing when the limit is reached (`why`: which one).
    std::optional<Ticket> Enter(const std::string& address = {}, Refusal* why = nullptr);
    int InFlight() const { return in_flight_.load(std::memory_order_acquire); }
    std::uint64_t Refused() const { return refused_.load(std::memory_order_acquire); }

private:
    void Leave(const std::string& address);

    const int limit_;
    const int per_address_;
    std::mutex mutex_;
    std::unordered_map<std::string, int> by_address_;  // guarded by mutex_
    std::atomic<int> in_flight_{0};                    // written under mutex_
    std::atomic<std::uint64_t> refused_{0};
};

}  // namespace natal::framework
