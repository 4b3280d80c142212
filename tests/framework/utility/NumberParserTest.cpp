/*
 * Checks NumberParser's short form of large numbers: three digits, a comma as the decimal mark and
 * a suffix for the thousands group. Separate tables cover plain scaling, rounding that carries
 * into the next power of ten, and numbers that keep their default text or lie beyond the last
 * suffix. The remaining tests check the suffix table and the lines testParse() logs.
 */
#include "framework/utility/NumberParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace {

using Morv::NumberParser;

struct ParseCase {
    double num;
    const char* text;
};

TEST(NumberParserTest, ShowsThreeDigitsWithTheCommaPlacedByTheThousandsGroup) {
    // 12345 is 12.345 thousands, so the comma follows the second digit: 12,3K. Q stands for 1e15,
    // which makes 1e18 the first group with a double letter.
    const ParseCase cases[] = {
        {512.0, "512"},       {2000.0, "2,00K"}, {12345.0, "12,3K"}, {150000.0, "150K"},
        {2500000.0, "2,50M"}, {1000.0, "1,00K"}, {1e18, "1,00AA"},   {123456789e12, "123AA"},
        {4.2e93, "4,20ZZ"},   {1e95, "100ZZ"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberParser::parseNumber(c.num), c.text) << c.text;
}

TEST(NumberParserTest, ARoundingCarryMovesTheNumberIntoTheNextPlace) {
    // Four significant digits are rounded before three are kept: 9.9999 rounds to 10.000, so the digits
    // shown belong to the next power of ten. 999999 is about a million, not a hundred thousand.
    const ParseCase cases[] = {
        {9999.0, "9,99K"},  // 9.999: no carry, the fourth digit is dropped
        {99999.0, "100K"},      {999999.0, "1,00M"}, {9999999.0, "10,0M"},
        {999999999.0, "1,00B"}, {9.9996e95, "ERR"},  // carries past the last suffix
    };
    for (const auto& c : cases) EXPECT_EQ(NumberParser::parseNumber(c.num), c.text) << c.text;
}

TEST(NumberParserTest, SmallNegativeAndSpecialNumbersKeepTheirDefaultTextAndHugeOnesGiveErr) {
    const double inf = std::numeric_limits<double>::infinity();
    // Shortening starts at 1000, so 999.5 keeps its default text. 1e96 is one thousands group past
    // ZZ, the suffix for 1e93.
    const ParseCase cases[] = {
        {0.0, "0"},          {-5000.0, "-5000"},    {999.5, "999.5"},
        {12.34, "12.34"},    {std::nan(""), "NaN"}, {inf, "Infinity"},
        {-inf, "-Infinity"}, {1e96, "ERR"},         {std::numeric_limits<double>::max(), "ERR"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberParser::parseNumber(c.num), c.text) << c.text;
}

TEST(NumberParserTest, SuffixesNameEachThousandsGroupThenDoubleTheLetters) {
    const char* const named[] = {"", "K", "M", "B", "T", "Q"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(NumberParser::suffixes[i], named[i]);
    for (size_t i = 6; i < NumberParser::suffixes.size(); ++i) {
        // The letter follows from the index: 6 gives AA, 7 gives BB and 31 gives ZZ.
        EXPECT_EQ(NumberParser::suffixes[i], std::string(2, static_cast<char>('A' + (i - 6))));
    }
}

TEST(NumberParserTest, TestParseLogsAHundredPowersOfEight) {
    platform::LogCapture capture;
    NumberParser::testParse();

    // Asserted rather than expected, because the checks below index up to entry 99.
    ASSERT_EQ(capture.entries().size(), 100u);
    for (const auto& entry : capture.entries()) EXPECT_EQ(entry.level, platform::LogLevel::Info);
    // Entry i holds 8 to the power i + 1. Entry 3 is 4096, shown as 4,09K because the digits after
    // the third are cut off, not rounded.
    const auto texts = capture.texts();
    EXPECT_EQ(texts[0], "Parsing : 8 - 8");
    EXPECT_EQ(texts[2], "Parsing : 512 - 512");
    EXPECT_EQ(texts[3], "Parsing : 4096 - 4,09K");
    EXPECT_EQ(texts[7], "Parsing : 16777216 - 16,7M");
    EXPECT_EQ(texts[16], "Parsing : 2.251799813685248E+15 - 2,25Q");
    EXPECT_EQ(texts[99], "Parsing : 2.037035976334486E+90 - 2,03YY");
}

}  // namespace
