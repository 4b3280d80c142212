#pragma once
// GelatowerNode: the game's stack node. It answers every track object that touches its item (each finds
// the node as the nearest implementer of its delegate among the touching collider's ancestors), turns
// row-level consequences into StackDelegate requests, and gives haptic feedback for every touch (also
// when the node has no stack system):
//
//   obstacle       explosion effect detached and played where the node stands (it removes itself once
//                  played out), then the row is cut at this node                          FeedbackError
//   collectable    COLLECTABLE_PICKED to all listeners, with the collectable; the runner adds the node
//                                                                                          FeedbackMedium
//   machine        the topping goes to the item, when the item takes toppings              FeedbackMedium
//   evolve gate    the item evolves one level, then onGateEnter                            FeedbackMedium
//   sell gate      a copy goes onto the gate's band, then onGateEnter and the cut          FeedbackMedium
//
// Every change of the row's length (a pick-up, a rejoin, a cut, a sale) and every evolve step is told to
// RowChanges once it is done, with the row's new count.
//
// Rejoining: the node listens for ON_TRIGGER_ENTER on its own object (the collision relay on the item
// sends the item's contacts up). A contact while the item is on layer STACK_ITEM (in the row) is ignored;
// otherwise the item and its direct children go back on STACK_ITEM, the node asks to rejoin
// (onAddNode) and gives FeedbackMedium.

#include "game/shared/CollectableDelegate.h"
#include "game/shared/EvolveGateDelegate.h"
#include "game/shared/MachineDelegate.h"
#include "game/shared/ObstacleDelegate.h"
#include "game/shared/SellGateDelegate.h"
#include "game/stack/StackNode.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider;
class ParticleSystem;
class SceneObject;
}  // namespace platform
namespace Morv {
template <typename T>
class Event;
}

class GelatowerNode : public StackNode,
                      public ObstacleDelegate,
                      public CollectableDelegate,
                      public MachineDelegate,
                      public EvolveGateDelegate,
                      public SellGateDelegate {
  public:
    // Passes a topping on to the item when the item takes toppings (hasComponent).
    void addComponent(ItemComponentType componentType, const ItemData& itemData);

    void onObstacleInteract(IObstacle& obstacle) override;
    void onItemCollect(ICollectable& collectable) override;
    void onInteractWithNode(ItemComponentType componentType, const ItemData& itemData) override;
    void onInteractWithEvolveGate(const std::shared_ptr<EvolveGateSO>& evolveGateSO) override;
    void onInteractWithSellGate(SellGate& sellGate, float earnedMoney) override;

    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(GelatowerNode);

    void onItemTriggerEnter(platform::SceneObject* sender, Morv::Event<platform::Collider*>& eventData);

    platform::Ref<platform::ParticleSystem> _explosionVFX;
};
