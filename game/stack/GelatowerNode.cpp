#include "game/stack/GelatowerNode.h"

#include "framework/core/MorvExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GameSounds.h"
#include "game/flow/Events.h"
#include "game/stack/Layers.h"
#include "game/stack/StackItem.h"
#include "game/track/SellGate.h"
#include "platform/animation/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/reflection/Reflect.h"

using Morv::HapticFeedbackType;
using Morv::HapticManager;

void GelatowerNode::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_ENTER, &GelatowerNode::onItemTriggerEnter);
}

void GelatowerNode::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_ENTER, &GelatowerNode::onItemTriggerEnter);
}

void GelatowerNode::onItemTriggerEnter(platform::SceneObject*, TriggerEvent&) {
    StackItem* item = _stackItem.get();
    if (!item || item->sceneObject().layer() == Layers::STACK_ITEM()) return;
    setItemLayer(Layers::STACK_ITEM());
    if (StackDelegate* owner = stackDelegate()) owner->onAddNode(*this);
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
        effect.transform().setParent(nullptr, true);
        vfx->play();
        // The effect outlives the node; it goes once its last particle has faded.
        platform::Tween::delayedCall(
            vfx->duration + vfx->lifetime, [&effect] { platform::Object::destroy(&effect); }, *vfx);
    }
    if (StackDelegate* owner = stackDelegate()) owner->onRequestDestroy(*this);
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
    AudioPlayer::PlaySFXAt(AudioFX::Cut, transform().position());
}

void GelatowerNode::onItemCollect(ICollectable& collectable) {
    Morv::MorvExtensions::dispatchEvent(*this,
                                        CollectablePickedEvent(Events::COLLECTABLE_PICKED, &collectable));
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
}

void GelatowerNode::onInteractWithNode(ItemComponentType componentType, const ItemData& itemData) {
    addComponent(componentType, itemData);
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
}

void GelatowerNode::onInteractWithEvolveGate(const std::shared_ptr<EvolveGateSO>&) {
    updateStackItem();
    if (StackDelegate* owner = stackDelegate()) owner->onGateEnter(*this);
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
}

void GelatowerNode::onInteractWithSellGate(SellGate& sellGate, float) {
    sellGate.addNode(*this);
    if (StackDelegate* owner = stackDelegate()) owner->onGateEnter(*this);
    if (StackDelegate* owner = stackDelegate()) owner->onRequestDestroy(*this);
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
    AudioPlayer::PlaySFXAt(AudioFX::Sale, transform().position());
}

GELATOWER_REFLECT(GelatowerNode, StackNode) {
    type.field("_explosionVFX", &GelatowerNode::_explosionVFX, platform::Access::Private);
}
