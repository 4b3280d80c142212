#pragma once
// Evolve2StackItem: the item class of the dessert at evolve level 2. It has no topping logic of its
// own: whatever its template's hasComponent says, a topping that reaches it changes nothing.

#include "game/stack/StackItem.h"

class Evolve2StackItem : public StackItem {
  public:
    ~Evolve2StackItem() override;
};
