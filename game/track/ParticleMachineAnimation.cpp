/*
 * Plays the machine's effect and dips its press head when a cone enters. awake caches the machine
 * and the head's resting place, which onTriggerEnter then uses for each dip. Effect and press are
 * independent: if either is absent, the other still works.
 */
#include "game/track/ParticleMachineAnimation.h"

#include "framework/core/MorvExtensions.h"
#include "game/shared/MachineDelegate.h"
#include "game/track/BringDelegate.h"
#include "game/track/ParticleMachine.h"
#include "platform/animation/Tween.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void ParticleMachineAnimation::awake() {
    _machine = sceneObject().getComponent<ParticleMachine>();
    if (platform::Transform* press = _press.get()) _restPosition = press->localPosition();
}

void ParticleMachineAnimation::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_ENTER,
                                      &ParticleMachineAnimation::onTriggerEnter);
}

void ParticleMachineAnimation::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_ENTER,
                                         &ParticleMachineAnimation::onTriggerEnter);
}

void ParticleMachineAnimation::onTriggerEnter(platform::SceneObject*, TriggerEvent& eventData) {
    if (!bringDelegate<MachineDelegate>(eventData)) return;
    if (ParticleMachine* machine = _machine.get()) machine->playVFX();
    platform::Transform* press = _press.get();
    if (!press) return;
    // The old tween is stopped before the reset, or it could go on moving the head. Starting again
    // from _restPosition keeps interrupted dips from adding up.
    platform::Tween::stop(_dip);
    press->setLocalPosition(_restPosition);
    // Two ping-pong legs make one dip: from a rest y of 1.0 with the default values, down to 0.7
    // in 0.12 s and back to 1.0 by 0.24 s.
    _dip = platform::Tween::moveLocalY(*press, _restPosition.y - _pressDepth, _pressDuration)
               .ease(platform::Ease::OutQuad)
               .loops(2, platform::LoopType::PingPong);
}

GELATOWER_REFLECT(ParticleMachineAnimation, platform::Component) {
    type.field("_press", &ParticleMachineAnimation::_press, platform::Access::Private)
        .field("_pressDepth", &ParticleMachineAnimation::_pressDepth, platform::Access::Private)
        .field("_pressDuration", &ParticleMachineAnimation::_pressDuration, platform::Access::Private);
}
