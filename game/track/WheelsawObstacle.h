#pragma once
// WheelsawObstacle: a spinning saw blade. Every frame _wheelsaw turns about its own local z axis by
// _agularSpeed degrees per second of game time (default 90, a quarter turn per second). The blade's
// trigger collider sits on the blade, so it turns with it and a contact depends on the blade's pose.

#include "game/track/Obstacle.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

class WheelsawObstacle : public Obstacle {
  public:
    void update() override;

  private:
    GELATOWER_REFLECTED(WheelsawObstacle);

    float _agularSpeed = 90.0f;  // degrees per second
    platform::Ref<platform::Transform> _wheelsaw;
};
