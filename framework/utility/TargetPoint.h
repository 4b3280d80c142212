#pragma once
// TargetPoint: a marker of a place in a scene or template ("Morv.TargetPoint" in content). Its world
// position is its own transform's. _ancestor and _targetName let content say what the point belongs to
// and is called; _gizmoColor (default magenta), _gizmoRadius (default 1 world unit) and _showWireframe
// (default false) say how editors draw it, as a solid or wireframe sphere; play ignores them.

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Transform;
}

namespace Morv {

class TargetPoint : public platform::Component {
  public:
    glm::vec3 worldPosition() const;

    platform::Transform* ancestor() const;
    const std::string& targetName() const { return _targetName; }
    const glm::vec4& gizmoColor() const { return _gizmoColor; }
    float gizmoRadius() const { return _gizmoRadius; }
    bool showWireframe() const { return _showWireframe; }

  private:
    GELATOWER_REFLECTED(TargetPoint)

    platform::Ref<platform::Transform> _ancestor;
    std::string _targetName;
    glm::vec4 _gizmoColor{1.0f, 0.0f, 1.0f, 1.0f};
    float _gizmoRadius = 1.0f;
    bool _showWireframe = false;
};

}  // namespace Morv
