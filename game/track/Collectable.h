#pragma once
// Collectable: a cone on the road. While enabled it listens for ON_TRIGGER_ENTER and ON_TRIGGER_EXIT on
// its own object (the collision relay on its trigger sends them). When the other collider's object or one
// of its ancestors carries a CollectableDelegate (the runner, a stack node), the nearest one is told
// onItemCollect(this) and the collectable destroys its own object; any other contact is ignored.

#include "game/shared/Events.h"
#include "game/shared/ICollectable.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class SceneObject;
}

class Collectable : public platform::Component, public ICollectable {
  public:
    float value() const override { return _value; }
    CollectableType type() const override { return _type; }

    virtual void onTriggerEnter(platform::SceneObject* sender, TriggerEvent& eventData);
    void onTriggerExit(platform::SceneObject* sender, TriggerEvent& eventData);
    // The engine's own contact hooks, which collectables leave to the relay.
    using platform::Component::onTriggerEnter;
    using platform::Component::onTriggerExit;

    void onEnable() override;
    void onDisable() override;

  protected:
    float _value = 0.0f;
    CollectableType _type = CollectableType::None;

  private:
    GELATOWER_REFLECTED(Collectable);
};
