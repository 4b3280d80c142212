#pragma once
// CollisionListener: the contact relay. Put it on the object that carries a collider; each contact the
// engine reports there goes out as an event propagated from this object (its own listener first, then up
// the parent chain), so the track object or stack node above the collider hears it:
//
//   a collision starts / ends       ON_COLLISION_ENTER / ON_COLLISION_EXIT   the collision record
//   a collider enters / leaves      ON_TRIGGER_ENTER / ON_TRIGGER_EXIT       the other collider
//
// Payload pointers are valid during the delivery only.

#include "platform/core/Component.h"

class CollisionListener : public platform::Component {
  public:
    void onCollisionEnter(const platform::Collision& collision) override;
    void onCollisionExit(const platform::Collision& collision) override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
};
