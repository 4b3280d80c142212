/*
 * Creates the dessert a node carries, swaps it for the next one on each evolve step, and moves the
 * node in its pick-up hop and its throw. The owner calls initialize first, which stores the
 * settings and evolve table the rest depends on and builds the first item. The item and its
 * collider are kept as a pair: the throw switches that collider off and on, so whoever replaces
 * the item must replace both. The velocities for a throw are worked out in awake, and its landing
 * height is taken in start.
 */
#include "game/stack/StackNode.h"

#include <stdexcept>

#include "game/audio/AudioPlayer.h"
#include "game/shared/EvolveGateSO.h"
#include "game/stack/Layers.h"
#include "game/stack/StackItem.h"
#include "platform/animation/Tween.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/reflection/Reflect.h"

namespace {
// Height of the pick-up hop, world units.
constexpr float kHopHeight = 1.5f;
// Slack after the pulse before the next one is accepted, seconds (about one frame).
constexpr float kBusySlack = 0.016f;
}  // namespace

// --- IStackNode ---------------------------------------------------------------------------------------

void StackNode::destroy() {
    platform::Object::destroy(&sceneObject());
}

glm::vec3 StackNode::position() const {
    return transform().position();
}

void StackNode::setPosition(const glm::vec3& position) {
    transform().setPosition(position);
}

glm::vec3 StackNode::localPosition() const {
    return transform().localPosition();
}

void StackNode::setLocalPosition(const glm::vec3& position) {
    transform().setLocalPosition(position);
}

const std::string& StackNode::name() const {
    return sceneObject().name();
}

void StackNode::setName(std::string name) {
    sceneObject().setName(std::move(name));
}

// --- Creation and items -------------------------------------------------------------------------------

void StackNode::awake() {
    // The upward speed that brings the node back to its starting height after _duration: with an
    // acceleration of -20 and 1 s it is 10, peaking at 0.5 s. _accelerator must be negative for an
    // upward arc, and _duration must not be 0, as it divides below.
    _velocityY = _accelerator * (_duration * -0.5f);
    _velocityZ = _forwardDistance / _duration;
}

void StackNode::start() {
    // The height a throw ends at, taken once; later hops do not change it.
    _initialY = transform().position().y;
}

StackDelegate* StackNode::stackDelegate() const {
    // Null before initialize, so callers check the result.
    return dynamic_cast<StackDelegate*>(_delegate.get());
}

void StackNode::initialize(StackDelegate& stackDelegate, std::shared_ptr<StackSystemSO> stackSystemSO,
                           std::shared_ptr<EvolveGateSO> evolveGateSO, CollectableType collectableType) {
    // The reference is held as a component, so a delegate that is not one is refused before
    // anything is stored.
    auto* owner = dynamic_cast<platform::Component*>(&stackDelegate);
    if (!owner) throw std::logic_error("[StackNode::initialize] The stack delegate must be a component");
    _delegate = owner;
    _stackSystemSO = std::move(stackSystemSO);
    _evolveGateSO = std::move(evolveGateSO);
    // Must come last: building the item reads the evolve table and passes the settings on.
    initializeStackItem(collectableType);
}

void StackNode::initializeStackItem(CollectableType collectableType) {
    if (!_evolveGateSO) throw std::logic_error("[StackNode::initializeStackItem] No evolve table");
    // The highest index in the table: 4 entries give 3. An empty table gives -1.
    _maxEvolveNumber = static_cast<int>(_evolveGateSO->stackItemSOList.size()) - 1;
    auto [entry, level] = _evolveGateSO->bringStackItemSO(collectableType);
    StackItem& item = generateStackItem(entry->itemTemplate);
    _stackItem = &item;
    _evolveLevel = level;
    _stackItemCollider = item.sceneObject().getComponentInChildren<platform::Collider>();
}

// Makes the item as a child of the node but does not store it; both callers set _stackItem and
// _stackItemCollider themselves.
StackItem& StackNode::generateStackItem(const platform::TemplateRef& itemTemplate) {
    platform::SceneObject& object = platform::Instantiator::instantiate(itemTemplate, &transform());
    StackItem* item = object.getComponent<StackItem>();
    if (!item) {
        // Removed at once, so that the throw does not leave a useless child on the node.
        platform::Object::destroyImmediate(&object);
        throw std::logic_error("[StackNode::generateStackItem] The template " + itemTemplate.path +
                               " has no StackItem on its root");
    }
    item->initialize(_stackSystemSO);
    object.transform().setLocalPosition(glm::vec3(0.0f));
    return *item;
}

void StackNode::updateStackItem() {
    // At the top level this returns before the sound and the swap. With a maximum of 3, a node at
    // level 2 evolves to 3 and then stays there.
    if (static_cast<int>(_evolveLevel) >= _maxEvolveNumber) return;
    AudioPlayer::PlaySFXAt(AudioFX::Evolve, transform().position());
    _evolveLevel = static_cast<EvolveLevel>(static_cast<int>(_evolveLevel) + 1);
    // Destruction waits for the end of the frame, so the old item still exists while the new one
    // is created.
    if (StackItem* old = _stackItem.get()) platform::Object::destroy(&old->sceneObject());
    auto entry = _evolveGateSO->bringStackItemSOByIndex(static_cast<int>(_evolveLevel));
    StackItem& item = generateStackItem(entry->itemTemplate);
    _stackItem = &item;
    // Fetched again, or a later throw would switch the old item's collider.
    _stackItemCollider = item.sceneObject().getComponentInChildren<platform::Collider>();
    item.playGatePassAnimation(_stackSystemSO->gatePassScaleValue, _stackSystemSO->gatePassAnimationDuration,
                               {});
    platform::Log::info("[StackNode::updateStackItem] '" + name() + "' evolved to " +
                        platform::enumName(_evolveLevel));
}

// --- Pick-up pulse ------------------------------------------------------------------------------------

void StackNode::nodePickedAnimation() {
    // A second pulse would read the half-grown scale and raised height below as its resting values
    // and leave the node changed.
    if (_busy) {
        platform::Log::info("[StackNode::nodePickedAnimation] Entity: " + name());
        return;
    }
    _busy = true;
    const float duration = _stackSystemSO->addStackAnimationDuration;
    const float scale = _stackSystemSO->addStackScaleAnimation;
    // Covers the way out and back plus the slack: a duration of 0.1 s blocks new pulses for 0.216
    // s.
    platform::Tween::delayedCall(
        2.0f * duration + kBusySlack, [this] { _busy = false; }, *this)
        .realtime();

    platform::Transform& self = transform();
    const glm::vec3 s = self.localScale();
    // Widens x and z only: from (1, 1, 1) with a scale of 1.3 it goes to (1.3, 1, 1.3) and back.
    // The y target is a fixed 1, not a multiple of the resting y.
    platform::Tween::scale(self, glm::vec3(s.x * scale, 1.0f, s.z * scale), duration)
        .ease(platform::Ease::Linear)
        .loops(2, platform::LoopType::PingPong);
    // Only y: the stack system sets the node's x and z every frame meanwhile.
    const float y0 = self.position().y;
    platform::Tween::moveY(self, y0 + kHopHeight, duration)
        .from(y0)
        .ease(platform::Ease::Linear)
        .loops(2, platform::LoopType::PingPong);
}

// --- Throw --------------------------------------------------------------------------------------------

void StackNode::setItemLayer(int layer) {
    StackItem* item = _stackItem.get();
    if (!item) return;
    platform::SceneObject& object = item->sceneObject();
    object.setLayer(layer);
    // Reaches direct children only; deeper objects keep their layer.
    for (int i = 0; i < object.childCount(); ++i) object.childObject(i).setLayer(layer);
}

void StackNode::throwForward() {
    if (_inFlight) return;
    // Leaving STACK_ITEM marks the item as out of the row, which is what lets a later contact
    // count as a rejoin.
    setItemLayer(Layers::THROWN_STACK_ITEM());
    startTask(C_Throw());
}

platform::Task StackNode::C_Throw() {
    // Off during the flight, so the item cannot be touched until it has landed.
    if (platform::Collider* collider = _stackItemCollider.get()) collider->setEnabled(false);
    _inFlight = true;
    const float landingX = platform::Random::range(-_maxXRange, _maxXRange);
    platform::Transform& self = transform();
    // Covers the sideways distance in _duration: from x 1 to a landing at -2 in 0.5 s is -6 per
    // second.
    _velocityX = (landingX - self.position().x) / _duration;
    _currentVel = glm::vec3(_velocityX, _velocityY, _velocityZ);

    // Equality counts, so a node at its resting height enters the loop; the first frame below that
    // height ends it. A node that starts lower skips the flight and is placed at once.
    while (self.position().y >= _initialY) {
        const float dt = platform::Time::deltaTime();
        self.setPosition(self.position() + _currentVel * dt);
        _currentVel.y += _accelerator * dt;
        co_await platform::nextFrame();
    }

    _inFlight = false;
    // Frame steps overshoot the landing a little, so x and y are set exactly; z keeps the distance
    // actually flown.
    self.setPosition(glm::vec3(landingX, _initialY, self.position().z));
    if (platform::Collider* collider = _stackItemCollider.get()) collider->setEnabled(true);
}

// Only authored values are registered. Changing _duration after awake alters the sideways speed of
// the next throw, but not its upward and forward speeds.
GELATOWER_REFLECT(StackNode, platform::Component) {
    type.field("_value", &StackNode::_value, platform::Access::Private)
        .field("_duration", &StackNode::_duration, platform::Access::Private)
        .field("_forwardDistance", &StackNode::_forwardDistance, platform::Access::Private)
        .field("_accelerator", &StackNode::_accelerator, platform::Access::Private)
        .field("_maxXRange", &StackNode::_maxXRange, platform::Access::Private);
}
