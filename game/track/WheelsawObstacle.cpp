/*
 * Spins the blade a little each frame and registers its speed and transform as fields.
 */
#include "game/track/WheelsawObstacle.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void WheelsawObstacle::update() {
    // Scaling by frame time keeps the speed independent of frame rate: 90 degrees per second over
    // 0.02 s is 1.8 degrees. Without a blade nothing turns.
    if (platform::Transform* blade = _wheelsaw.get())
        blade->rotate(glm::vec3(0.0f, 0.0f, _agularSpeed * platform::Time::deltaTime()));
}

GELATOWER_REFLECT(WheelsawObstacle, Obstacle) {
    type.field("_agularSpeed", &WheelsawObstacle::_agularSpeed, platform::Access::Private)
        .field("_wheelsaw", &WheelsawObstacle::_wheelsaw, platform::Access::Private);
}
