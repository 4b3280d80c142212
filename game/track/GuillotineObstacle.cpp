/*
 * Each frame applies angleAt to the current game time, so the motion and any look-ahead use the
 * same formula.
 */
#include "game/track/GuillotineObstacle.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void GuillotineObstacle::awake() {
    // Converted once, so later changes to _angularSpeed have no effect; until this runs, angleAt
    // returns 0.
    _angularSpeedInRadiance = _angularSpeed * std::numbers::pi_v<float> / 180.0f;
}

void GuillotineObstacle::update() {
    platform::Transform& t = transform();
    glm::vec3 euler = t.localEulerAngles();
    euler.z = angleAt(platform::Time::time());
    t.setLocalEulerAngles(euler);
}

GELATOWER_REFLECT(GuillotineObstacle, Obstacle) {
    type.field("_angularSpeed", &GuillotineObstacle::_angularSpeed, platform::Access::Private)
        .field("_angle", &GuillotineObstacle::_angle, platform::Access::Private);
}
