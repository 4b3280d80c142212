#pragma once
// ChocolateComponent: the chocolate holder of the cone. It grows in on arrival and then plays its
// chocolate effect; without a grow-in (duration 0 or less) the effect does not play either.

#include "game/stack/BaseCornetComponent.h"
#include "platform/core/Ref.h"

namespace platform {
class ParticleSystem;
}

class ChocolateComponent : public BaseCornetComponent {
  public:
    void addComponentItem(platform::Transform& component) override;

  private:
    GELATOWER_REFLECTED(ChocolateComponent);

    platform::Ref<platform::ParticleSystem> _chocolateVFX;
};
