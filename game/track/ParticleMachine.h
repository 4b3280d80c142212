#pragma once
// ParticleMachine: a machine with an effect of its own, the item of its item table entry. initialize,
// after the base part, instantiates that item under _particleHandle at local zero with identity rotation
// and keeps the particle effect on the new object's own scene object in _particleVFX. The effect is not
// started there: playVFX starts it, and only the machine's animation calls it (ParticleMachineAnimation
// does, each time a cone enters the trigger). An entry without an item fails initialize with
// std::logic_error "[Instantiator::instantiate] The template reference is empty".

#include "game/track/IMachine.h"
#include "game/track/Machine.h"
#include "platform/core/Ref.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

class ParticleMachine : public Machine, public IMachine {
  public:
    void initialize(std::shared_ptr<LevelDataSO> levelDataSO) override;

    // The effect made by initialize; nullptr before, or when the item carries none on its root.
    platform::ParticleSystem* particleVFX() const;

  private:
    GELATOWER_REFLECTED(ParticleMachine);
    friend class ParticleMachineAnimation;

    void playVFX();

    platform::Ref<platform::Transform> _particleHandle;
    platform::Ref<platform::ParticleSystem> _particleVFX;
};
