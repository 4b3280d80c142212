/*
 * Exposes the capsule's fields to reflection and works out its world radius, length and axis.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(CapsuleCollider, Collider) {
    type.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::worldShape(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction);
    // The defaults at scale (2, 3, 1) give across = max(1, 2) = 2, r = 1 and h = max(6, 2) = 6.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::abs(radius) * across;
    const float h = std::max(std::abs(height) * s[axis], 2.0f * r);
    return {ColliderShape::Kind::Capsule, glm::vec3(r, h, static_cast<float>(axis))};
}

}  // namespace platform
