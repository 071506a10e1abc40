/*
 * Admits requests up to a total limit and a share for each client group; Enter counts both under
 * the mutex, and Leave gives both back.
 */
#include "framework/request_layer.h"

#include <algorithm>

namespace natal::framework {

// With limit 64 and per_group 8, 64 / 8 = 8 places are kept for new groups; a share as large as
// the limit keeps none.
RequestLayer::RequestLayer(int limit, int per_group)
    : limit_(limit),
      per_group_(std::min(per_group, limit)),
      kept_for_new_groups_(per_group < limit ? std::max(1, limit / 8) : 0) {}

std::optional<RequestLayer::Ticket> RequestLayer::Enter(const std::string& address, Refusal* why) {
    std::string group = ClientGroup(address);
    {
        std::lock_guard lock(mutex_);
        int in_flight = in_flight_.load(std::memory_order_relaxed);
        auto found = by_group_.find(group);
        int held = found == by_group_.end() ? 0 : found->second;
        if (in_flight >= limit_) {
            if (why) *why = Refusal::Full;
        } else if (held >= per_group_ || (held > 0 && limit_ - in_flight <= kept_for_new_groups_)) {
            if (why) *why = Refusal::GroupShare;
        } else {
            ++by_group_[group];
            in_flight_.fetch_add(1, std::memory_order_acq_rel);
            return std::optional<Ticket>(std::in_place, *this, std::move(group));
        }
    }
    refused_.fetch_add(1, std::memory_order_acq_rel);
    return std::nullopt;
}

void RequestLayer::Leave(const std::string& group) {
    std::lock_guard lock(mutex_);
    auto held = by_group_.find(group);
    // Erasing at zero keeps the map to groups with requests in flight.
    if (held != by_group_.end() && --held->second <= 0) by_group_.erase(held);
    in_flight_.fetch_sub(1, std::memory_order_acq_rel);
}

}  // namespace natal::framework
