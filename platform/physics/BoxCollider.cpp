/*
 * Turns the box's full edges into world half extents: size 2 at scale -3 gives 3.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(BoxCollider, Collider) {
    type.field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::worldShape(const glm::vec3& scale) const {
    return {ColliderShape::Kind::Box, glm::abs(size * scale) * 0.5f};
}

}  // namespace platform
