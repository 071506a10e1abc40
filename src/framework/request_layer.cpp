#include "framework/request_layer.h"

namespace natal::framework {

std::optional<RequestLayer::Ticket> RequestLayer::Enter() {
    int current = in_flight_.load(std::memory_order_acquire);
    do {
        if (current >= limit_) {
            refused_.fetch_add(1, std::memory_order_acq_rel);
            return std::nullopt;
        }
    } while (!in_flight_.compare_exchange_weak(current, current + 1, std::memory_order_acq_rel));
    return std::optional<Ticket>(std::in_place, *this);
}

}  // namespace natal::framework
