#pragma once
// BaseCornetComponent: the holder of one topping on the cone. A topping that arrives becomes the holder's
// child at local zero, identity rotation and unit scale (replacing one held before); the holder's own
// placement and scale, authored on the cone, decide where and how big it shows.
//
// Every holder class grows in on arrival: with _animationDuration above 0 (seconds, default 1) its local
// scale goes from zero to (v, v, v), v being its scale's x before the topping came, with the animation
// system's default ease. With 0 or less the topping shows at once at the holder's authored scale.

#include "game/shared/ItemComponentType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Transform;
}

class BaseCornetComponent : public platform::Component {
  public:
    // Holds `component` (see above).
    virtual void addComponentItem(platform::Transform& component);
    // Drops the held topping: clears collected and destroys the topping's scene object.
    void destroyItem();

    ItemComponentType type() const { return _type; }
    bool collected() const { return _collected; }
    platform::Transform* componentItem() const { return _componentItem.get(); }

  protected:
    // The grow-in, when _animationDuration is above 0; returns whether it started.
    bool growIn();

    ItemComponentType _type = ItemComponentType::Particle;
    float _animationDuration = 1.0f;

  private:
    GELATOWER_REFLECTED(BaseCornetComponent);

    platform::Ref<platform::Transform> _componentItem;
    bool _collected = false;
};
