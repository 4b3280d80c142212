#pragma once
// CanvasScaler: scales a canvas with the screen so that layouts authored at a reference resolution keep
// their proportions.
//
// scaleFactor = 2 ^ lerp(log2(screen width / reference width), log2(screen height / reference height),
// match): match 0 follows the width, 1 the height, values between blend the two ratios logarithmically, so
// that doubling one side and halving the other balances out at 0.5.

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace platform {

class CanvasScaler final : public Component {
    GELATOWER_REFLECTED(CanvasScaler)

  public:
    // Canvas units: a portrait phone.
    static constexpr glm::vec2 kDefaultReferenceResolution{1080.0f, 1920.0f};

    // Canvas units; default 1080 x 1920 (portrait phone).
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    // Sides below 1 are a programming error: "[CanvasScaler::setReferenceResolution] ...".
    void setReferenceResolution(glm::vec2 resolution);
    // 0 (width) to 1 (height); default 0. Clamped.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);

    // Pixels per canvas unit for the current screen size.
    float scaleFactor() const;

    // Authored values as the setters take them: the match clamped; a reference resolution below 1 x 1 is
    // logged as an error and replaced by the default.
    void awake() override;

  private:
    glm::vec2 referenceResolution_ = kDefaultReferenceResolution;
    float match_ = 0.0f;
};

}  // namespace platform
