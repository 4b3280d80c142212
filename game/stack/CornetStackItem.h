#pragma once
// CornetStackItem: the cone, the only item that takes toppings. Cream can be added once, at any time;
// every other topping only once cream is on, and each only once. Every topping but chocolate pulses the
// cone with the machine values of the stack settings. A topping taken logs "[CornetStackItem::addComponent]
// <kind> on '<node>'" (the item's parent, the node).
//
// The holders are authored in _components; when the item is enabled they are keyed by their type (a
// later holder of the same type replaces an earlier one). Asking for a type without a holder throws
// std::out_of_range "[CornetStackItem::bringComponent] Type:{0} is not found in dictionary!".

#include <map>
#include <vector>

#include "game/stack/BaseCornetComponent.h"
#include "game/stack/StackItem.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

class CornetStackItem : public StackItem {
  public:
    // Puts a copy of itemData.stackItem on the holder of componentType when isAvailable says so.
    void addComponent(ItemComponentType componentType, const ItemData& itemData) override;

    // The holder of `type`.
    BaseCornetComponent& bringComponent(ItemComponentType type) const;

    void onEnable() override;

  private:
    GELATOWER_REFLECTED(CornetStackItem);

    bool isAvailable(ItemComponentType type) const;

    // The cone's mesh object and the holders' parent; no behaviour uses them.
    platform::Ref<platform::Transform> _cornet;
    platform::Ref<platform::Transform> _componentParent;
    std::vector<platform::Ref<BaseCornetComponent>> _components;
    std::map<ItemComponentType, platform::Ref<BaseCornetComponent>> _cached;
};
