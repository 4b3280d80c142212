/*
 * Turns the screen's pixel size into one scale factor for a canvas. The factor is worked out on
 * each call from the current Screen size and two fields, which awake and the setters keep in range
 * so that the division and logarithms have usable input.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Screen.h"

namespace platform {

GELATOWER_REFLECT(CanvasScaler, Component) {
    type.field("referenceResolution", &CanvasScaler::referenceResolution_)
        .field("matchWidthOrHeight", &CanvasScaler::match_);
}

void CanvasScaler::awake() {
    setMatchWidthOrHeight(match_);
    if (referenceResolution_.x >= 1.0f && referenceResolution_.y >= 1.0f) return;
    Log::error("[CanvasScaler::awake] Reference resolution {0} x {1} of {2} is below 1 x 1; using {3} x {4}",
               referenceResolution_.x, referenceResolution_.y, sceneObject().name(),
               kDefaultReferenceResolution.x, kDefaultReferenceResolution.y);
    referenceResolution_ = kDefaultReferenceResolution;
}

void CanvasScaler::setReferenceResolution(glm::vec2 resolution) {
    // The negated test also refuses NaN, which compares false with everything; testing for sides
    // below 1 would let it through.
    if (!(resolution.x >= 1.0f && resolution.y >= 1.0f))
        throw std::logic_error("[CanvasScaler::setReferenceResolution] Reference resolution " +
                               std::to_string(resolution.x) + " x " + std::to_string(resolution.y) +
                               " must be at least 1 x 1");
    referenceResolution_ = resolution;
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::scaleFactor() const {
    const float widthLog = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    const float heightLog = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    // For a 2160 x 1920 screen and a 1080 x 1920 reference the logs are 1 and 0, so match 0.5
    // gives 2 ^ 0.5, about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

}  // namespace platform
