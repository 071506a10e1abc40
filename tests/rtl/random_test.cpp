/*
 * Pins the generator's exact sequence, so a change to its arithmetic shows up as a different
 * number. The draws all step one seed that the threads share; the fixture saves it before each
 * test and puts it back afterwards. Each test sets its own seed first, which makes the draws after
 * it predictable.
 */
#include "rtl/random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace natal {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = RandSeed(); }
    void TearDown() override { SetRandSeed(saved_); }
    uint32_t saved_ = 0;
};

TEST_F(RandomTest, FollowsTheLinearCongruentialFormula) {
    SetRandSeed(0);
    struct Step {
        uint32_t seed;
        int32_t random1000;
    };
    // seed := seed * 134775813 + 1 (mod 2^32); Random(n) = (seed * n) >> 32.
    const Step steps[] = {{1u, 0}, {134775814u, 31}, {3698175007u, 861}, {870078620u, 202}};
    for (const auto& s : steps) {
        EXPECT_EQ(Random(1000), s.random1000);
        EXPECT_EQ(RandSeed(), s.seed);
    }
}

TEST_F(RandomTest, RealIsTheNewSeedOverTwoToThe32) {
    SetRandSeed(1);
    EXPECT_DOUBLE_EQ(RandomReal(), 134775814.0 / 4294967296.0);
    // This seed acts as -1 in the product: the new seed is 4160191484, about 0.969 of 2^32, so the
    // result is large but still below 1.
    SetRandSeed(0xFFFFFFFFu);
    double r = RandomReal();  // seed becomes 0xFFFFFFFF * 134775813 + 1 mod 2^32
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
    EXPECT_EQ(RandSeed(), 0xFFFFFFFFu * 134775813u + 1u);
}

TEST_F(RandomTest, NegativeRangeUsesTheSignedProduct) {
    SetRandSeed(12345);
    // The new seed is about 0.385 of 2^32; times -10 that is -3.85, and the shift rounds down to
    // -4, not toward zero.
    EXPECT_EQ(Random(-10), -4);
    EXPECT_EQ(Random(-10), -3);
    EXPECT_EQ(Random(-10), -1);
}

TEST_F(RandomTest, StaysInRange) {
    SetRandSeed(42);
    for (int i = 0; i < 10000; ++i) {
        int32_t r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
    EXPECT_EQ(Random(0), 0);
}

TEST_F(RandomTest, ConcurrentDrawsNeverLoseAStep) {
    SetRandSeed(7);
    constexpr int kThreads = 4;
    constexpr int kDraws = 5000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kDraws; ++i) Random(100);
        });
    for (auto& t : threads) t.join();
    // The final seed depends on the number of steps, here 20000, and not on which thread took
    // them, so a lost update would leave another value.
    uint32_t expected = 7;
    for (int i = 0; i < kThreads * kDraws; ++i) expected = expected * 134775813u + 1u;
    EXPECT_EQ(RandSeed(), expected);
}

}  // namespace
}  // namespace natal
