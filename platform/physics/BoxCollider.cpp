#include "platform/physics/BoxCollider.h"

namespace platform {

ColliderShape BoxCollider::worldShape(const glm::vec3& scale) const {
    return {ColliderShape::Kind::Box, glm::abs(size * scale) * 0.5f};
}

}  // namespace platform
