/*
 * Keeps a target ratio and a displayed ratio apart: update(fillRatio) sets the first, and the
 * frame update() moves the second and lays out the rectangle from it.
 */
#include "game/ui/UILevelGameProgress.h"

#include <algorithm>
#include <limits>

#include "platform/core/Time.h"
#include "platform/reflection/Reflect.h"

void UILevelGameProgress::initialize() {
    update(0.0f);
}

void UILevelGameProgress::update(float fillRatio) {
    _ratio = fillRatio;
    // Zero and negative ratios disable the image; the rectangle is still laid out each frame.
    if (platform::Image* bar = _progressBar.get())
        bar->setEnabled(fillRatio > std::numeric_limits<float>::denorm_min());
}

void UILevelGameProgress::start() {
    if (platform::RectTransform* fill = _progressBarRectTransform.get()) {
        platform::UIRect rect = fill->rect();
        _size = {rect.width, rect.height};
    }
    _animatedRatioValue = 0.0f;
}

void UILevelGameProgress::update() {
    _animatedRatioValue =
        std::min(_animatedRatioValue + platform::Time::deltaTime() * _progressAnimateSpeed, _ratio);
    platform::RectTransform* fill = _progressBarRectTransform.get();
    if (!fill) return;
    platform::UIRect rect = fill->rect();
    _size = {rect.width, rect.height};
    // The width of the area the fill is stretched over: its own width without the size delta.
    float stretched = rect.width - fill->sizeDelta().x;
    // Adding back the size delta makes the result independent of the last frame's offset. With a
    // 300 unit bar and a ratio of 0.25 the right edge goes to -225, leaving 75 visible; next frame
    // 75 - (-225) is 300 again.
    fill->setOffsetMax({-stretched * (1.0f - _animatedRatioValue), fill->offsetMax().y});
}

GELATOWER_REFLECT(UILevelGameProgress, platform::Component) {
    type.field("_background", &UILevelGameProgress::_background, platform::Access::Private)
        .field("_progressBar", &UILevelGameProgress::_progressBar, platform::Access::Private)
        .field("_progressBarRectTransform", &UILevelGameProgress::_progressBarRectTransform,
               platform::Access::Private)
        .field("_progressAnimateSpeed", &UILevelGameProgress::_progressAnimateSpeed,
               platform::Access::Private);
}
