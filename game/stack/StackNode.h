#pragma once
// StackNode: one cone of the row. It carries one stack item as its child, knows the item's evolve level,
// plays the pick-up pulse when it joins the row and flies forward in an arc when the row is cut in front
// of it. The stack system creates it from the node template and positions it while it is in the row.
//
// Pick-up pulse (nodePickedAnimation), d = addStackAnimationDuration, k = addStackScaleAnimation:
//   local scale s to (s.x * k, 1, s.z * k) and back, d seconds each way, linear; at the same time a hop of
//   the world y from y0 to y0 + 1.5 and back. The node is busy for 2d + 0.016 s of real time; a request
//   while busy logs "[StackNode::nodePickedAnimation] Entity: <name>" and is refused.
// Throw (throwForward): the item moves to layer THROWN_STACK_ITEM and its collider is off while the node
//   flies; the landing x is drawn from [-_maxXRange, _maxXRange]. Each frame the node moves by its
//   velocity and gravity (_accelerator) bends the arc; once below the height it had on its first update
//   it lands there, at the drawn x, and its collider is on again. With the defaults the arc is about
//   0.3 s and 20 units long along +z and rises about 0.1 units.
// Evolving (updateStackItem) swaps the item for the next entry of the evolve table, toppings and all,
//   pulses the new item and logs "[StackNode::updateStackItem] '<name>' evolved to <level>"; at the last
//   entry it does nothing.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "game/shared/CollectableType.h"
#include "game/shared/EvolveLevel.h"
#include "game/stack/IStackNode.h"
#include "game/stack/StackDelegate.h"
#include "game/stack/StackItem.h"
#include "game/stack/StackSystemSO.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/reflection/Reflected.h"

class EvolveGateSO;
namespace platform {
class Collider;
struct TemplateRef;
}  // namespace platform

class StackNode : public platform::Component, public IStackNode {
  public:
    // IStackNode.
    void updateStackValue(int value) override { _value = value; }
    void throwForward() override;
    void destroy() override;
    int value() const override { return _value; }
    void setValue(int value) override { _value = value; }
    glm::vec3 position() const override;
    void setPosition(const glm::vec3& position) override;
    glm::vec3 localPosition() const override;
    void setLocalPosition(const glm::vec3& position) override;
    const std::string& name() const override;
    void setName(std::string name) override;

    // Stores the owner and the two assets, then creates the first item. The delegate must be a component
    // (the stack system); it is held by handle. The evolve table's std::out_of_range for a type without
    // an entry propagates, and the node is left without an item.
    virtual void initialize(StackDelegate& stackDelegate, std::shared_ptr<StackSystemSO> stackSystemSO,
                            std::shared_ptr<EvolveGateSO> evolveGateSO, CollectableType collectableType);
    // The item of collectableType's entry, at that entry's level.
    virtual void initializeStackItem(CollectableType collectableType);
    // One evolve level up (see above).
    virtual void updateStackItem();
    // The pick-up pulse (see above).
    virtual void nodePickedAnimation();

    bool busy() const { return _busy; }
    bool inFlight() const { return _inFlight; }
    EvolveLevel evolveLevel() const { return _evolveLevel; }
    StackItem* stackItem() const { return _stackItem.get(); }
    // The stack system that owns the node, or nullptr once it is gone (or before initialize).
    StackDelegate* stackDelegate() const;

    void awake() override;
    void start() override;

  protected:
    // Puts the item's scene object and its direct children on `layer`.
    void setItemLayer(int layer);

    int _value = 0;
    platform::Ref<StackItem> _stackItem;
    EvolveLevel _evolveLevel = EvolveLevel::Initial;
    platform::Ref<platform::Component> _delegate;  // the StackDelegate
    std::shared_ptr<StackSystemSO> _stackSystemSO;
    std::shared_ptr<EvolveGateSO> _evolveGateSO;
    platform::Ref<platform::Collider> _stackItemCollider;
    int _maxEvolveNumber = 0;
    float _initialY = 0.0f;
    bool _busy = false;
    // Throw settings: seconds of flight, units along +z, vertical acceleration (units/s^2, negative is
    // down) and the half width of the landing range in world x.
    float _duration = 0.3f;
    float _forwardDistance = 20.0f;
    float _accelerator = -9.18f;
    float _maxXRange = 3.5f;
    float _velocityX = 0.0f;
    float _velocityY = 0.0f;  // _accelerator * (_duration * -0.5), set when created
    float _velocityZ = 0.0f;  // _forwardDistance / _duration, set when created
    glm::vec3 _currentVel{0.0f};
    bool _inFlight = false;

  private:
    GELATOWER_REFLECTED(StackNode);

    StackItem& generateStackItem(const platform::TemplateRef& itemTemplate);
    platform::Task C_Throw();
};
