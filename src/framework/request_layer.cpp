#include "framework/request_layer.h"

namespace natal::framework {

std::optional<RequestLayer::Ticket> RequestLayer::Enter(const std::string& address, Refusal* why) {
    {
        std::lock_guard lock(mutex_);
        if (in_flight_.load(std::memory_order_relaxed) >= limit_) {
            if (why) *why = Refusal::Full;
        } else if (int& held = by_address_[address]; held >= per_address_) {
            if (why) *why = Refusal::AddressShare;
        } else {
            ++held;
            in_flight_.fetch_add(1, std::memory_order_acq_rel);
            return std::optional<Ticket>(std::in_place, *this, address);
        }
        auto unused = by_address_.find(address);
        if (unused != by_address_.end() && unused->second == 0) by_address_.erase(unused);
    }
    refused_.fetch_add(1, std::memory_order_acq_rel);
    return std::nullopt;
}

void RequestLayer::Leave(const std::string& address) {
    std::lock_guard lock(mutex_);
    auto held = by_address_.find(address);
    if (held != by_address_.end() && --held->second <= 0) by_address_.erase(held);
    in_flight_.fetch_sub(1, std::memory_order_acq_rel);
}

}  // namespace natal::framework
