/*
 * Checks number formatting, ad cost splitting, screen classification and the GUI skin through
 * static calls, with no engine running. The formatting tests run tables of input and expected
 * text. The screen test sets the process-wide size before each query, because the answers follow
 * the current size.
 */
#include "game/utility/AppUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/ui/Screen.h"

namespace {

// The threshold is chosen by magnitude, so -2500 gives "-2.5K", and the currency sign goes before
// the minus, as in "$-1.2M". A decimal that would be zero is dropped: 1000 gives "1K", not "1.0K".
TEST(AppUtilityTest, AbbreviateNumberUsesTheFirstThresholdReached) {
    const struct {
        float number;
        bool showCurrency;
        const char* text;
    } cases[] = {
        {999.0f, false, "999"},
        {1500.0f, false, "1.5K"},
        {1234567.0f, false, "1.2M"},  // 1.23 shown with one decimal
        {2000000000.0f, true, "$2B"},
        {12.34f, false, "12.3"},
        {-2500.0f, false, "-2.5K"},
        {1000.0f, false, "1K"},
        {0.0f, false, "0"},
        {0.0f, true, "$0"},
        {-1234567.0f, true, "$-1.2M"},
        {123456.0f, false, "123.5K"},  // 123.46 after the two-decimal rounding
        {1e12f, false, "1000B"},       // no threshold above a billion
        {999999999.0f, false, "1B"},   // the nearest float is 1e9, which reaches the billion threshold
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppUtility::AbbreviateNumber(c.number, c.showCurrency), c.text) << c.text;
}

// Only values that are not whole take the grouped format, which is why 1500 has no comma and
// 1234.5 has one. 2.25 is exact in binary and must round up to 2.3, so half-to-even rounding would
// fail here. -0.04 still counts as fractional, and loses its sign once rounded.
TEST(AppUtilityTest, RoundTheNumberShowsWholeValuesPlainAndOthersWithOneGroupedDecimal) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1500.0f, "1500"}, {1234.5f, "1,234.5"}, {2.25f, "2.3"},
        {-0.04f, "0.0"},   {-0.0f, "0"},         {1.23f, "1.2"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppUtility::RoundTheNumber(c.value), c.text) << c.text;
}

// The arguments are cost, ads watched and ads needed: 100 / 4 is 25 per ad, and one ad watched
// leaves 100 - 25 = 75.
TEST(AppUtilityTest, SocialItemCostSplitsTheCostOverTheAdsAsFloats) {
    const SocialItemCost split = AppUtility::CalculateSocialItemCostByAd(100, 1.0f, 4.0f);
    EXPECT_EQ(split.remainingCost, DynamicNumber(75.0f));
    EXPECT_EQ(split.costPerAd, DynamicNumber(25.0f));

    const SocialItemCost allWatched = AppUtility::CalculateSocialItemCostByAd(90, 3.0f, 3.0f);
    EXPECT_EQ(allWatched.remainingCost, DynamicNumber(0.0f));
    EXPECT_EQ(allWatched.costPerAd, DynamicNumber(30.0f));
}

// With no ads the remaining cost must bypass the division, or 30 / 0 would turn it into an
// infinity. The cost per ad keeps the floating-point result, signed by the cost. For 0 / 0 that is
// NaN, which equals nothing, hence isnan.
TEST(AppUtilityTest, SocialItemCostWithoutAdsKeepsTheIntCost) {
    const SocialItemCost split = AppUtility::CalculateSocialItemCostByAd(30, 2.0f, 0.0f);
    EXPECT_TRUE(split.remainingCost.isInt());
    EXPECT_EQ(split.remainingCost, DynamicNumber(30));
    EXPECT_NE(split.remainingCost, DynamicNumber(30.0f));  // the type is part of the value
    EXPECT_FALSE(split.costPerAd.isInt());
    EXPECT_EQ(split.costPerAd.toDouble(), std::numeric_limits<double>::infinity());

    EXPECT_EQ(AppUtility::CalculateSocialItemCostByAd(-30, 0.0f, 0.0f).costPerAd.toDouble(),
              -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(AppUtility::CalculateSocialItemCostByAd(0, 0.0f, 0.0f).costPerAd.toDouble()));
}

// The shapes follow width / height. The values at exactly 0.7 and 0.5 pin which side of each limit
// is included, and 640 x 1136 (0.5634) must be told apart from the very close 1080 x 1920
// (0.5625).
TEST(AppUtilityTest, ScreenShapes) {
    struct Case {
        int width, height;
        bool iPad, iPhoneX, phone5s;
    };
    const Case cases[] = {
        {1080, 1920, false, false, false},  // 0.5625
        {1125, 2436, false, true, false},   // 0.46
        {1536, 2048, true, false, false},   // 0.75
        {1400, 2000, true, false, false},   // exactly 0.7
        {1000, 2000, false, false, false},  // exactly 0.5
        {640, 1136, false, false, true},    // 0.563
        {1136, 640, true, false, false},    // sideways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        platform::Screen::setSize(c.width, c.height);
        EXPECT_EQ(AppUtility::isIPad(), c.iPad);
        EXPECT_EQ(AppUtility::isIPhoneX(), c.iPhoneX);
        EXPECT_EQ(AppUtility::isPhone5s(), c.phone5s);
    }
    platform::Screen::setSize(540, 960);
    EXPECT_FLOAT_EQ(AppUtility::MOVEMENT_FACTOR(), 2.0f);
}

TEST(AppUtilityTest, TheSkinIsTheGamesResource) {
    const auto skin = AppUtility::GUISkin();
    // A fatal assertion, because the next lines dereference the pointer.
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->labelFontSize, 34);
    EXPECT_EQ(skin->boxColor, glm::vec4(0.06f, 0.04f, 0.12f, 0.82f));
}

}  // namespace
