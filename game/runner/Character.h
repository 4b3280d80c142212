#pragma once
// Character: the runner. One scene object carries it with a CharacterFSM and the road controller
// (SplineRoadController with its InputComponent); the stack system and an animator hang below it.
//
// initialize, once per level load, points the camera at the runner, puts the controller on the level's
// first road, attaches the scene light when the settings ask for it, empties the stack and puts the state
// machine in Idle. From then on the controller's reports and the track objects' contacts drive it: the
// first touch starts the Run state, the end of a road switches to the next road, the end of the last
// road stops the runner and dispatches END_OF_LEVEL, an obstacle sends it to the Dead state and a
// collectable becomes a new stack node.

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "game/runner/ControllerDelegate.h"
#include "game/runner/LightInfo.h"
#include "game/shared/CollectableDelegate.h"
#include "game/shared/Events.h"
#include "game/shared/ObstacleDelegate.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class CharacterSO;
class EvolveGateSO;
class StackSystem;
class IController;

namespace platform {
class Animator;
}
namespace Morv::AI {
class FSM;
}

class Character : public platform::Component,
                  public ControllerDelegate,
                  public ObstacleDelegate,
                  public CollectableDelegate {
  public:
    // Prepares the runner for a level (see above). The settings and the evolve table are kept.
    void initialize(std::shared_ptr<CharacterSO> characterSO, std::shared_ptr<EvolveGateSO> evolveGateSO);
    // Stops the road controller.
    void stopCharacter();
    // Detaches the light from the character, keeping its world placement.
    void dropLight();

    // ControllerDelegate.
    void onFirstTouch() override;
    void onMoving() override {}
    void onIdle() override {}
    void onSwitchRoad() override;
    void onEndRoad() override;

    // ObstacleDelegate: an obstacle touched the runner; the Dead state.
    void onObstacleInteract(IObstacle& obstacle) override;
    // The object of the obstacle that last touched the runner since initialize; null for none.
    platform::SceneObject* killedBy() const { return _killedBy.get(); }
    // CollectableDelegate: a collectable touched the runner; a new stack node of its kind.
    void onItemCollect(ICollectable& collectable) override;

    const std::shared_ptr<CharacterSO>& characterSO() const { return _characterSO; }
    Morv::AI::FSM* fsm() const;
    StackSystem* stackSystem() const;
    const LightInfo& lightInfo() const { return _lightInfo; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(Character)
    IController* controller() const;
    void attachLight();
    void onCollectablePicked(platform::SceneObject* sender, CollectablePickedEvent& eventData);
    void onEndOfLevel(platform::SceneObject* sender, LevelEndEvent& eventData);

    std::shared_ptr<CharacterSO> _characterSO;
    platform::Ref<platform::Component> _controller;  // the IController on this object, set by initialize
    platform::Ref<Morv::AI::FSM> _fsm;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<StackSystem> _stackSystem;
    // Authored: the world rotation given to the character when the light is attached.
    glm::quat _characterRotation{1.0f, 0.0f, 0.0f, 0.0f};
    LightInfo _lightInfo;
    platform::Ref<platform::SceneObject> _killedBy;
};
