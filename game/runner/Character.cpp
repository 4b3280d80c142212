/*
 * Routes what happens to the runner to the parts that handle it: state changes go to the machine,
 * movement to the road controller, pick-ups to the stack and the end of the road to the event
 * system. awake finds the machine, stack and light that initialize works with, so it has to run
 * first. These parts are optional: each handle is checked where it is used, and a missing one
 * skips only its own step. END_OF_LEVEL is also listened for here, so the controller stops when
 * something other than the road's end sends it.
 */
#include "game/runner/Character.h"

#include <any>
#include <stdexcept>

#include "framework/core/FSM.h"
#include "framework/core/MorvExtensions.h"
#include "game/audio/GameSounds.h"
#include "game/cameras/CameraManager.h"
#include "game/runner/CharacterAI.h"
#include "game/runner/IController.h"
#include "game/shared/CharacterSO.h"
#include "game/shared/Events.h"
#include "game/shared/ICollectable.h"
#include "game/stack/StackSystem.h"
#include "platform/animation/Ease.h"
#include "platform/animator/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(Character, platform::Component) {
    type.field("_characterRotation", &Character::_characterRotation, platform::Access::Private);
}

namespace {

constexpr int kIdle = static_cast<int>(CharacterAI::Idle);

}  // namespace

void Character::awake() {
    _animator = getComponent<platform::Animator>();
    _fsm = getComponent<Morv::AI::FSM>();
    _stackSystem = sceneObject().getComponentInChildren<StackSystem>(true);
    platform::Light* light = platform::SceneObject::findObjectOfType<platform::Light>();
    // The light's rotation is taken once, before any level can parent the light to the runner;
    // attachLight puts this value back each time it runs.
    _lightInfo = LightInfo(light, light ? light->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Character::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::COLLECTABLE_PICKED, &Character::onCollectablePicked);
    Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &Character::onEndOfLevel);
}

void Character::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::COLLECTABLE_PICKED, &Character::onCollectablePicked);
    Morv::MorvExtensions::removeListener(this, Events::END_OF_LEVEL, &Character::onEndOfLevel);
}

Morv::AI::FSM* Character::fsm() const {
    return _fsm.get();
}

StackSystem* Character::stackSystem() const {
    return _stackSystem.get();
}

IController* Character::controller() const {
    return dynamic_cast<IController*>(_controller.get());
}

void Character::initialize(std::shared_ptr<CharacterSO> characterSO,
                           std::shared_ptr<EvolveGateSO> evolveGateSO) {
    // Checked before anything is changed, so a throw leaves the runner's earlier settings and
    // state in place.
    if (!characterSO)
        throw std::invalid_argument("[Character::initialize] The character settings are missing!");
    _characterSO = std::move(characterSO);
    _killedBy = {};
    if (auto* cameras = CameraManager::instance())
        cameras->switchCamera(CameraType::Main, 0.0f, platform::Ease::Linear, {});

    // Cleared first so that an object without a controller doesn't keep an old handle. The
    // interface is cast across to Component because that is what the handle stores; controller()
    // casts it back.
    _controller = nullptr;
    if (auto* own = getComponent<IController>()) _controller = dynamic_cast<platform::Component*>(own);
    // The braces fill ControlTuple by position, and all its fields are floats, so a swapped pair
    // would compile without complaint.
    if (IController* road = controller())
        road->initialize(*this, {_characterSO->speed, _characterSO->hSpeed, _characterSO->hMovementDistance,
                                 _characterSO->smoothTime, _characterSO->distanceOffset});
    if (_characterSO->attachLightToCharacter) attachLight();
    if (StackSystem* stack = _stackSystem.get()) stack->initialize(std::move(evolveGateSO), {});

    Morv::AI::FSM* machine = _fsm.get();
    if (!machine) return;
    if (machine->isInitialized()) {
        // A machine that has already started may still be in the state the last level ended with,
        // such as Dead, so it is moved to Idle explicitly.
        machine->switchState(kIdle);
    } else {
        // On the first level the machine starts after this call and enters Idle by itself: the callback
        // then only meets the machine's "Already same state" message.
        machine->onInitilized = [handle = platform::Ref<Morv::AI::FSM>(machine)] {
            // The callback runs later, so it holds a handle and looks the machine up again instead
            // of keeping a raw pointer.
            Morv::AI::FSM* started = handle.get();
            if (!started) return;
            started->switchState(kIdle);
            // Last: this destroys the callback being run; nothing after it touches the callback.
            started->onInitilized = nullptr;
        };
    }
}

void Character::attachLight() {
    platform::Light* light = _lightInfo.light.get();
    if (!light) return;
    // The order matters: the runner is turned before the light is parented, since turning it
    // afterwards would swing the light around it. The light's own rotation is set last, so it
    // doesn't depend on the runner's.
    transform().setRotation(_characterRotation);
    light->transform().setParent(&transform(), true);
    light->transform().setRotation(_lightInfo.rotation);
}

void Character::dropLight() {
    if (platform::Light* light = _lightInfo.light.get()) light->transform().setParent(nullptr, true);
}

void Character::stopCharacter() {
    if (IController* road = controller()) road->stop();
}

void Character::onFirstTouch() {
    if (Morv::AI::FSM* machine = _fsm.get()) machine->switchState(static_cast<int>(CharacterAI::Run));
}

void Character::onSwitchRoad() {
    if (IController* road = controller()) road->switchToNextSpline();
}

void Character::onEndRoad() {
    stopCharacter();
    // The payload is a Character pointer inside std::any, so a receiver has to cast to exactly
    // that type, not to a base class.
    Morv::MorvExtensions::dispatchEvent(*this, LevelEndEvent(Events::END_OF_LEVEL, std::any(this)));
}

void Character::onObstacleInteract(IObstacle& obstacle) {
    // The obstacle is recorded before the switch, so code that runs on entering Dead can already
    // read killedBy(). One that isn't a component leaves the record unchanged but still ends the
    // run.
    if (auto* component = dynamic_cast<platform::Component*>(&obstacle))
        _killedBy = platform::Ref<platform::SceneObject>(&component->sceneObject());
    if (Morv::AI::FSM* machine = _fsm.get()) machine->switchState(static_cast<int>(CharacterAI::Dead));
}

void Character::onItemCollect(ICollectable& collectable) {
    if (StackSystem* stack = _stackSystem.get()) stack->addStackNode(collectable);
    GameSounds::ConePicked(transform().position());
}

void Character::onCollectablePicked(platform::SceneObject*, CollectablePickedEvent& eventData) {
    // Pick-ups announced by event add a node just as onItemCollect does, but without its sound; an
    // event with no collectable is ignored.
    if (ICollectable* collectable = eventData.data())
        if (StackSystem* stack = _stackSystem.get()) stack->addStackNode(*collectable);
}

void Character::onEndOfLevel(platform::SceneObject*, LevelEndEvent&) {
    stopCharacter();
}
