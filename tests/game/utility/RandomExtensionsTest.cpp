/*
 * Draws repeatedly from a seeded generator and compares what came out with the permitted values.
 * For discrete draws the whole set of results must match, which catches both missing and
 * unexpected values; continuous draws are checked against their bounds.
 */
#include "game/utility/RandomExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace {

class RandomExtensionsTest : public ::testing::Test {
  protected:
    // A fixed seed makes each run draw the same sequence.
    void SetUp() override { platform::Random::seed(7); }

    // Collects the distinct results of 500 draws, enough that missing one of four equally likely
    // values is practically impossible.
    template <typename Draw>
    static auto drawMany(Draw draw) {
        std::set<decltype(draw())> seen;
        for (int i = 0; i < 500; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(RandomExtensionsTest, GetRandomElementReachesEveryElementAndNothingElse) {
    const std::vector<std::string> list{"cone", "cream", "cherry", "chocolate"};
    const auto seen = drawMany([&] { return RandomExtensions::getRandomElement(list); });
    EXPECT_EQ(seen, std::set<std::string>(list.begin(), list.end()));

    const std::array<int, 1> single{42};
    EXPECT_EQ(RandomExtensions::getRandomElement(single), 42);
}

TEST_F(RandomExtensionsTest, GetRandomElementReturnsTheListsOwnElement) {
    std::vector<int> list{1};
    RandomExtensions::getRandomElement(list) = 9;
    EXPECT_EQ(list[0], 9);
}

TEST_F(RandomExtensionsTest, GetRandomElementOfAnEmptyListIsAnError) {
    const std::vector<int> empty;
    try {
        RandomExtensions::getRandomElement(empty);
        // Reached only when nothing was thrown, so a silent return fails too.
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "[RandomExtensions::getRandomElement] The list is empty");
    }
}

TEST_F(RandomExtensionsTest, RandomBetweenXYIncludesBothComponents) {
    // The components may come in either order, so both orders must give the range 2 to 5.
    for (const glm::vec2 v : {glm::vec2(2, 5), glm::vec2(5, 2)}) {
        for (int i = 0; i < 500; ++i) {
            const float value = RandomExtensions::randomBetweenXY(v);
            EXPECT_GE(value, 2.0f);
            EXPECT_LE(value, 5.0f);
        }
    }
    EXPECT_EQ(RandomExtensions::randomBetweenXY({3, 3}), 3.0f);
}

// Truncation goes towards zero: -1.5 becomes -1, where rounding down would also allow -2. NaN
// counts as 0.
TEST_F(RandomExtensionsTest, RandomBetweenXYIntTruncatesBothComponentsAndIncludesThem) {
    const struct {
        glm::vec2 v;
        std::set<int> values;
    } cases[] = {
        {{1.9f, 3.9f}, {1, 2, 3}},
        {{-1.5f, 1.5f}, {-1, 0, 1}},
        {{2.7f, 2.2f}, {2}},
        {{std::nanf(""), 1.0f}, {0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawMany([&] { return RandomExtensions::randomBetweenXYInt(c.v); }), c.values)
            << c.v.x << ", " << c.v.y;
    }
    // Both components exceed the int range and clamp to its maximum, so a single draw has just one
    // possible result.
    const int huge = RandomExtensions::randomBetweenXYInt({3e9f, 4e9f});
    EXPECT_EQ(huge, std::numeric_limits<int>::max());
}

}  // namespace
