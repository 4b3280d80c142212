/*
 * Looks up a fixed pair of motor strengths and a length for the feedback kind, then plays them on
 * the controller. The lookup is a pure function, apart from the device call, so it can be examined
 * with no controller connected.
 */
#include "framework/haptics/RumbleHapticBackend.h"

#include "platform/device/ControllerRumble.h"

namespace Morv {

RumbleHapticBackend::Rumble RumbleHapticBackend::rumbleFor(HapticFeedbackType type) {
    switch (type) {
        case HapticFeedbackType::FeedbackLight:
            return {0.0f, 0.2f, 40};
        case HapticFeedbackType::FeedbackMedium:
            return {0.3f, 0.6f, 50};
        case HapticFeedbackType::FeedbackHeavy:
            return {1.0f, 0.5f, 70};
        case HapticFeedbackType::FeedbackSoft:
            return {0.35f, 0.0f, 60};
        case HapticFeedbackType::FeedbackRigid:
            return {0.0f, 0.8f, 30};
        case HapticFeedbackType::FeedbackSuccess:
            return {0.2f, 0.2f, 80};
        case HapticFeedbackType::FeedbackWarning:
            return {0.6f, 0.6f, 100};
        case HapticFeedbackType::FeedbackError:
            return {1.0f, 1.0f, 140};
        case HapticFeedbackType::FeedbackSelection:
            return {0.0f, 0.1f, 30};
    }
    // Reached for a number that matches no case. The default Rumble has a length of 0 ms, which
    // hapticFeedback takes as nothing to play.
    return {};
}

void RumbleHapticBackend::hapticFeedback(HapticFeedbackType type) {
    const Rumble rumble = rumbleFor(type);
    if (rumble.milliseconds > 0)
        platform::ControllerRumble::rumble(rumble.low, rumble.high, rumble.milliseconds);
}

bool RumbleHapticBackend::hapticIsSupport() {
    return platform::ControllerRumble::available();
}

}  // namespace Morv
