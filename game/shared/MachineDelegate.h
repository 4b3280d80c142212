#pragma once
// MachineDelegate: offered a topping by a machine, on every reported contact. Implemented by the stack
// node, whose item decides whether it takes the topping.

#include "game/shared/ItemComponentType.h"
#include "game/shared/ItemData.h"

class MachineDelegate {
  public:
    virtual ~MachineDelegate() = default;
    virtual void onInteractWithNode(ItemComponentType componentType, const ItemData& itemData) = 0;
};
