// The web page's back-end: each kind as the browser pattern the Android engine's table gives, nothing
// without the browser's call, and disable() silences until enable().

#include "framework/haptics/WebHapticBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/device/BrowserVibrator.h"

namespace {

using Morv::HapticFeedbackType;
using Morv::WebHapticBackend;
using Pattern = std::vector<int64_t>;

// Puts a recorder in the place of the browser's vibration call, so a test sees each pattern that
// would have been played.
class WebHapticBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::BrowserVibrator::setDevice([this](std::span<const int64_t> pattern) {
            // Copies the numbers, because the span is just a view of the caller's data.
            played.emplace_back(pattern.begin(), pattern.end());
            return true;
        });
    }
    // The recorder refers to this fixture, so it must be gone before the fixture is destroyed.
    // Clearing it also restores the state without a vibrator that the last test needs.
    void TearDown() override { platform::BrowserVibrator::setDevice(nullptr); }

    std::vector<Pattern> played;
};

TEST_F(WebHapticBackendTest, EachKindPlaysTheAndroidTableAsABrowserPattern) {
    struct Case {
        HapticFeedbackType type;
        Pattern pattern;  // empty: no call
    };
    // Numbers alternate between vibration and pause in milliseconds, starting with vibration: {25,
    // 125, 25} is two pulses of 25 with 125 between them, 175 in all. The raw value 12 checks that
    // a number without a pattern plays nothing.
    const Case cases[] = {
        {HapticFeedbackType::FeedbackLight, {20}},
        {HapticFeedbackType::FeedbackMedium, {20}},
        {HapticFeedbackType::FeedbackHeavy, {20}},
        {HapticFeedbackType::FeedbackSoft, {}},
        {HapticFeedbackType::FeedbackRigid, {}},
        {HapticFeedbackType::FeedbackSuccess, {25, 125, 25}},
        {HapticFeedbackType::FeedbackWarning, {25, 200, 25}},
        {HapticFeedbackType::FeedbackError, {25, 75, 25, 75, 25, 75, 25}},
        {HapticFeedbackType::FeedbackSelection, {20}},
        {static_cast<HapticFeedbackType>(12), {}},
    };
    WebHapticBackend backend;
    EXPECT_TRUE(backend.hapticIsSupport());
    for (const Case& c : cases) {
        played.clear();
        backend.hapticFeedback(c.type);
        EXPECT_EQ(WebHapticBackend::patternFor(c.type), c.pattern) << static_cast<int>(c.type);
        std::vector<Pattern> expected;
        // A kind without a pattern must make no call at all. A call with an empty pattern would be
        // recorded as an entry and would stop a vibration in progress.
        if (!c.pattern.empty()) expected.push_back(c.pattern);
        EXPECT_EQ(played, expected) << static_cast<int>(c.type);
    }
}

TEST_F(WebHapticBackendTest, DisableStopsTheVibrationAndSilencesUntilEnable) {
    WebHapticBackend backend;
    backend.hapticFeedback(HapticFeedbackType::FeedbackHeavy);
    backend.hapticDisable();
    backend.hapticFeedback(HapticFeedbackType::FeedbackHeavy);
    backend.hapticEnable();
    backend.hapticFeedback(HapticFeedbackType::FeedbackError);
    // The empty entry is the stop sent by hapticDisable. The feedback requested while disabled
    // leaves no entry, and neither does hapticEnable.
    const std::vector<Pattern> expected{{20}, {}, {25, 75, 25, 75, 25, 75, 25}};
    EXPECT_EQ(played, expected);
}

// Uses no fixture, so no device is set, and the calls below must simply return.
TEST(WebHapticBackendWithoutVibratorTest, NoSupportAndFeedbackDoesNothing) {
    WebHapticBackend backend;
    EXPECT_FALSE(backend.hapticIsSupport());
    backend.hapticFeedback(HapticFeedbackType::FeedbackError);
    backend.hapticDisable();
}

}  // namespace
