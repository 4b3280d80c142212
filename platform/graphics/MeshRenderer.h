#pragma once
// MeshRenderer: draws a primitive shape (or a mesh built in code, such as a road ribbon) with a simple
// material at its object's world placement. Scale the object to size the shape.
//
// The renderer holds only what content authors: the fields below and, for a custom mesh, the mesh data
// with a version that counts its replacements. What the GPU holds for it (the uploaded mesh, a material of
// its own) belongs to the RenderSystem, which finds it by the renderer's handle and frees it once the
// renderer is gone.
//
// Materials are shared by value: renderers with equal material fields share one device material, so
// repeated props draw instanced. A renderer whose material fields change after its first draw (a scrolling
// conveyor band, a fading colour) moves to a material of its own, which it then updates in place; set
// `sharedMaterial` to false to start that way.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflection/EnumNames.h"
#include "platform/render/MeshData.h"

namespace platform {

enum class PrimitiveShape { Box, Sphere, Cylinder, Cone, Capsule, Torus, Plane, Custom };
enum class SurfaceTexture { None, Stripes, Checks };
GELATOWER_ENUM_NAMES(PrimitiveShape, {PrimitiveShape::Box, "Box"}, {PrimitiveShape::Sphere, "Sphere"},
                     {PrimitiveShape::Cylinder, "Cylinder"}, {PrimitiveShape::Cone, "Cone"},
                     {PrimitiveShape::Capsule, "Capsule"}, {PrimitiveShape::Torus, "Torus"},
                     {PrimitiveShape::Plane, "Plane"}, {PrimitiveShape::Custom, "Custom"})
GELATOWER_ENUM_NAMES(SurfaceTexture, {SurfaceTexture::None, "None"}, {SurfaceTexture::Stripes, "Stripes"},
                     {SurfaceTexture::Checks, "Checks"})

// The mesh a primitive shape draws with (a box for Custom), in the shape's local units.
MeshData primitiveMeshData(PrimitiveShape shape);

// A stand-in of fewer triangles for a curved primitive shape, drawn while the shape's bounding sphere
// covers less than `screenFraction` of the view height (RenderDevice::setLods).
struct PrimitiveLod {
    MeshData data;
    float screenFraction = 0.0f;
};

// The stand-ins of a shape, largest screen fraction first; none for boxes, planes and custom meshes. Each
// keeps the shape's size, so only the facets change: at their fractions the silhouette moves by less than a
// pixel on a 1280-pixel-high view.
std::vector<PrimitiveLod> primitiveLods(PrimitiveShape shape);

class MeshRenderer : public Component {
  public:
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec4 color{1.0f};
    SurfaceTexture texture = SurfaceTexture::None;
    glm::vec2 textureOffset{0.0f};  // uv offset; scroll it to move the pattern
    glm::vec2 textureScale{1.0f};
    bool lit = true;
    bool transparent = false;
    bool sharedMaterial = true;
    float specular = 0.0f;    // 0..1: strength of the light's highlight, for metal and glaze (0: matt)
    float shininess = 32.0f;  // highlight exponent: larger is a smaller, sharper highlight
    bool receiveShadows = true;  // false: the shadow map never darkens it (it still casts)
    float blendWeight = 0.0f;  // 0..100, for custom meshes that carry a second shape

    // Uses `data` as the shape (shape becomes Custom) and counts a new mesh version. The mesh is uploaded
    // at the next draw.
    void setCustomMesh(std::shared_ptr<const MeshData> data);
    const std::shared_ptr<const MeshData>& customMesh() const { return custom_; }
    // How many times setCustomMesh was called: 0 until the first, so an uploaded copy of another version
    // is out of date.
    uint32_t meshVersion() const { return meshVersion_; }

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& all();

    void onEnable() override;
    void onDisable() override;

  private:
    template <typename>
    friend class EnabledList;
    int enabledIndex_ = -1;  // place in all(), -1 when not enabled
    std::shared_ptr<const MeshData> custom_;
    uint32_t meshVersion_ = 0;
};

}  // namespace platform
