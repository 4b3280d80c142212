#pragma once
// RenderSystem: draws the scene through a RenderDevice once per frame, in the engine's render phase.
// Every enabled camera draws, in depth order; the overlay (UI) goes over the last camera that draws to
// the screen. Shapes, procedural textures and shared materials are created on the device once and reused,
// so steady frames allocate nothing. The patterned textures carry mipmaps (they cover the road and the
// cones far into the view). At Low quality every BlobShadow adds its soft disc to the scene; at High the
// device's shadow map does that work.

#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/EngineSystem.h"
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
    // Frees what the device holds for a renderer that is going away.
    void release(MeshRenderer& renderer);

  private:
    using MaterialKey =
        std::tuple<float, float, float, float, int, float, float, float, float, bool, bool, float, float, bool>;

    void submitScene();
    void submitBlobShadows();
    Mesh meshFor(MeshRenderer& renderer);
    Material materialFor(MeshRenderer& renderer);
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
};

}  // namespace platform
