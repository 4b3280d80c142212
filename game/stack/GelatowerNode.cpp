/*
 * Turns contacts with track objects into requests to the row's owner, and reports the resulting
 * row changes to listeners. The row is not changed here: a handler counts it, makes the request or
 * sends the event, and counts again, so the report carries what really happened. That relies on
 * the owner changing its count before the call returns. Haptic feedback follows even when the node
 * has no owner.
 */
#include "game/stack/GelatowerNode.h"

#include "framework/core/MorvExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GameSounds.h"
#include "game/shared/Events.h"
#include "game/shared/RowChange.h"
#include "game/stack/Layers.h"
#include "game/stack/StackItem.h"
#include "game/stack/StackSystem.h"
#include "game/track/SellGate.h"
#include "platform/animation/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/reflection/Reflect.h"

using Morv::HapticFeedbackType;
using Morv::HapticManager;

namespace {

// Gives 0 for no owner and for an owner that is not a StackSystem; both counts are then 0 and tell
// stays silent.
int rowCount(const StackDelegate* owner) {
    const auto* stack = dynamic_cast<const StackSystem*>(owner);
    return stack ? stack->nodeCount() : 0;
}

// Tells what a row change did: the difference of the row's count before and after it.
void tell(RowChangeKind kind, int before, const StackDelegate* owner, const glm::vec3& position) {
    const int after = rowCount(owner);
    // Positive in the expected direction. A row of 10 cut down to 6 gives count 4 and rowCount 6;
    // a pick-up from 6 to 7 gives count 1 and rowCount 7.
    const int count = kind == RowChangeKind::Picked ? after - before : before - after;
    // A request that left the length as it was is not reported.
    if (count > 0) RowChanges::changed().emit(RowChange{kind, count, after, position});
}

}  // namespace

void GelatowerNode::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_ENTER, &GelatowerNode::onItemTriggerEnter);
}

void GelatowerNode::onDisable() {
    // Must name the same event and handler as onEnable, or the listener is not matched.
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_ENTER, &GelatowerNode::onItemTriggerEnter);
}

void GelatowerNode::onItemTriggerEnter(platform::SceneObject*, TriggerEvent&) {
    StackItem* item = _stackItem.get();
    // The item's layer doubles as the mark of row membership: STACK_ITEM means the node is already
    // in, so the contact is no rejoin.
    if (!item || item->sceneObject().layer() == Layers::STACK_ITEM()) return;
    // Set before the owner is asked, so that another contact arriving meanwhile is already ignored
    // above.
    setItemLayer(Layers::STACK_ITEM());
    if (StackDelegate* owner = stackDelegate()) {
        const int before = rowCount(owner);
        owner->onAddNode(*this);
        tell(RowChangeKind::Picked, before, owner, position());
    }
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
    GameSounds::ConePicked(transform().position());
}

void GelatowerNode::addComponent(ItemComponentType componentType, const ItemData& itemData) {
    StackItem* item = _stackItem.get();
    if (item && item->hasComponent()) item->addComponent(componentType, itemData);
}

void GelatowerNode::onObstacleInteract(IObstacle&) {
    if (platform::ParticleSystem* vfx = _explosionVFX.get()) {
        platform::SceneObject& effect = vfx->sceneObject();
        // Taken off the node first, since a child would be destroyed along with it.
        effect.transform().setParent(nullptr, true);
        vfx->play();
        // The effect outlives the node; it goes once its last particle has faded.
        platform::Tween::delayedCall(
            vfx->duration + vfx->lifetime, [&effect] { platform::Object::destroy(&effect); }, *vfx);
    }
    if (StackDelegate* owner = stackDelegate()) {
        const int before = rowCount(owner);
        // Read before the request, which takes the node out of the row.
        const glm::vec3 at = position();
        owner->onRequestDestroy(*this);
        tell(RowChangeKind::Cut, before, owner, at);
    }
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
    AudioPlayer::PlaySFXAt(AudioFX::Cut, transform().position());
}

void GelatowerNode::onItemCollect(ICollectable& collectable) {
    // The runner adds the node while the event is delivered; the cone may go with it.
    StackDelegate* owner = stackDelegate();
    // Must be counted before the event goes out, because the listeners change the row during the
    // dispatch.
    const int before = rowCount(owner);
    const auto* cone = dynamic_cast<const platform::Component*>(&collectable);
    // A collectable that is not a component has no transform, so the node's own position stands
    // in.
    const glm::vec3 at = cone ? cone->transform().position() : position();
    Morv::MorvExtensions::dispatchEvent(*this,
                                        CollectablePickedEvent(Events::COLLECTABLE_PICKED, &collectable));
    tell(RowChangeKind::Picked, before, owner, at);
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
}

void GelatowerNode::onInteractWithNode(ItemComponentType componentType, const ItemData& itemData) {
    addComponent(componentType, itemData);
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
}

// The gate's table is not used: the node evolves by the table it was given in initialize.
void GelatowerNode::onInteractWithEvolveGate(const std::shared_ptr<EvolveGateSO>&) {
    const EvolveLevel level = evolveLevel();
    updateStackItem();
    // updateStackItem does nothing at the top level, so comparing levels tells whether a step took
    // place. At the top no Evolved is sent, but the owner still hears of the gate.
    if (evolveLevel() != level)
        RowChanges::changed().emit(
            RowChange{RowChangeKind::Evolved, 1, rowCount(stackDelegate()), position()});
    if (StackDelegate* owner = stackDelegate()) owner->onGateEnter(*this);
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
}

void GelatowerNode::onInteractWithSellGate(SellGate& sellGate, float) {
    // The band gets its copy while the node is still in the row, before the request below removes
    // it. The price is left unused here.
    sellGate.addNode(*this);
    if (StackDelegate* owner = stackDelegate()) owner->onGateEnter(*this);
    if (StackDelegate* owner = stackDelegate()) {
        const int before = rowCount(owner);
        const glm::vec3 at = position();
        owner->onRequestDestroy(*this);
        tell(RowChangeKind::Sold, before, owner, at);
    }
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
    AudioPlayer::PlaySFXAt(AudioFX::Sale, transform().position());
}

GELATOWER_REFLECT(GelatowerNode, StackNode) {
    type.field("_explosionVFX", &GelatowerNode::_explosionVFX, platform::Access::Private);
}
