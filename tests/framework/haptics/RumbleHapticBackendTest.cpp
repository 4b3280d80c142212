// The desktop back-end: each kind as one controller rumble, nothing without a controller.

#include "framework/haptics/RumbleHapticBackend.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/device/ControllerRumble.h"

namespace {

using Morv::HapticFeedbackType;
using Morv::RumbleHapticBackend;

// Puts a recording callback in the controller's place and compares what the back-end sends with
// what rumbleFor gives for the same kind. The recorded list keeps the order of the calls, so an
// index into it is the number of the kind. The second test sets no device and expects feedback to
// be unsupported.
TEST(RumbleHapticBackendTest, EachKindIsOneRumbleOfItsStrengthAndLength) {
    std::vector<RumbleHapticBackend::Rumble> felt;
    platform::ControllerRumble::setDevice([&](float low, float high, int ms) {
        felt.push_back({low, high, ms});
        return true;
    });
    RumbleHapticBackend backend;
    EXPECT_TRUE(backend.hapticIsSupport());
    std::vector<RumbleHapticBackend::Rumble> expected;
    // Nine kinds, 0 to 8, each add one entry to both lists; a kind that rumbled twice or not at
    // all would make the lists differ.
    for (int kind = 0; kind <= 8; ++kind) {
        backend.hapticFeedback(static_cast<HapticFeedbackType>(kind));
        expected.push_back(RumbleHapticBackend::rumbleFor(static_cast<HapticFeedbackType>(kind)));
    }
    backend.hapticFeedback(static_cast<HapticFeedbackType>(12));  // not a kind: nothing
    EXPECT_EQ(felt, expected);
    // Strength grows from light through medium to heavy, and the notifications last longest.
    auto strongest = [](const RumbleHapticBackend::Rumble& r) { return std::max(r.low, r.high); };
    EXPECT_LT(strongest(felt[0]), strongest(felt[1]));
    EXPECT_LT(strongest(felt[1]), strongest(felt[2]));
    // Compares kind 7, a notification, with kind 2, the heavy one.
    EXPECT_GT(felt[7].milliseconds, felt[2].milliseconds);
    for (const auto& r : felt) {
        EXPECT_GT(r.milliseconds, 0);
        EXPECT_LE(strongest(r), 1.0f);
    }
}

TEST(RumbleHapticBackendTest, WithoutAControllerFeedbackDoesNothing) {
    RumbleHapticBackend backend;
    EXPECT_FALSE(backend.hapticIsSupport());
    backend.hapticFeedback(HapticFeedbackType::FeedbackHeavy);
}

}  // namespace
