#pragma once
// SphereCollider: a sphere of `radius` local units (default 0.5) around `center`. A non-uniform scale
// scales the radius by its largest axis, so the sphere always encloses the scaled shape.

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

    ColliderShape worldShape(const glm::vec3& scale) const override;
};

}  // namespace platform
