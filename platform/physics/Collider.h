#pragma once
// Collider: base of BoxCollider, SphereCollider and CapsuleCollider.
//
// A collider takes part in contact detection while it is enabled on an object that is active in the
// hierarchy and a PhysicsSystem runs. Every fixed step it follows its transform's world position, rotation
// and scale; `center` is an offset in the object's local space. Its layer is its scene object's layer;
// a changed layer, trigger flag or size takes effect at the next fixed step.
// A disabled or destroyed collider stops reporting at once and sends no exit for the contacts it had.

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class PhysicsSystem;
class Rigidbody;

// The shape a collider has in the world, in world units, after its transform's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    // Box: half extents. Sphere: x = radius. Capsule: x = radius, y = total height (ends included),
    // z = axis (0 x, 1 y, 2 z).
    glm::vec3 dims{0.0f};
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
  public:
    // Offset of the shape's centre from the object's origin, in local units. Default (0, 0, 0).
    glm::vec3 center{0.0f};
    // A trigger reports onTriggerEnter/Exit instead of onCollisionEnter/Exit. Default false.
    bool isTrigger = false;

    // The rigid body on this collider's object or its nearest ancestor with one, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // The collider's shape for a world scale of `scale` (the transform's lossy scale).
    virtual ColliderShape worldShape(const glm::vec3& scale) const = 0;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsSystem;
    // Slot in the running PhysicsSystem's table, or -1 while the collider is not registered.
    int slot_ = -1;
};

}  // namespace platform
