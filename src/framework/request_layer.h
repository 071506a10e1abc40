#pragma once
// The request layer's limit: at most a fixed number of requests at once; one
// more is answered at once with HTTP 500 and the layer's text.

#include <atomic>
#include <cstdint>
#include <optional>

namespace natal::framework {

inline constexpr int kMaxConcurrentRequests = 32;
inline constexpr const char* kTooManyRequestsText =
    "Maximum number of concurrent connections exceeded.  Please try again later";

class RequestLayer {
public:
    explicit RequestLayer(int limit = kMaxConcurrentRequests) : limit_(limit) {}

    // Held while a request is served.
    class Ticket {
    public:
        explicit Ticket(RequestLayer& layer) : layer_(&layer) {}
        Ticket(Ticket&& other) noexcept : layer_(other.layer_) { other.layer_ = nullptr; }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket() {
            if (layer_) layer_->in_flight_.fetch_sub(1, std::memory_order_acq_rel);
        }

    private:
        RequestLayer* layer_;
    };

    // A ticket, or nothing when the limit is reached.
    std::optional<Ticket> Enter();
    int InFlight() const { return in_flight_.load(std::memory_order_acquire); }
    std::uint64_t Refused() const { return refused_.load(std::memory_order_acquire); }

private:
    const int limit_;
    std::atomic<int> in_flight_{0};
    std::atomic<std::uint64_t> refused_{0};
};

}  // namespace natal::framework
