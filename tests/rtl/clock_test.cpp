/*
 * Puts a fixed time in place of the clock's source, checks that every field comes through Now(),
 * then checks that the system clock returns once the replacement leaves scope.
 */
#include "rtl/clock.h"

#include <gtest/gtest.h>

namespace natal {
namespace {

TEST(Clock, InjectedSourceReplacesTheSystemClock) {
    {
        ScopedClock fixed([] { return LocalDateTime{2001, 2, 3, 4, 5, 6, 7}; });
        LocalDateTime now = Now();
        EXPECT_EQ(now.Year, 2001);
        EXPECT_EQ(now.Month, 2);
        EXPECT_EQ(now.Day, 3);
        EXPECT_EQ(now.Hour, 4);
        EXPECT_EQ(now.Minute, 5);
        EXPECT_EQ(now.Second, 6);
        EXPECT_EQ(now.MSec, 7);
    }
    // The fixed year 2001 would fail the 2020 floor.
    LocalDateTime system = Now();
    EXPECT_GE(system.Year, 2020);
    EXPECT_GE(system.Month, 1);
    EXPECT_LE(system.Month, 12);
    EXPECT_LE(system.MSec, 999);
}

}  // namespace
}  // namespace natal
