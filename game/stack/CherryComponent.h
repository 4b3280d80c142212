#pragma once
// CherryComponent: a topping holder of the cone that grows in on arrival.

#include "game/stack/BaseCornetComponent.h"

class CherryComponent : public BaseCornetComponent {
  public:
    void addComponentItem(platform::Transform& component) override;
};
