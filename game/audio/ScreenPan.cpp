/*
 * Projects a world point through the screen camera and maps its horizontal place to a pan.
 */
#include "game/audio/ScreenPan.h"

#include <algorithm>
#include <cmath>

#include "game/utility/ScreenBox.h"
#include "platform/ui/Screen.h"

float ScreenPan::of(const glm::vec3& worldPosition) {
    const platform::Camera* camera = ScreenView::screenCamera();
    if (!camera) return 0.0f;
    const ScreenView view =
        ScreenView::of(*camera, {float(platform::Screen::width()), float(platform::Screen::height())});
    const glm::vec4 clip = view.viewProjection * glm::vec4(worldPosition, 1.0f);
    if (clip.w <= 0.0f) return 0.0f;
    const float x = std::clamp(clip.x / clip.w, -1.0f, 1.0f);
    // The root is taken of the magnitude and the sign put back: x = -0.25 gives -0.5, then -0.4.
    return std::copysign(std::sqrt(std::abs(x)), x) * kWidth;
}
