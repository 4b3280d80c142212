#pragma once
// ParticleMachineAnimation: the particle machine's own movement, on the machine's object. While enabled
// it listens for ON_TRIGGER_ENTER there, as the machine does; each time the entering collider has a
// MachineDelegate up its chain (a cone), the machine's effect plays (playVFX) and the press head
// (_press) dips by _pressDepth units along its local -y and comes back, _pressDuration seconds each way.
// A dip that starts while another runs takes over from the head's resting place, so a row passing close
// together never leaves the head low.

#include <glm/glm.hpp>

#include "game/shared/Events.h"
#include "platform/animation/AnimationHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class ParticleMachine;
namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class ParticleMachineAnimation : public platform::Component {
  public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(ParticleMachineAnimation);

    void onTriggerEnter(platform::SceneObject* sender, TriggerEvent& eventData);

    platform::Ref<platform::Transform> _press;
    float _pressDepth = 0.3f;      // units
    float _pressDuration = 0.12f;  // seconds each way
    platform::Ref<ParticleMachine> _machine;
    glm::vec3 _restPosition{0.0f};
    platform::AnimationHandle _dip;
};
