#pragma once
// GateItemAnimation: swings its object about its local vertical axis, for display objects. Every frame
// the local y Euler angle becomes sin(game time * _angularSpeed in radians) * _angle; x and z stay. With
// the defaults a swing of +-20 degrees lasting 8 seconds.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Transform;
}

class GateItemAnimation : public platform::Component {
  public:
    void awake() override;
    void update() override;

  private:
    GELATOWER_REFLECTED(GateItemAnimation);

    float _angularSpeed = 45.0f;  // degrees per second of the swing's phase
    float _angle = 20.0f;         // degrees either side
    platform::Ref<platform::Transform> _cached;
    float _speedInRadians = 0.0f;
};
