#pragma once
// The lock of the process-wide state a chart calculation and its picture
// use: the settings that change (HouseSystem, Topocentric, AyanamsaIndex),
// the wheel style and palette and the drawing context. The page holds it from
// setting them until its tables are filled (web/page_calc_lock.h names it for
// the page); ComputeChart and DrawChart check that their caller holds it.
// A mutex that knows which thread holds it, so that the check is exact.

#include <atomic>
#include <mutex>
#include <thread>

namespace natal {

class TCalcLock {
public:
    void lock() {
        mutex_.lock();
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }
    bool try_lock() {
        if (!mutex_.try_lock()) return false;
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        return true;
    }
    void unlock() {
        owner_.store(std::thread::id(), std::memory_order_relaxed);
        mutex_.unlock();
    }
    // Only the holding thread can find its own id here: it wrote it itself and
    // clears it before it lets go.
    bool HeldByThisThread() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    std::mutex mutex_;
    std::atomic<std::thread::id> owner_{};
};

extern TCalcLock CalcLock;

// In a debug build: ends the process with a message naming Caller unless this
// thread holds CalcLock. In a release build: nothing.
void RequireCalcLock(const char* Caller);

}  // namespace natal
