/*
 * Runs on three flags: _isAvailable lets update() work at all, _touched lets one touch start the
 * fade, and _busy holds touches off after reset(). The hand moves before touches are tested, so it
 * keeps swinging during the fade.
 */
#include "game/ui/UITutorial.h"

#include <cmath>

#include "platform/animation/Tween.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"

namespace {

// Seconds and ease of the fade-out after the first touch.
constexpr float kFadeOutDuration = 0.5f;
// The hand swings this fraction of the rectangle's width to each side.
constexpr float kSwingFraction = 0.4f;

}  // namespace

void UITutorial::start() {
    if (platform::RectTransform* own = getComponent<platform::RectTransform>()) _rect = own->rect();
    if (platform::RectTransform* hand = _handImage.get())
        _initialPos = glm::vec3(hand->anchoredPosition(), 0.0f);
    _isAvailable = true;
}

void UITutorial::update() {
    if (!_isAvailable) return;
    if (platform::RectTransform* hand = _handImage.get()) {
        // For a rectangle 500 units wide the hand reaches 200 units to each side, and at speed 2 a
        // full swing takes about 3.14 s.
        const float swing = std::sin(platform::Time::time() * _speed) * _rect.width * kSwingFraction;
        hand->setAnchoredPosition({_initialPos.x + swing, _initialPos.y});
    }
    if (_busy || _touched || !platform::Input::pointerPressed()) return;
    _touched = true;
    platform::CanvasGroup* group = _canvasGroup.get();
    // With no group there is nothing to fade, so the tutorial ends at the touch.
    if (!group) {
        _isAvailable = false;
        return;
    }
    // The fade belongs to the group, which may outlive this component; the Ref then yields null
    // instead of a dangling pointer.
    platform::Tween::alpha(*group, 0.0f, kFadeOutDuration)
        .ease(platform::Ease::OutCirc)
        .onComplete([self = platform::Ref<UITutorial>(this)] {
            if (UITutorial* tutorial = self.get()) tutorial->_isAvailable = false;
        });
}

void UITutorial::reset() {
    _busy = true;
    _isAvailable = true;
    _touched = false;
    if (platform::CanvasGroup* group = _canvasGroup.get()) {
        // A fade still running would overwrite the alpha set below and, at its end, clear
        // _isAvailable again.
        platform::Tween::stopAll(*group);
        group->setAlpha(1.0f);
    }
    // Real time lets the threshold pass even while game time is paused or slowed.
    platform::Tween::delayedCall(
        _thresholdDuration, [this] { _busy = false; }, *this)
        .realtime();
}

GELATOWER_REFLECT(UITutorial, platform::Component) {
    type.field("_canvasGroup", &UITutorial::_canvasGroup, platform::Access::Private)
        .field("_text", &UITutorial::_text, platform::Access::Private)
        .field("_arrowImage", &UITutorial::_arrowImage, platform::Access::Private)
        .field("_handImage", &UITutorial::_handImage, platform::Access::Private)
        .field("_duration", &UITutorial::_duration, platform::Access::Private)
        .field("_speed", &UITutorial::_speed, platform::Access::Private)
        .field("_animationStyle", &UITutorial::_animationStyle, platform::Access::Private)
        .field("_disableByTouch", &UITutorial::_disableByTouch, platform::Access::Private)
        .field("_thresholdDuration", &UITutorial::_thresholdDuration, platform::Access::Private);
}
