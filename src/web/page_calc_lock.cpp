/*
 * Wraps a mutex so that it also counts its holds and adds up the nanoseconds they lasted.
 */
#include "web/page_calc_lock.h"

namespace natal {

TPageCalcLock PageCalcLock;

void TPageCalcLock::lock() {
    mutex_.lock();
    since_ = std::chrono::steady_clock::now();
}

bool TPageCalcLock::try_lock() {
    if (!mutex_.try_lock()) return false;
    since_ = std::chrono::steady_clock::now();
    return true;
}

void TPageCalcLock::unlock() {
    // since_ is read while the mutex is still held; after the release the next holder may
    // overwrite it.
    const auto held = std::chrono::steady_clock::now() - since_;
    held_.fetch_add(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(held).count()),
                    std::memory_order_relaxed);
    holds_.fetch_add(1, std::memory_order_relaxed);
    mutex_.unlock();
}

}  // namespace natal
