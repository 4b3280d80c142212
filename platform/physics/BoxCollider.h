#pragma once
// BoxCollider: an oriented box of `size` local units (default 1 x 1 x 1) around `center`.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    // Full edge lengths in local units. Default (1, 1, 1).
    glm::vec3 size{1.0f};

    ColliderShape worldShape(const glm::vec3& scale) const override;
};

}  // namespace platform
