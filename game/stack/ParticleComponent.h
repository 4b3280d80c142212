#pragma once
// ParticleComponent: a topping holder of the cone that grows in on arrival.

#include "game/stack/BaseCornetComponent.h"

class ParticleComponent : public BaseCornetComponent {
  public:
    void addComponentItem(platform::Transform& component) override;
};
