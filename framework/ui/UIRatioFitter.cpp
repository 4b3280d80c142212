/*
 * Corrects a rectangle's shape to match the sprite of the Image on the same object. The work
 * happens in onEnable, once per enabling: it measures the sprite in pixels, compares the two
 * ratios and shortens the side that is too long. A sprite swapped or a rectangle resized later is
 * not looked at until the next enabling. The content check looks for the same missing pieces in
 * authored data.
 */
#include "framework/ui/UIRatioFitter.h"

#include <cmath>

#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAsset.h"

namespace Morv::UI {

namespace {

// Ratios closer than this are taken as equal.
constexpr float kRatioTolerance = 0.01f;

// Each test relies on the one before it: image, then its sprite, then that sprite's ratio.
std::optional<platform::ContentProblem> checkFitter(const UIRatioFitter& fitter) {
    const platform::Image* image = fitter.getComponent<platform::Image>();
    if (!image) return platform::ContentProblem{"", "UIRatioFitter: an Image on the same object"};
    const platform::SpriteAsset* sprite = image->spriteAsset().get();
    if (!sprite) return platform::ContentProblem{"", "UIRatioFitter: a sprite on its Image to fit"};
    if (sprite->aspectRatio() <= 0.0f)
        return platform::ContentProblem{
            "", "UIRatioFitter: a sprite with an aspect ratio above 0 on its Image (" +
                    sprite->assetPath() + " has 0)"};
    return std::nullopt;
}

}  // namespace

void addUIRatioFitterChecks() {
    platform::ContentCheck::add<UIRatioFitter>(checkFitter);
}

void UIRatioFitter::onEnable() {
    platform::RectTransform* rect = getComponent<platform::RectTransform>();
    _rectTransform = rect;
    platform::Image* image = getComponent<platform::Image>();
    if (!image || !rect) {
        platform::Log::warning("[UIRatioFitter::Start] image is not active: " + sceneObject().name());
        return;
    }
    const platform::Sprite& sprite = image->sprite();
    _texture = sprite.texture;
    _textureRect = {0.0f, 0.0f, sprite.pixelSize.x, sprite.pixelSize.y};
    // Must come before the division by the height below. The ratio is set to 0 so that none from
    // an earlier enabling remains.
    if (_textureRect.width <= 0.0f || _textureRect.height <= 0.0f) {
        textureAspectRatio = 0.0f;
        image->setEnabled(false);
        platform::Log::warning(
            "[UIRatioFitter::Start] The sprite of {0} has no aspect ratio ({1} x {2} "
            "pixels): nothing is shown",
            sceneObject().name(), _textureRect.width, _textureRect.height);
        return;
    }
    const platform::UIRect area = rect->rect();
    textureAspectRatio = _textureRect.width / _textureRect.height;
    // A rectangle without area has no shape to correct.
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    rectAspectRatio = area.width / area.height;
    // Once fitted, an unchanged rectangle and sprite end here on the next enabling, and
    // _exchangeRate keeps its earlier factors.
    if (std::fabs(textureAspectRatio - rectAspectRatio) < kRatioTolerance) return;
    glm::vec2 sizeDelta = rect->sizeDelta();
    if (textureAspectRatio < rectAspectRatio) {
        // A 100 x 200 sprite (0.5) in a 300 x 200 rectangle (1.5) gives width 100, so the rate is
        // about 0.33 and the size delta loses 200.
        const float width = area.height * textureAspectRatio;
        _exchangeRate.x = width / area.width;
        sizeDelta.x -= area.width - width;
    } else {
        // A 400 x 100 sprite (4) in a 200 x 200 rectangle (1) gives height 50, rate 0.25 and a
        // size delta smaller by 150.
        const float height = area.width / textureAspectRatio;
        _exchangeRate.y = height / area.height;
        sizeDelta.y -= area.height - height;
    }
    rect->setSizeDelta(sizeDelta);
}

// Nothing authored: the rectangle and the image are the object's own.
GELATOWER_REFLECT(Morv::UI::UIRatioFitter, platform::Component) {}

}  // namespace Morv::UI
