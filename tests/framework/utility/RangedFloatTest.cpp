/*
 * Checks that a RangedFloat made from one float yields only that value, and that random draws fill
 * a range without leaving it, even when its ends are given in reverse.
 */
#include "framework/utility/RangedFloat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Random.h"

namespace {

using Morv::RangedFloat;

TEST(RangedFloatTest, ASingleFloatConvertsToARangeOfThatValue) {
    const RangedFloat range = 0.75f;
    EXPECT_EQ(range, RangedFloat(0.75f, 0.75f));
    platform::Random::seed(3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(range.random(), 0.75f);
}

TEST(RangedFloatTest, RandomCoversTheRangeAndStaysInsideIt) {
    // The fixed seed makes the draws repeatable. A margin of 0.01 is 1/200 of the range, so about
    // ten of 2000 even draws land in it.
    platform::Random::seed(11);
    for (const RangedFloat& range : {RangedFloat(2.0f, 4.0f), RangedFloat(4.0f, 2.0f)}) {
        float lowest = 10.0f;
        float highest = -10.0f;
        for (int i = 0; i < 2000; ++i) {
            const float value = range.random();
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_GE(lowest, 2.0f);
        EXPECT_LT(lowest, 2.01f);
        EXPECT_LE(highest, 4.0f);
        EXPECT_GT(highest, 3.99f);
    }
}

}  // namespace
