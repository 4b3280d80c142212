#pragma once
// CreamComponent: a topping holder of the cone that grows in on arrival.

#include "game/stack/BaseCornetComponent.h"

class CreamComponent : public BaseCornetComponent {
  public:
    void addComponentItem(platform::Transform& component) override;
};
