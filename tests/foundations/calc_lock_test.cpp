/*
 * Checks that the calculation lock knows which thread holds it, and that RequireCalcLock returns
 * for the holder and ends a debug build for anyone else.
 */
#include "foundations/calc_lock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace natal {
namespace {

// The lock knows its holder: the holding thread, and no other, finds itself.
TEST(CalcLock, OnlyTheHoldingThreadHoldsIt) {
    TCalcLock lock;
    EXPECT_FALSE(lock.HeldByThisThread());
    {
        std::lock_guard held(lock);
        EXPECT_TRUE(lock.HeldByThisThread());
        // Both flags start as true, the failing value, so the checks below pass just when the
        // thread has really written them.
        bool otherHolds = true, otherGot = true;
        std::thread other([&] {
            otherHolds = lock.HeldByThisThread();
            otherGot = lock.try_lock();
        });
        // The join must come before the flags are read, or the two threads would race on them.
        other.join();
        EXPECT_FALSE(otherHolds);
        EXPECT_FALSE(otherGot);
    }
    EXPECT_FALSE(lock.HeldByThisThread());
    std::thread other([&] {
        std::unique_lock held(lock, std::try_to_lock);
        EXPECT_TRUE(held.owns_lock());
        EXPECT_TRUE(lock.HeldByThisThread());
    });
    other.join();
    EXPECT_FALSE(lock.HeldByThisThread());
}

TEST(CalcLock, RequireCalcLockPassesForTheHolder) {
    std::lock_guard held(CalcLock);
    RequireCalcLock("a test");  // returns: this thread holds it
    SUCCEED();
}

TEST(CalcLockDeathTest, RequireCalcLockWithoutItEndsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    // This style runs the test program afresh for the child process, which dies in place of the
    // test itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(RequireCalcLock("Caller"), "Caller called without holding the calculation lock");
#endif
}

}  // namespace
}  // namespace natal
