/*
 * Tracks enabled renderers for the render system to walk each frame, and supplies the geometry
 * behind the primitive shapes. Nothing here touches the device directly: a new custom mesh is only
 * flagged for upload, and destruction asks the current RenderSystem to free what it made for the
 * renderer.
 */
#include "platform/graphics/MeshRenderer.h"

#include <algorithm>

#include "platform/graphics/RenderSystem.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/Primitives.h"

namespace platform {

GELATOWER_REFLECT(MeshRenderer, Component) {
    type.field("shape", &MeshRenderer::shape)
        .field("color", &MeshRenderer::color)
        .field("texture", &MeshRenderer::texture)
        .field("textureOffset", &MeshRenderer::textureOffset)
        .field("textureScale", &MeshRenderer::textureScale)
        .field("lit", &MeshRenderer::lit)
        .field("transparent", &MeshRenderer::transparent)
        .field("sharedMaterial", &MeshRenderer::sharedMaterial)
        .field("blendWeight", &MeshRenderer::blendWeight);
}

namespace {
std::vector<MeshRenderer*>& registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

MeshData primitiveMeshData(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return Primitives::box();
        case PrimitiveShape::Sphere:
            return Primitives::sphere();
        case PrimitiveShape::Cylinder:
            return Primitives::cylinder();
        case PrimitiveShape::Cone:
            return Primitives::cone();
        case PrimitiveShape::Capsule:
            return Primitives::capsule();
        case PrimitiveShape::Torus:
            return Primitives::torus();
        case PrimitiveShape::Plane:
            return Primitives::plane();
        case PrimitiveShape::Custom:
            break;
    }
    // Reached by Custom and by a value outside the enum, so the caller gets a drawable mesh in
    // either case.
    return Primitives::box();
}

void MeshRenderer::setCustomMesh(std::shared_ptr<const MeshData> data) {
    custom_ = std::move(data);
    shape = PrimitiveShape::Custom;
    // RenderSystem::meshFor clears this flag once it has replaced the old device mesh, so calling
    // this twice before a draw uploads only the second mesh.
    uploadPending_ = true;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return registry();
}

void MeshRenderer::onEnable() {
    registry().push_back(this);
}
void MeshRenderer::onDisable() {
    // Erasing keeps the order of the remaining renderers.
    std::erase(registry(), this);
}

void MeshRenderer::onDestroy() {
    if (RenderSystem* system = RenderSystem::current()) system->release(*this);
}

}  // namespace platform
