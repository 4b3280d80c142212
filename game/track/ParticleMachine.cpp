/*
 * The effect is created once the base class has looked up the item entry, and is then kept as a
 * handle for playVFX to start on demand.
 */
#include "game/track/ParticleMachine.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/reflection/Reflect.h"

void ParticleMachine::initialize(std::shared_ptr<LevelDataSO> levelDataSO) {
    // Must come first, since it fills the _itemData read below; the parameter is moved from and no
    // longer usable here.
    Machine::initialize(std::move(levelDataSO));
    platform::SceneObject& effect = platform::Instantiator::instantiate(_itemData.item, &*_particleHandle);
    // Replaces the placement authored in the template, so the handle alone decides where the
    // effect sits.
    effect.transform().setLocalPosition(glm::vec3(0.0f));
    effect.transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _particleVFX = effect.getComponent<platform::ParticleSystem>();
}

platform::ParticleSystem* ParticleMachine::particleVFX() const {
    return _particleVFX.get();
}

void ParticleMachine::playVFX() {
    if (platform::ParticleSystem* vfx = _particleVFX.get()) vfx->play();
}

GELATOWER_REFLECT(ParticleMachine, Machine) {
    type.field("_particleHandle", &ParticleMachine::_particleHandle, platform::Access::Private);
}
