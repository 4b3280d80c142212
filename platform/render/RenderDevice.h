#pragma once
// RenderDevice: the interface the engine draws through, with the bookkeeping every back-end shares.
//
// Resources (meshes, textures, render textures) are created by the back-end and named by handles;
// materials are plain data kept here. A frame is one camera's pass over one target:
//
//     device.beginFrame(camera, light, settings);
//     device.submit(item) ...;          // 3D items, any order
//     device.submitOverlay(quad) ...;   // UI, drawn over the 3D scene in submission order
//     device.endFrame();                // sorts, batches and draws
//
// Several frames may be drawn before the window is swapped (a render texture camera, then the screen).
// Calling the frame operations out of order throws std::logic_error "[RenderDevice::operation] ...".
// A draw naming a destroyed mesh or material logs a warning and is left out. Draws whose bounding sphere
// lies outside the camera's view are culled, and a mesh may have lower-detail stand-ins for items that
// look small (setLods). The quality (RenderQuality, High unless set) says whether the light casts a
// shadow map; back-ends without pixels only keep it.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/CameraData.h"
#include "platform/render/DrawItem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/LightData.h"
#include "platform/render/MaterialData.h"
#include "platform/render/MeshData.h"
#include "platform/render/OverlayItem.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderHandle.h"
#include "platform/render/RenderSettingsData.h"
#include "platform/render/ResourcePool.h"
#include "platform/render/TextureData.h"

namespace platform {

struct RenderTextureDef {
    int width = 256;  // pixels
    int height = 256;

    // Throws std::logic_error "[RenderTextureDef::validate] ..." unless both sides are 1..8192.
    void validate() const;
};

// Counts of the last finished frame.
struct RenderStats {
    int submittedDraws = 0;  // DrawItems accepted by submit()
    int skippedDraws = 0;    // DrawItems left out for a destroyed mesh or material
    int culledDraws = 0;     // accepted DrawItems outside the camera's view
    int lowDetailDraws = 0;  // accepted DrawItems drawn with one of their mesh's lower-detail meshes
    // Groups of items of one mesh and one material. Neighbouring groups of one mesh and one draw state
    // (RenderDevice::drawState) share one instanced draw call (DrawQueue::Draw).
    int batches = 0;
    int overlayItems = 0;    // quads and texts
    int drawCalls = 0;       // GL draw calls of the camera's view, sky and overlay included (0 for the null device)
    long triangles = 0;  // triangles those draw calls drew, every instance counted (0 for the null device)
    int shadowDrawCalls = 0;  // GL draw calls into the shadow map (0 at Low quality and for the null device)
    long shadowTriangles = 0;  // triangles those drew
};

// A lower-detail stand-in: drawn instead of the full mesh when the item's bounding sphere covers less
// than `screenFraction` of the view height (its diameter / the view height at its depth).
struct LodLevel {
    Mesh mesh;
    float screenFraction = 0.1f;
};

class RenderDevice {
  public:
    static constexpr int kMaxLodLevels = 3;

    virtual ~RenderDevice() = default;

    // ---- Resources
    virtual Mesh createMesh(const MeshData& data) = 0;  // throws on inconsistent data (MeshData::validate)
    virtual void destroyMesh(Mesh mesh) = 0;            // a stale handle is ignored
    virtual bool hasMesh(Mesh mesh) const = 0;
    virtual Texture createTexture(const TextureData& data) = 0;  // throws on inconsistent data
    virtual void destroyTexture(Texture texture) = 0;
    virtual bool hasTexture(Texture texture) const = 0;
    virtual RenderTexture createRenderTexture(const RenderTextureDef& def) = 0;
    virtual void destroyRenderTexture(RenderTexture target) = 0;
    // Pixel size of a render texture, or of the screen for the empty handle; {0, 0} for a stale handle.
    virtual glm::ivec2 targetSize(RenderTexture target) const = 0;
    // Reads the colour of a target (the screen for the empty handle) as drawn so far. Read the screen
    // after endFrame() and before the window swaps. False, with a warning, when there are no pixels.
    virtual bool readPixels(RenderTexture target, PixelImage& out) = 0;

    Material createMaterial(const MaterialData& data);
    // Replaces a material's data, e.g. to scroll its texture offset. False, with a warning, when stale.
    bool setMaterial(Material material, const MaterialData& data);
    const MaterialData* material(Material material) const;  // nullptr when stale
    void destroyMaterial(Material material);
    size_t materialCount() const { return materials_.size(); }

    // Gives `mesh` its lower-detail meshes, largest screenFraction first (an empty span removes them).
    // More than kMaxLodLevels levels, or fractions not strictly decreasing, throw std::logic_error
    // "[RenderDevice::setLods] ...". A level whose mesh is destroyed is passed over.
    void setLods(Mesh mesh, std::span<const LodLevel> levels);

    // Takes effect at the next frame.
    void setQuality(RenderQuality quality) { quality_ = quality; }
    RenderQuality quality() const { return quality_; }

    // ---- Frames
    void beginFrame(const CameraData& camera, const LightData& light = {},
                    const RenderSettingsData& settings = {});
    void submit(const DrawItem& item);
    void submitOverlay(const OverlayQuad& quad);
    // A text as an overlay quad of its measured size; nothing when the font is missing or the text empty.
    void submitText(const OverlayText& text);
    void endFrame();

    bool inFrame() const { return inFrame_; }
    const RenderStats& stats() const { return stats_; }

  protected:
    struct Frame {
        const CameraData& camera;
        const LightData& light;
        const RenderSettingsData& settings;
        const DrawQueue& queue;
        std::span<const OverlayQuad> overlay;
    };

    // The local bounding sphere of a live mesh (centre xyz, radius w), or nullptr when stale.
    virtual const glm::vec4* meshBounds(Mesh mesh) const = 0;
    // Draws one finished frame; adds its draw calls to `stats`.
    virtual void render(const Frame& frame, RenderStats& stats) = 0;
    // A texture holding `text` rasterised at `size`, and its pixel size. Back-ends without pixels return
    // the empty texture and only the size.
    virtual Texture textTexture(const Font& font, std::string_view text, int size, glm::ivec2& pixelSize) = 0;

    ResourcePool<Material, MaterialData> materials_;

  private:
    // What a back-end sets between draw calls for a material: its texture, whether it is lit and whether
    // it has a highlight. Materials equal in it draw together; their colour, texture offset and scale and
    // highlight strength and exponent are passed per instance.
    uint64_t drawState(const MaterialData& data) const;

    struct LodChain {
        Mesh owner;
        LodLevel levels[kMaxLodLevels];
        int count = 0;
    };

    void requireFrame(const char* operation, bool expected) const;
    Mesh chooseDetail(Mesh mesh, float screenFraction) const;

    bool inFrame_ = false;
    RenderQuality quality_ = RenderQuality::High;
    CameraData camera_;
    LightData light_;
    RenderSettingsData settings_;
    glm::vec4 frustum_[6];           // view planes of this frame, inside where dot(xyz, p) + w >= 0
    float screenFractionScale_ = 0;  // bounding radius / depth (or radius) to fraction of the view height
    std::vector<LodChain> lods_;     // by mesh slot
    DrawQueue queue_;
    std::vector<OverlayQuad> overlay_;
    RenderStats building_;
    RenderStats stats_;
};

}  // namespace platform
