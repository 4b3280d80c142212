/*
 * Compares tables of numbers with the exact text NumberFormat gives for them, first for the
 * default text of doubles and floats, then for the text with grouped thousands and one decimal.
 * The expected text also labels a failing row.
 */
#include "framework/utility/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Morv::Utility::NumberFormat;

TEST(NumberFormatTest, DefaultTextOfDoublesIsShortestRoundTripWithFixedOrScientificLayout) {
    const double inf = std::numeric_limits<double>::infinity();
    // The rows sit on both sides of each change of layout: 0.00001 is written out but 0.000001
    // becomes 1E-06, and fifteen whole digits stay plain while 1e15 turns scientific.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {8.0, "8"},
        {-2.5, "-2.5"},
        {12.34, "12.34"},
        {0.1, "0.1"},
        {0.00001, "0.00001"},
        {0.000001, "1E-06"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {2251799813685248.0, "2.251799813685248E+15"},
        {-1.5e300, "-1.5E+300"},
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::defaultText(c.value), c.text) << c.text;
}

TEST(NumberFormatTest, DefaultTextOfFloatsUsesTheFloatsOwnShortestDigits) {
    // 16777217 is one more than 2 to the 24th and has no float of its own, so the literal is
    // already 16777216 before it is formatted.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.34f, "12.34"},  // not the 12.340000152... a double would show
        {0.1f, "0.1"},     {1.23f, "1.23"}, {2000000000.0f, "2000000000"}, {16777217.0f, "16777216"},
        {1e20f, "1E+20"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::defaultText(c.value), c.text) << c.text;
}

TEST(NumberFormatTest, GroupedOneDecimalRoundsHalvesAwayFromZeroAndGroupsThousands) {
    // 0.25 is exact in binary and so a true half. 999.96 rounds up to 1000.0, which shows that
    // grouping has to follow rounding.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.34f, "12.3"},
        {0.0f, "0.0"},
        {0.25f, "0.3"},
        {-0.25f, "-0.3"},
        {-0.04f, "0.0"},  // rounds to zero: no sign
        {999.96f, "1,000.0"},
        {1234.5f, "1,234.5"},
        {-1234567.5f, "-1,234,567.5"},
        {1e20f, "100,000,002,004,087,734,272.0"},
        {std::nanf(""), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::groupedOneDecimal(c.value), c.text) << c.text;
}

}  // namespace
