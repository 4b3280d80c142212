/*
 * Holds the stack settings for an item and plays its scale pulses. The machine and gate animations
 * both end in one pulse routine, which keeps the running animation's handle and the resting scale
 * between calls. Reading the settings before initialize throws.
 */
#include "game/stack/StackItem.h"

#include <stdexcept>

#include "platform/animation/Tween.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void StackItem::initialize(std::shared_ptr<StackSystemSO> stackSystemSO) {
    _stackSystemSO = std::move(stackSystemSO);
}

void StackItem::addComponent(ItemComponentType, const ItemData&) {}

void StackItem::playMachinePassAnimation(float machinePassScaleValue, float machinePassAnimationDuration,
                                         std::function<void()> onComplete) {
    pulse(machinePassScaleValue, machinePassAnimationDuration, std::move(onComplete));
}

void StackItem::playGatePassAnimation(float gatePassScaleValue, float gatePassAnimationDuration,
                                      std::function<void()> onComplete) {
    pulse(gatePassScaleValue, gatePassAnimationDuration, std::move(onComplete));
}

bool StackItem::pulsing() const {
    return platform::Tween::isRunning(_pulse);
}

void StackItem::pulse(float scaleValue, float duration, std::function<void()> onComplete) {
    platform::Transform& self = transform();
    // The resting scale is restored before it is sampled again. With a rest of 1 interrupted at
    // 1.1, sampling directly would make 1.1 the new rest and the item would stay bigger after each
    // overlap.
    if (pulsing()) {
        platform::Tween::stop(_pulse);
        self.setLocalScale(_restScale);
    }
    _restScale = self.localScale();
    // Two ping-pong loops are one trip out and one back, so the whole pulse lasts twice the
    // duration.
    auto animation = platform::Tween::scale(self, _restScale * scaleValue, duration)
                         .ease(platform::Ease::Linear)
                         .loops(2, platform::LoopType::PingPong);
    // Callers pass an empty function when nothing should follow the pulse.
    if (onComplete) animation.onComplete(std::move(onComplete));
    _pulse = animation;
}

StackSystemSO& StackItem::stackSystemSO() const {
    if (!_stackSystemSO)
        throw std::logic_error("[StackItem] The stack settings are not set: call initialize first");
    return *_stackSystemSO;
}

GELATOWER_REFLECT(StackItem, platform::Component) {
    type.field("_hasComponent", &StackItem::_hasComponent, platform::Access::Private);
}
