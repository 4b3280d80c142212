#pragma once
// Machine: base of the topping machines along the road. A machine knows only its kind (_type); the level
// gives it the level's item table once (initialize), from which it takes its own entry.
//
// While enabled it listens for ON_TRIGGER_ENTER and ON_TRIGGER_EXIT on its own object (the collision
// relay on its trigger sends them). Every entering contact whose collider has a MachineDelegate on its
// object or an ancestor (a stack node) is offered the machine's kind and entry; the nearest one is told
// onInteractWithNode(_type, _itemData). Nothing is remembered: the cone's own rules refuse a second
// topping of a kind. Other contacts (the runner, the road) and every exit are ignored.

#include <memory>

#include "game/shared/Events.h"
#include "game/shared/ItemComponentType.h"
#include "game/shared/ItemData.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

class LevelDataSO;
namespace platform {
class SceneObject;
}

class Machine : public platform::Component {
  public:
    ItemComponentType type() const { return _type; }
    // This machine's entry of the item table; empty until initialize.
    const ItemData& itemData() const { return _itemData; }

    // Stores the table and looks up this machine's entry. A kind without an entry throws the table's
    // std::out_of_range (naming the kind and the table's file), which reaches the level's set-up; no
    // table at all throws std::logic_error.
    // Subclasses run this first, then add their own part.
    virtual void initialize(std::shared_ptr<LevelDataSO> levelDataSO);
    virtual void onTriggerEnter(platform::SceneObject* sender, TriggerEvent& eventData);
    void onTriggerExit(platform::SceneObject* sender, TriggerEvent& eventData);
    // The engine's own contact hooks, which machines leave to the relay.
    using platform::Component::onTriggerEnter;
    using platform::Component::onTriggerExit;

    void onEnable() override;
    void onDisable() override;

  protected:
    ItemComponentType _type = ItemComponentType::None;
    std::shared_ptr<LevelDataSO> _levelDataSO;
    ItemData _itemData;

  private:
    GELATOWER_REFLECTED(Machine);
};
