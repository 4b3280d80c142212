/*
 * Moves a machine's nozzle by running a blend shape weight up and down without end. The mesh is
 * looked up in awake, which has to come before initialize, where the loop starts. The handle of
 * the running loop is shared by the restart, the pumping query and the clean-up.
 */
#include "game/track/CreamMachine.h"

#include "platform/animation/Tween.h"
#include "platform/animator/SkinnedMeshRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

void CreamMachine::awake() {
    _skinnedMeshRenderer = sceneObject().getComponentInChildren<platform::SkinnedMeshRenderer>(true);
}

void CreamMachine::initialize(std::shared_ptr<LevelDataSO> levelDataSO) {
    Machine::initialize(std::move(levelDataSO));
    platform::SkinnedMeshRenderer* mesh = _skinnedMeshRenderer.get();
    // The index must be below the count, so one blend shape allows index 0 only. The base class is
    // already initialized by then, and only the nozzle loop is left out.
    if (!mesh || mesh->blendShapeCount() <= _blendAnimationIndex) {
        platform::Log::warning("[CreamMachine::initialize] '" + sceneObject().name() +
                               "' has no skinned mesh with a blend shape; its nozzle stays still");
        return;
    }
    // A second initialize would otherwise leave two loops writing the same weight.
    platform::Tween::stop(_animationHandle);
    startBlendLoop();
}

// One leg lasts _animationDuration, so a full cycle from 0 to 100 and back takes twice that.
void CreamMachine::startBlendLoop() {
    // Up and down legs without end: the same weights as restarting a there-and-back pair each time it
    // ends, without a new animation (and its allocation) every cycle.
    _animationHandle = platform::Tween::value(
                           0.0f, 100.0f, _animationDuration,
                           [this](float weight) {
                               if (platform::SkinnedMeshRenderer* mesh = _skinnedMeshRenderer.get())
                                   mesh->setBlendShapeWeight(_blendAnimationIndex, weight);
                           },
                           *this)
                           .loops(-1, platform::LoopType::PingPong);
}

platform::SkinnedMeshRenderer* CreamMachine::skinnedMeshRenderer() const {
    return _skinnedMeshRenderer.get();
}

bool CreamMachine::pumping() const {
    return platform::Tween::isRunning(_animationHandle);
}

void CreamMachine::onDestroy() {
    // The loop has no end of its own and its callback captures this, so it has to stop with the
    // component.
    platform::Tween::stop(_animationHandle);
}

GELATOWER_REFLECT(CreamMachine, Machine) {
    type.field("_animationDuration", &CreamMachine::_animationDuration, platform::Access::Private)
        .field("_animationType", &CreamMachine::_animationType, platform::Access::Private);
}
