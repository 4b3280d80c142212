/*
 * Closes the gap to the pointer by hand each frame, while a press or release only starts a scale
 * tween that then runs by itself. The two effects share no state, so the hand can still be
 * travelling while it shrinks or grows.
 */
#include "game/ui/CPIHand.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace {

// Seconds of the scale change on a press or a release.
constexpr float kPressDuration = 0.15f;

}  // namespace

void CPIHand::start() {
    if (!getComponent<platform::RectTransform>())
        platform::Log::warning("[CPIHand::Start] {0} is not a widget: it cannot follow the pointer",
                               sceneObject().name());
}

void CPIHand::update() {
    platform::RectTransform* rect = getComponent<platform::RectTransform>();
    if (!rect) return;
    const glm::vec2 at = rect->screenPosition();
    const glm::vec2 to = platform::Input::pointerPosition();
    const float step = maxSpeed * platform::Time::deltaTime();
    const float distance = glm::length(to - at);
    // The last step lands on the pointer instead of overshooting. At 4000 pixels per second and a
    // 0.02 s frame the step is 80: a pointer 200 away is approached by 80, one 50 away is reached.
    rect->setScreenPosition(distance <= step || distance == 0.0f ? to : at + (to - at) / distance * step);
    if (platform::Input::pointerPressed()) scaleTo(scaleOnPress);
    if (platform::Input::pointerReleased()) scaleTo(1.0f);
}

void CPIHand::scaleTo(float scale) {
    // A release within 0.15 s of the press would otherwise leave two tweens writing the same
    // scale.
    platform::Tween::stop(_scaling);
    _scaling = platform::Tween::scale(transform(), glm::vec3(scale), kPressDuration);
}

GELATOWER_REFLECT(CPIHand, platform::Component) {
    type.field("scaleOnPress", &CPIHand::scaleOnPress).field("maxSpeed", &CPIHand::maxSpeed);
}
