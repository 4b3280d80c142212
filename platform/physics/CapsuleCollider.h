#pragma once
// CapsuleCollider: a capsule along a local axis around `center`. `height` is the full length including
// both hemispherical ends (default 2) and `radius` the radius (default 0.5); a height below twice the
// radius gives a sphere. The radius scales by the larger of the two other axes' scale, the height by the
// axis's own scale.

#include "platform/physics/Collider.h"
#include "platform/reflection/EnumNames.h"

namespace platform {

class CapsuleCollider : public Collider {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;

    ColliderShape worldShape(const glm::vec3& scale) const override;
};

GELATOWER_ENUM_NAMES(CapsuleCollider::Axis, {CapsuleCollider::Axis::X, "X"}, {CapsuleCollider::Axis::Y, "Y"},
                     {CapsuleCollider::Axis::Z, "Z"})

}  // namespace platform
