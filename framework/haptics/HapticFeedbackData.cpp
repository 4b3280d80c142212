/*
 * Gives a feedback mark its start time, lifetime and colour at construction, then derives its
 * expiry and its shrinking box from the time elapsed since then.
 */
#include "framework/haptics/HapticFeedbackData.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Screen.h"

namespace Morv {

namespace {

float lifeTimeOf(HapticFeedbackType type) {
    switch (type) {
        case HapticFeedbackType::FeedbackLight:
            return 0.25f;
        case HapticFeedbackType::FeedbackMedium:
            return 0.35f;
        case HapticFeedbackType::FeedbackHeavy:
            return 0.45f;
        // The other kinds share a lifetime of one second.
        default:
            return 1.0f;
    }
}

glm::vec4 colorOf(HapticFeedbackType type) {
    switch (type) {
        case HapticFeedbackType::FeedbackLight:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case HapticFeedbackType::FeedbackMedium:
            return {1.0f, 0.92f, 0.016f, 1.0f};
        case HapticFeedbackType::FeedbackHeavy:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace

HapticFeedbackData::HapticFeedbackData(HapticFeedbackType kind)
    : type(kind), startTime(platform::Time::time()), lifeTime(lifeTimeOf(kind)), color(colorOf(kind)) {}

bool HapticFeedbackData::isComplete() const {
    return platform::Time::time() - startTime > lifeTime;
}

platform::OverlayQuad HapticFeedbackData::debug(int index, platform::Texture debugTexture) const {
    // The clamp keeps the side from going negative when a box is asked for after the lifetime has
    // passed but before the mark is dropped.
    const float progress = std::clamp((platform::Time::time() - startTime) / lifeTime, 0.0f, 1.0f);
    // Each edge moves in by the inset, so the box shrinks about its centre: halfway through, mark
    // 1 has inset 25, side 50 and x 125.
    const float inset = 50.0f * progress;
    const float side = 100.0f - 2.0f * inset;
    platform::OverlayQuad quad;
    quad.position = {inset + 100.0f * static_cast<float>(index),
                     static_cast<float>(platform::Screen::height()) - inset - side};
    quad.size = {side, side};
    quad.colour = color;
    quad.texture = debugTexture;
    return quad;
}

}  // namespace Morv
