#include "platform/graphics/MeshRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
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
        .field("specular", &MeshRenderer::specular)
        .field("shininess", &MeshRenderer::shininess)
        .field("receiveShadows", &MeshRenderer::receiveShadows)
        .field("blendWeight", &MeshRenderer::blendWeight);
}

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
        // Custom leaves the switch and gets the box below, so a caller receives a drawable mesh
        // for this value too.
        case PrimitiveShape::Custom:
            break;
    }
    return Primitives::box();
}

// Each call builds the meshes anew, which suits a one-time upload: RenderSystem asks only when it
// creates the shape's mesh on the device.
std::vector<PrimitiveLod> primitiveLods(PrimitiveShape shape) {
    // Drawn below these fractions of the view height. A circle of r pixels drawn with n segments strays
    // r * (1 - cos(pi / n)) pixels from the true outline: at 0.06 of 1280 pixels (r = 38) 16 segments
    // stray 0.7 pixels, at 0.025 (r = 16) 10 segments 0.8 pixels.
    constexpr float kMiddle = 0.06f, kLow = 0.025f;
    std::vector<PrimitiveLod> lods;
    switch (shape) {
        case PrimitiveShape::Sphere:
            lods.push_back({Primitives::sphere({.segments = 16, .rings = 10}), kMiddle});
            lods.push_back({Primitives::sphere({.segments = 10, .rings = 6}), kLow});
            break;
        case PrimitiveShape::Cylinder:
            lods.push_back({Primitives::cylinder({.segments = 16}), kMiddle});
            lods.push_back({Primitives::cylinder({.segments = 10}), kLow});
            break;
        case PrimitiveShape::Cone:
            lods.push_back({Primitives::cone({.segments = 16}), kMiddle});
            lods.push_back({Primitives::cone({.segments = 10}), kLow});
            break;
        case PrimitiveShape::Capsule:
            lods.push_back({Primitives::capsule({.segments = 16, .rings = 4}), kMiddle});
            lods.push_back({Primitives::capsule({.segments = 10, .rings = 2}), kLow});
            break;
        // The ring forms the torus's outer outline, so it gets more segments than the tube: 20
        // segments at r = 38 and 12 at r = 16 both stray about 0.5 pixels.
        case PrimitiveShape::Torus:
            lods.push_back({Primitives::torus({.ringSegments = 20, .tubeSegments = 8}), kMiddle});
            lods.push_back({Primitives::torus({.ringSegments = 12, .tubeSegments = 6}), kLow});
            break;
        // Flat faces gain nothing from fewer segments, and a custom mesh has no shape parameters
        // to rebuild it from.
        case PrimitiveShape::Box:
        case PrimitiveShape::Plane:
        case PrimitiveShape::Custom:
            break;
    }
    return lods;
}

void MeshRenderer::setCustomMesh(std::shared_ptr<const MeshData> data) {
    custom_ = std::move(data);
    shape = PrimitiveShape::Custom;
    // Counted even when the same pointer is passed again, so mesh data that was changed in place
    // is uploaded again after another call.
    ++meshVersion_;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return Engine::enabledMembers<MeshRenderer>();
}

void MeshRenderer::onEnable() {
    Engine::current().enabled<MeshRenderer>().add(*this);
}
void MeshRenderer::onDisable() {
    Engine::current().enabled<MeshRenderer>().remove(*this);
}

}  // namespace platform
