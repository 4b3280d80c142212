/*
 * Runs an overlay through its states, with fades whose completion callbacks make the changes to
 * ACTIVE and CLOSED. show and hide each stop running tweens and start a fade; onShown and onHidden
 * finish the change. Meanwhile update moves the hand and polls the pointer, calling hide itself
 * once the minimum time is over.
 */
#include "game/ui/JoystickTutorial.h"

#include <cmath>

#include "platform/animation/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"

namespace {

// Seconds of each fade of the overlay.
constexpr float kFadeDuration = 0.35f;

}  // namespace

void JoystickTutorial::awake() {
    state = JoystickTutorialState::CLOSED;
    // An object authored inactive wakes inside show()'s activation, which must stand.
    if (!_showing) sceneObject().setActive(false);
}

void JoystickTutorial::show() {
    if (platform::CanvasGroup* group = canvasGroup.get()) platform::Tween::stopAll(*group);
    _showing = true;
    sceneObject().setActive(true);
    _showing = false;
    if (platform::CanvasGroup* group = canvasGroup.get()) group->setAlpha(0.0f);
    // The state is not touched until onShown, so an overlay opened from CLOSED stays CLOSED during
    // the fade-in and update cannot close it yet.
    fade(1.0f, &JoystickTutorial::onShown);
}

void JoystickTutorial::hide() {
    // Set before the fade starts, so that update's ACTIVE test fails on the following frames and a
    // finger still held does not restart the fade-out.
    state = JoystickTutorialState::CLOSING;
    if (platform::CanvasGroup* group = canvasGroup.get()) platform::Tween::stopAll(*group);
    fade(0.0f, &JoystickTutorial::onHidden);
}

void JoystickTutorial::fade(float alpha, void (JoystickTutorial::*done)()) {
    platform::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        (this->*done)();
        return;
    }
    platform::Tween::alpha(*group, alpha, kFadeDuration)
        .onComplete([self = platform::Ref<JoystickTutorial>(this), done] {
            // The component is looked up again when the fade ends, and the step is skipped if it
            // is gone by then.
            if (JoystickTutorial* tutorial = self.get()) (tutorial->*done)();
        });
}

void JoystickTutorial::onShown() {
    // Filled only now because update lowers the counter on every frame, the fade-in included.
    minShowCounter = minShowDuration;
    state = JoystickTutorialState::ACTIVE;
}

void JoystickTutorial::onHidden() {
    sceneObject().setActive(false);
    state = JoystickTutorialState::CLOSED;
}

void JoystickTutorial::update() {
    if (platform::RectTransform* path = hand.get()) {
        // Without a background the size is zero and the hand rests at its anchor.
        const glm::vec2 size = background ? background->rect().size() : glm::vec2(0.0f);
        const float t = platform::Time::time();
        // For an 800 x 400 background and an area of 0.5 the path spans 200 units to each side and
        // 100 up and down. At speed 1 and t = pi/4 the hand is at about (141, 100).
        path->setAnchoredPosition({handMovementArea * size.x * 0.5f * std::sin(t * handSpeed),
                                   handMovementArea * size.y * 0.5f * std::sin(2.0f * t * handSpeed)});
    }
    minShowCounter -= platform::Time::deltaTime();
    if (minShowCounter <= 0.0f && state == JoystickTutorialState::ACTIVE && platform::Input::pointerHeld())
        hide();
}

GELATOWER_REFLECT(JoystickTutorial, platform::Component) {
    type.field("background", &JoystickTutorial::background, platform::Access::Private)
        .field("hand", &JoystickTutorial::hand, platform::Access::Private)
        .field("minShowDuration", &JoystickTutorial::minShowDuration, platform::Access::Private)
        .field("handSpeed", &JoystickTutorial::handSpeed, platform::Access::Private)
        .field("handMovementArea", &JoystickTutorial::handMovementArea, platform::Access::Private)
        .field("canvasGroup", &JoystickTutorial::canvasGroup, platform::Access::Private);
}
