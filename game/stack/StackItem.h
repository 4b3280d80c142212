#pragma once
// StackItem: the dessert a stack node carries as its child. It decides whether machine toppings reach it
// (hasComponent) and plays the scale pulses that acknowledge a topping or an evolve step.
//
// Pulse: from the item's resting local scale s to s * k over d seconds, linear, and back over d seconds;
// then onComplete, when given. A pulse that starts while another runs takes over from it at the same
// resting scale, so overlapping pulses never leave the item grown.

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "game/shared/ItemComponentType.h"
#include "game/stack/StackSystemSO.h"
#include "platform/animation/AnimationHandle.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

struct ItemData;

class StackItem : public platform::Component {
  public:
    // Stores the stack settings; the node calls it right after it creates the item.
    virtual void initialize(std::shared_ptr<StackSystemSO> stackSystemSO);
    // A machine's topping. Nothing here; the cone takes toppings.
    virtual void addComponent(ItemComponentType componentType, const ItemData& itemData);
    // The pulse with a machine's values (k times, d seconds each way).
    virtual void playMachinePassAnimation(float machinePassScaleValue, float machinePassAnimationDuration,
                                          std::function<void()> onComplete);
    // The pulse with a gate's values, played right after an evolve step.
    virtual void playGatePassAnimation(float gatePassScaleValue, float gatePassAnimationDuration,
                                       std::function<void()> onComplete);

    // Whether machine toppings are passed on to this item.
    bool hasComponent() const { return _hasComponent; }
    bool pulsing() const;

  protected:
    void pulse(float scaleValue, float duration, std::function<void()> onComplete);
    // The settings given to initialize; throws std::logic_error before it.
    StackSystemSO& stackSystemSO() const;

    bool _hasComponent = false;
    std::shared_ptr<StackSystemSO> _stackSystemSO;

  private:
    GELATOWER_REFLECTED(StackItem);

    platform::AnimationHandle _pulse;
    glm::vec3 _restScale{1.0f};
};
