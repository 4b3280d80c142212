#pragma once
// Obstacle: base of the hazards on the road. While enabled it listens for ON_TRIGGER_ENTER on its own
// object (the collision relay on its trigger sends it; exits are not listened for). Every entering
// contact whose collider has an ObstacleDelegate on its object or an ancestor (a stack node, the runner)
// tells the nearest one onObstacleInteract(this) and logs "[Obstacle::onTriggerEnter] <type> hit
// '<name>'"; nothing is remembered, so every reported contact is passed on. Other contacts are ignored.

#include "game/shared/Events.h"
#include "game/shared/IObstacle.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class SceneObject;
}

class Obstacle : public platform::Component, public IObstacle {
  public:
    // Authored; nothing reads them, they describe the obstacle to its delegates.
    float value() const override { return _value; }
    ObstacleType type() const override { return _type; }

    virtual void onTriggerEnter(platform::SceneObject* sender, TriggerEvent& eventData);
    // The engine's own contact hook, which obstacles leave to the relay.
    using platform::Component::onTriggerEnter;

    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(Obstacle);

    float _value = 0.0f;
    ObstacleType _type = ObstacleType::None;
};
