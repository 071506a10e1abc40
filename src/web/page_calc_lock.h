#pragma once
// The one process-wide lock that a calculation or a time step holds from the
// moment it sets the process-wide settings (house system, topocentric switch,
// ayanamsa, wheel style, palette) until its picture is drawn, its picture name
// chosen and its tables filled, so that these and the drawing context stay as
// its page set them. Encoding and writing the picture come after it. The chart
// computation's own lock is always taken inside it.
//
// The lock counts how often and how long it was held, so that a benchmark can
// tell the serial part of a calculation from the whole.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace natal {

class TPageCalcLock {
public:
    void lock();
    bool try_lock();
    void unlock();

    // Holds so far and the time they took together, in nanoseconds.
    std::uint64_t Holds() const { return holds_.load(std::memory_order_relaxed); }
    std::uint64_t HeldNanoseconds() const { return held_.load(std::memory_order_relaxed); }

private:
    std::mutex mutex_;
    std::chrono::steady_clock::time_point since_;  // written and read by the holder only
    std::atomic<std::uint64_t> holds_{0};
    std::atomic<std::uint64_t> held_{0};
};

extern TPageCalcLock PageCalcLock;

}  // namespace natal
