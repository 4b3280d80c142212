#pragma once
// HapticFeedbackData: one mark of the haptic debug overlay, made when a feedback is played. The mark
// lasts lifeTime seconds of game time (light 0.25, medium 0.35, heavy 0.45, any other kind 1) in its
// kind's colour (light green, medium yellow, heavy red, any other white), shrinking to its centre.

#include <glm/vec4.hpp>

#include "framework/haptics/HapticFeedbackType.h"
#include "platform/render/OverlayItem.h"

namespace Morv {

struct HapticFeedbackData {
    HapticFeedbackType type = HapticFeedbackType::FeedbackLight;
    float startTime = 0.0f;  // game time at creation, seconds
    float lifeTime = 0.0f;   // seconds
    glm::vec4 color{1.0f};

    // A mark of `type` starting now.
    explicit HapticFeedbackData(HapticFeedbackType type);

    // True once more than lifeTime has passed since startTime.
    bool isComplete() const;

    // The mark's box, filled with `debugTexture` in `color`, as the overlay draws it (pixels, y from the
    // bottom of the screen). With p = elapsed / lifeTime clamped to 0..1 and inset i = 50 p, the box is
    // 100 - 2i wide and high, its top-left corner i + 100 index from the left and i from the top: marks
    // stand 100 pixels apart and each shrinks to its centre over its life.
    platform::OverlayQuad debug(int index, platform::Texture debugTexture) const;
};

}  // namespace Morv
