/*
 * Checks the static helpers of Utils against tables of fixed inputs and outputs: elapsed time,
 * calendar conversion, colour text and pointer text. Clock tests read the real system time, so
 * they compare with tolerances or bounds instead of exact instants. Tests whose result could
 * depend on the local zone use the fixture, which changes TZ for the whole process and puts it
 * back, while the others run as plain tests.
 */
#include "framework/utility/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Morv::Utility::LocalDateTime;
using Morv::Utility::Utils;

// Sets the process time zone for one test and restores the previous one afterwards.
class UtilsTimeZoneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied into a string because setenv may invalidate the pointer that getenv
        // returned. An empty optional records that TZ was not set at all, which TearDown must tell
        // apart from a set value.
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
    }
    void TearDown() override {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // tzset makes the C library read TZ again; without it a local time conversion may go on using
    // the earlier zone. POSIX offsets count westwards, so "XST-5:30" is 5 h 30 min ahead of UTC
    // and "YST+9:45" is 9 h 45 min behind.
    static void useTimeZone(const char* posixZone) {
        ::setenv("TZ", posixZone, 1);
        ::tzset();
    }

  private:
    std::optional<std::string> previous_;
};

TEST(UtilsTest, TimestampIsWholeSecondsOfTheSystemClock) {
    // Reading the clock on both sides brackets the stamp, so the test holds even if a second
    // passes between the calls.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t stamp = Utils::timestamp();
    const int64_t after = static_cast<int64_t>(std::time(nullptr));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
}

TEST_F(UtilsTimeZoneTest, ElapsedTimeCountsTotalMinutesAndSecondsWhateverTheTimeZone) {
    // Offsets stay clear of minute boundaries, so a second ticking during the test changes nothing.
    for (const char* zone : {"UTC0", "XST-5:30", "YST+9:45"}) {
        useTimeZone(zone);
        const int64_t now = Utils::timestamp();
        // 150 s is 2.5 minutes and gives 2. The future stamp below is -2.5 minutes and gives -2,
        // so the fraction is cut towards zero, not rounded down.
        EXPECT_EQ(Utils::getMinutesFrom(now - 150), 2) << zone;
        EXPECT_EQ(Utils::getMinutesFrom(now - 3725), 62) << zone;  // 1 h 2 min 5 s
        EXPECT_EQ(Utils::getMinutesFrom(now - 90 * 60 - 30), 90) << zone;
        EXPECT_EQ(Utils::getMinutesFrom(now + 150), -2) << zone;
        EXPECT_EQ(Utils::getMinutesFrom(now - 30), 0) << zone;

        const int32_t seconds = Utils::getSecondsFrom(now - 3725);
        // The clock may have moved on since now was read, so up to two extra seconds are accepted.
        EXPECT_GE(seconds, 3725) << zone;
        EXPECT_LE(seconds, 3727) << zone;
    }
}

TEST(UtilsTest, ElapsedTimeSaturatesAtTheInt32Range) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Subtracting the smallest int64 from the current time does not fit in an int64, so the result
    // has to saturate before or instead of that subtraction. Signs are opposite: a stamp far in
    // the past gives the largest elapsed value, one far in the future the smallest.
    EXPECT_EQ(Utils::getMinutesFrom(kMin), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Utils::getMinutesFrom(kMax), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Utils::getSecondsFrom(kMin), std::numeric_limits<int32_t>::max());
    // 2^40 s is about 1.1e12, which fits easily in an int64 but exceeds the int32 limit of about
    // 2.1e9. This reaches the narrowing step without any overflow in the subtraction.
    EXPECT_EQ(Utils::getSecondsFrom(Utils::timestamp() - (int64_t{1} << 40)),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Utils::getSecondsFrom(kMax), std::numeric_limits<int32_t>::min());
}

TEST_F(UtilsTimeZoneTest, UnixTimeStampToDateTimeGivesTheLocalCalendarTimeOfTheInstant) {
    // Milliseconds count forward from the whole second below the stamp: -1.5 becomes second -2,
    // 23:59:58, plus 500 ms. The two large stamps are the last second of year 9999 and the first
    // second of year 1, the ends of the accepted range.
    const struct {
        const char* zone;
        double stamp;
        LocalDateTime expected;
    } cases[] = {
        {"UTC0", 0.0, {1970, 1, 1, 0, 0, 0, 0}},
        {"UTC0", 1700000000.25, {2023, 11, 14, 22, 13, 20, 250}},
        {"UTC0", -1.5, {1969, 12, 31, 23, 59, 58, 500}},
        {"UTC0", 253402300799.0, {9999, 12, 31, 23, 59, 59, 0}},
        {"UTC0", -62135596800.0, {1, 1, 1, 0, 0, 0, 0}},
        {"XST-5:30", 0.0, {1970, 1, 1, 5, 30, 0, 0}},
        {"YST+9:45", 0.0, {1969, 12, 31, 14, 15, 0, 0}},
    };
    for (const auto& c : cases) {
        useTimeZone(c.zone);
        const LocalDateTime got = Utils::UnixTimeStampToDateTime(c.stamp);
        EXPECT_EQ(got, c.expected) << c.zone << " " << c.stamp << ": " << got.year << "-" << got.month << "-"
                                   << got.day << " " << got.hour << ":" << got.minute << ":" << got.second
                                   << "." << got.millisecond;
    }
}

TEST(UtilsTest, UnixTimeStampToDateTimeRejectsStampsOutsideTheCalendar) {
    // The first two stamps lie one second beyond either end of the range. NaN compares false with
    // both limits, so a test for "too small or too large" alone would let it through.
    for (double stamp :
         {253402300800.0, -62135596801.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        // The message is compared as well as the type, hence the explicit catch. ADD_FAILURE does
        // not leave the test, so the remaining stamps are still tried.
        try {
            Utils::UnixTimeStampToDateTime(stamp);
            ADD_FAILURE() << "no exception for " << stamp;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "[Utils::UnixTimeStampToDateTime] Time stamp is out of range");
        }
    }
}

TEST(UtilsTest, HexToColorReadsHashAndSixDigitsAndGivesBlackOtherwise) {
    const glm::vec4 black(0, 0, 0, 1);
    // Colours are compared exactly, so a channel must come out as the same float as its byte
    // divided by 255.0f; 0x80 is 128 and gives 128 / 255.
    const struct {
        const char* hex;
        glm::vec4 color;
    } cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#ff8000cc", {1, 128 / 255.0f, 0, 1}},  // trailing digits (an alpha pair) are ignored
        {"#0a0B0c", {10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1}},
        {"ff8000", black},
        {"#ff80", black},
        {"#gg0000", black},
        {"#12345", black},
        {"", black},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::hexToColor(c.hex), c.color) << c.hex;
}

TEST(UtilsTest, ColorToHexWritesTwoUpperCaseDigitsPerChannel) {
    // A channel is scaled by 255 and truncated: 0.5 gives 127.5, written 7F, and 0.0625 gives
    // 15.9375, written 0F. Alpha leaves no trace in the text, as the 0.2 case shows, and NaN is
    // written as 00.
    const struct {
        glm::vec4 color;
        const char* hex;
    } cases[] = {
        {{1, 0, 0, 1}, "#FF0000"},
        {{0.04f, 0, 0, 1}, "#0A0000"},  // 10.2 truncates to 10, written 0A
        {{0, 0.5f, 1, 0.2f}, "#007FFF"},
        {{0.999f, 0.001f, 0.0625f, 1}, "#FE000F"},
        {{1.5f, -0.2f, std::nanf(""), 1}, "#FF0000"},  // out of range channels are clamped
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::colorToHex(c.color), c.hex) << c.hex;
}

TEST(UtilsTest, HexColoursSurviveARoundTrip) {
    // Since colorToHex truncates, a byte that came back even slightly below its whole value would
    // drop by one. All 256 values pass through each channel: the second runs backwards, and
    // multiplying by the odd number 7 modulo 256 only reorders them.
    for (int k = 0; k < 256; ++k) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", k, 255 - k, (k * 7) % 256);
        EXPECT_EQ(Utils::colorToHex(Utils::hexToColor(hex)), hex);
    }
}

TEST(UtilsTest, MemoryAddressIsUpperCaseHexWithoutLeadingZeros) {
    EXPECT_EQ(Utils::MemoryAddress::Get(nullptr), "0x0");
    EXPECT_EQ(Utils::MemoryAddress::Get(reinterpret_cast<const void*>(uintptr_t{0xABCDEF})), "0xABCDEF");

    const int object = 0;
    char expected[32];
    // The expected text is built from the integer value because the output of %p differs between C
    // libraries.
    std::snprintf(expected, sizeof expected, "0x%llX",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&object)));
    EXPECT_EQ(Utils::MemoryAddress::Get(&object), expected);
}

}  // namespace
