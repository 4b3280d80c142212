/*
 * Registers the marker's private fields for reflection and answers queries for its position and
 * its ancestor.
 */
#include "framework/utility/TargetPoint.h"

#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

// The strings are the names that content refers to, so renaming one here would cut off data
// authored under the old name.
GELATOWER_REFLECT(Morv::TargetPoint, platform::Component) {
    type.field("_ancestor", &TargetPoint::_ancestor, platform::Access::Private)
        .field("_targetName", &TargetPoint::_targetName, platform::Access::Private)
        .field("_gizmoColor", &TargetPoint::_gizmoColor, platform::Access::Private)
        .field("_gizmoRadius", &TargetPoint::_gizmoRadius, platform::Access::Private)
        .field("_showWireframe", &TargetPoint::_showWireframe, platform::Access::Private);
}

glm::vec3 TargetPoint::worldPosition() const {
    return transform().position();
}

platform::Transform* TargetPoint::ancestor() const {
    return _ancestor.get();
}

}  // namespace Morv
