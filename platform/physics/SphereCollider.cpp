/*
 * Reflects the radius and derives the world-space sphere from it.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(SphereCollider, Collider) {
    type.field("radius", &SphereCollider::radius);
}

// Signs are dropped: radius 0.5 under scale (1, -3, 2) gives 1.5.
ColliderShape SphereCollider::worldShape(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    return {ColliderShape::Kind::Sphere, glm::vec3(std::abs(radius) * std::max({s.x, s.y, s.z}), 0.0f, 0.0f)};
}

}  // namespace platform
