#pragma once
// RenderSystem: draws the scene through a RenderDevice once per frame, in the engine's render phase.
// Every enabled camera draws, in depth order; the overlay (UI) goes over the last camera that draws to
// the screen. Shapes, procedural textures and shared materials are created on the device once and reused,
// so steady frames allocate nothing. The patterned textures carry mipmaps (they cover the road and the
// cones far into the view). At Low quality every BlobShadow adds its soft disc to the scene; at High the
// device's shadow map does that work.
//
// The system owns what the GPU holds for each MeshRenderer (its uploaded custom mesh and the version
// uploaded, a material of its own, the shared material it drew with last), found by the renderer's handle.
// A renderer's resources are freed in the first frame after it is destroyed; a renderer made later in the
// same object slot starts afresh.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderDevice.h"

namespace platform {

class Camera;
class MeshRenderer;

class RenderSystem : public EngineSystem {
  public:
    explicit RenderSystem(RenderDevice& device);
    ~RenderSystem() override;

    // Made, it attaches itself to the running engine (Engine::running<RenderSystem>() finds it), and
    // detaches when it goes.
    RenderDevice& device() { return device_; }
    // Called with the device inside the last screen frame, after the 3D items, to submit overlay items.
    std::function<void(RenderDevice&)> overlay;

    void render() override;

  private:
    // What the device holds for one renderer.
    struct RendererState {
        Ref<MeshRenderer> renderer;  // empty for a slot no renderer has drawn from
        Mesh uploaded{};             // the custom mesh on the device
        uint32_t uploadedVersion = 0;
        Material own{};         // when not sharing
        Material lastShared{};  // the shared material of the last draw
        bool animated = false;  // its shared material changed after the first draw: it uses `own`
        bool listed = false;    // in holders_
    };

    using MaterialKey =
        std::tuple<float, float, float, float, int, float, float, float, float, bool, bool, float, float, bool>;

    RendererState& stateOf(MeshRenderer& renderer);
    // Frees what the state holds on the device and empties it.
    void release(RendererState& state);
    // Lists the state in holders_, once: it holds a resource now.
    void hold(RendererState& state);
    // Frees the resources of renderers that are gone.
    void sweepHolders();
    void submitScene();
    void submitBlobShadows();
    Mesh meshFor(MeshRenderer& renderer, RendererState& state);
    Material materialFor(MeshRenderer& renderer, RendererState& state);
    Material sharedMaterial(const MaterialData& data, int textureKind);
    Texture textureFor(int kind);

    RenderDevice& device_;
    std::array<Mesh, 8> shapes_{};
    std::array<Texture, 3> textures_{};
    Mesh particleMesh_{};
    Mesh blobMesh_{};
    Texture blobTexture_{};
    std::map<MaterialKey, Material> materials_;
    std::vector<Camera*> cameras_;  // reused every frame
    // By the renderer's object slot (its id's index): grows with the highest slot drawn, then stays.
    std::vector<RendererState> renderers_;
    std::vector<uint32_t> holders_;  // slots whose state holds an uploaded mesh or an own material
};

}  // namespace platform
