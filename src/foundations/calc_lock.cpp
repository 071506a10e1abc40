/*
 * Ends a hold of the calculation lock, adding it to the statistics, and lets debug builds check
 * that the caller holds the lock.
 */
#include "foundations/calc_lock.h"

#include <cstdio>
#include <cstdlib>

namespace natal {

TCalcLock CalcLock;

void TCalcLock::unlock() {
    const auto held = std::chrono::steady_clock::now() - since_;
    held_.fetch_add(static_cast<std::uint64_t>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(held).count()),
                    std::memory_order_relaxed);
    holds_.fetch_add(1, std::memory_order_relaxed);
    // Cleared while the mutex is still held: after the unlock this could wipe the id of the next
    // holder.
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    mutex_.unlock();
}

void RequireCalcLock([[maybe_unused]] const char* Caller) {
#ifndef NDEBUG
    if (CalcLock.HeldByThisThread()) return;
    std::fprintf(stderr, "%s called without holding the calculation lock\n", Caller);
    std::abort();
#endif
}

}  // namespace natal
