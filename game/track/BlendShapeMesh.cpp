/*
 * Builds a second, scaled shape for a primitive mesh once in awake, then copies the animated
 * weight to the renderer every frame in lateUpdate. Both steps share the two component references
 * found in awake, and without a renderer or a skinned mesh the copying is skipped.
 */
#include "game/track/BlendShapeMesh.h"

#include <memory>

#include "platform/animator/SkinnedMeshRenderer.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/MeshData.h"

void BlendShapeMesh::awake() {
    platform::MeshRenderer* renderer = sceneObject().getComponent<platform::MeshRenderer>();
    _renderer = renderer;
    _skinnedMesh = sceneObject().getComponent<platform::SkinnedMeshRenderer>();
    // Reading weight 0 later needs at least one blend shape; a higher count is kept.
    if (platform::SkinnedMeshRenderer* skinned = _skinnedMesh.get())
        if (skinned->blendShapeCount() < 1) skinned->setBlendShapeCount(1);
    // A renderer that already has a custom mesh keeps it, without a morph shape from here.
    if (!renderer || renderer->shape == platform::PrimitiveShape::Custom) return;
    auto data = std::make_shared<platform::MeshData>(platform::primitiveMeshData(renderer->shape));
    data->morphPositions.reserve(data->positions.size());
    data->morphNormals.reserve(data->normals.size());
    // A flat axis (scale 0) would leave the normals undefined.
    const glm::vec3 scale = glm::max(_morphScale, glm::vec3(1e-3f));
    for (const glm::vec3& p : data->positions)
        data->morphPositions.push_back(_morphPivot + (p - _morphPivot) * scale);
    // A normal follows a scaled surface by the inverse scale.
    for (const glm::vec3& n : data->normals) data->morphNormals.push_back(glm::normalize(n / scale));
    renderer->setCustomMesh(std::move(data));
}

void BlendShapeMesh::lateUpdate() {
    platform::MeshRenderer* renderer = _renderer.get();
    platform::SkinnedMeshRenderer* skinned = _skinnedMesh.get();
    if (renderer && skinned) renderer->blendWeight = skinned->blendShapeWeight(0);
}

GELATOWER_REFLECT(BlendShapeMesh, platform::Component) {
    type.field("_morphScale", &BlendShapeMesh::_morphScale, platform::Access::Private)
        .field("_morphPivot", &BlendShapeMesh::_morphPivot, platform::Access::Private);
}
