#pragma once
// The lock of the process-wide state a chart calculation and its picture
// use: the settings that change (HouseSystem, Topocentric, AyanamsaIndex),
// the wheel style and palette and the drawing context. The page holds it from
// setting them until its picture is drawn and named and its tables are filled
// (web/page_calc_lock.h names it for the page); ComputeChart and DrawChart
// check that their caller holds it.
// A mutex that knows which thread holds it, so that the check is exact, and
// counts how often and how long it was held, so that a benchmark can tell the
// serial part of a calculation from the whole.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

namespace natal {

class TCalcLock {
public:
    void lock() {
        mutex_.lock();
        Taken();
    }
    bool try_lock() {
        if (!mutex_.try_lock()) return false;
        Taken();
        return true;
    }
    void unlock();

    // Only the holding thread can find its own id here: it wrote it itself and
    // clears it before it lets go.
    bool HeldByThisThread() const {
        return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }

    // Holds so far and the time they took together, in nanoseconds.
    std::uint64_t Holds() const { return holds_.load(std::memory_order_relaxed); }
    std::uint64_t HeldNanoseconds() const { return held_.load(std::memory_order_relaxed); }

private:
    void Taken() {
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        since_ = std::chrono::steady_clock::now();
    }

    std::mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    std::chrono::steady_clock::time_point since_;  // written and read by the holder only
    std::atomic<std::uint64_t> holds_{0};
    std::atomic<std::uint64_t> held_{0};
};

extern TCalcLock CalcLock;

// In a debug build: ends the process with a message naming Caller unless this
// thread holds CalcLock. In a release build: nothing.
void RequireCalcLock(const char* Caller);

}  // namespace natal
