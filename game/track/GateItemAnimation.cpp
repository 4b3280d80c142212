/*
 * The angle is computed afresh from absolute game time, so no error builds up over the frames.
 */
#include "game/track/GateItemAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void GateItemAnimation::awake() {
    _cached = &transform();
}

void GateItemAnimation::update() {
    // Converted every frame, so a changed _angularSpeed acts at once. 45 degrees per second gives
    // about 0.785 radians, and the swing peaks at 2 seconds.
    _speedInRadians = _angularSpeed * std::numbers::pi_v<float> / 180.0f;
    platform::Transform& t = *_cached;
    glm::vec3 euler = t.localEulerAngles();
    euler.y = std::sin(platform::Time::time() * _speedInRadians) * _angle;
    t.setLocalEulerAngles(euler);
}

GELATOWER_REFLECT(GateItemAnimation, platform::Component) {
    type.field("_angularSpeed", &GateItemAnimation::_angularSpeed, platform::Access::Private)
        .field("_angle", &GateItemAnimation::_angle, platform::Access::Private);
}
