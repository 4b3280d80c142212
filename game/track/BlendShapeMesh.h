#pragma once
// BlendShapeMesh: gives the primitive of the MeshRenderer on its object a blend shape and shows the
// weight of blend shape 0 of the SkinnedMeshRenderer on the same object (the weight animations write).
//
// When created, the renderer's authored shape (a cone, a cylinder, ...) becomes a custom mesh with a
// second shape: every vertex moved away from _morphPivot by _morphScale (local units of the shape), the
// normals following. A nozzle with _morphPivot at its top and _morphScale (0.8, 1.6, 0.8) stretches down
// and narrows as the weight goes from 0 to 100. The skinned mesh is told it has one blend shape. Each
// frame (lateUpdate, after the animations) the renderer's blend weight becomes the skinned mesh's weight.

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace platform

class BlendShapeMesh : public platform::Component {
  public:
    void awake() override;
    void lateUpdate() override;

  private:
    GELATOWER_REFLECTED(BlendShapeMesh);

    glm::vec3 _morphScale{1.0f};  // per axis, the second shape's size over the first's
    glm::vec3 _morphPivot{0.0f};  // the point of the shape that stays in place
    platform::Ref<platform::MeshRenderer> _renderer;
    platform::Ref<platform::SkinnedMeshRenderer> _skinnedMesh;
};
