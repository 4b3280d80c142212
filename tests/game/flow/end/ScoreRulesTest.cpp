// What a level result is worth: cones x multiplier, and stars by the share of the level's cones brought
// against the level's thresholds, with one star per third when those are unusable.

#include "game/flow/end/ScoreRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct StarCase {
    int cones;
    int levelCones;
    std::vector<float> thresholds;
    int stars;
};

TEST(ScoreRules, StarsComeFromTheShareOfTheLevelsConesBrought) {
    const std::vector<StarCase> cases = {
        // The level's own thresholds: 50 % and 80 % of 74 cones.
        {1, 74, {0.5f, 0.8f}, 1},
        {36, 74, {0.5f, 0.8f}, 1},
        {37, 74, {0.5f, 0.8f}, 2},  // exactly half reaches the threshold
        {59, 74, {0.5f, 0.8f}, 2},
        {60, 74, {0.5f, 0.8f}, 3},
        {74, 74, {0.5f, 0.8f}, 3},
        {26, 74, {0.5f, 0.8f}, 1},
        // Low thresholds.
        {10, 40, {0.2f, 0.25f}, 3},
        {9, 40, {0.2f, 0.25f}, 2},
        // A level without cones counts as all of them brought.
        {0, 0, {0.5f, 0.8f}, 3},
        // Unusable thresholds: one star per third.
        {24, 74, {}, 1},
        {25, 74, {}, 2},
        {49, 74, {}, 2},
        {50, 74, {}, 3},
        {50, 74, {0.8f, 0.5f}, 3},        // out of order
        {30, 90, {0.5f, 0.5f}, 2},        // not ascending
        {30, 90, {0.1f, 0.2f, 0.9f}, 2},  // three values
        {30, 90, {0.5f, 1.5f}, 2},        // beyond the whole level
        {30, 90, {-0.1f, 0.5f}, 2},       // below nothing
    };
    for (const StarCase& c : cases)
        EXPECT_EQ(ScoreRules::stars(c.cones, c.levelCones, c.thresholds), c.stars)
            << c.cones << " of " << c.levelCones << " cones, " << c.thresholds.size() << " thresholds";
}

TEST(ScoreRules, ThresholdsAreTwoAscendingSharesWithinTheLevel) {
    EXPECT_TRUE(ScoreRules::validThresholds(std::vector<float>{0.5f, 0.8f}));
    EXPECT_TRUE(ScoreRules::validThresholds(std::vector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(ScoreRules::validThresholds(ScoreRules::kDefaultThresholds));
    EXPECT_FALSE(ScoreRules::validThresholds(std::vector<float>{}));
    EXPECT_FALSE(ScoreRules::validThresholds(std::vector<float>{0.5f}));
    EXPECT_FALSE(ScoreRules::validThresholds(std::vector<float>{0.8f, 0.5f}));
    EXPECT_FALSE(ScoreRules::validThresholds(std::vector<float>{0.5f, 0.5f}));
    EXPECT_FALSE(ScoreRules::validThresholds(std::vector<float>{0.5f, 1.01f}));
    EXPECT_FALSE(
        ScoreRules::validThresholds(std::vector<float>{0.5f, std::numeric_limits<float>::quiet_NaN()}));
}

TEST(ScoreRules, TheScoreIsConesTimesTheMultiplier) {
    EXPECT_EQ(ScoreRules::score(26, 27), 702);
    EXPECT_EQ(ScoreRules::score(74, 75), 5550);
    EXPECT_EQ(ScoreRules::score(5, 1), 5);
    EXPECT_EQ(ScoreRules::score(0, 40), 0);
    // A multiplier below 1 counts as 1; a negative count as none; a huge product is capped, not wrapped.
    EXPECT_EQ(ScoreRules::score(7, 0), 7);
    EXPECT_EQ(ScoreRules::score(-3, 5), 0);
    EXPECT_EQ(ScoreRules::score(std::numeric_limits<int>::max(), 80), std::numeric_limits<int>::max());
}

}  // namespace
