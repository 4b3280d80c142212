#include "game/utility/AppUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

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

TEST(AppUtilityTest, SocialItemCostSplitsTheCostOverTheAdsAsFloats) {
    const SocialItemCost split = AppUtility::CalculateSocialItemCostByAd(100, 1.0f, 4.0f);
    EXPECT_EQ(split.remainingCost, DynamicNumber(75.0f));
    EXPECT_EQ(split.costPerAd, DynamicNumber(25.0f));

    const SocialItemCost allWatched = AppUtility::CalculateSocialItemCostByAd(90, 3.0f, 3.0f);
    EXPECT_EQ(allWatched.remainingCost, DynamicNumber(0.0f));
    EXPECT_EQ(allWatched.costPerAd, DynamicNumber(30.0f));
}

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

}  // namespace
