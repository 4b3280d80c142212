#pragma once
// NullRenderDevice: a RenderDevice that draws nothing. It keeps resource handles, sorts and batches like
// the GL device and counts what was submitted, for headless runs without a screenshot and for tests.
// Texts are measured, not drawn; a text measured once keeps its size while it is drawn (kept until
// kKeepMeasures frames pass without it), because the font library allocates at every measurement and a
// steady frame should allocate nothing.

#include <cstdint>
#include <map>
#include <string>

#include "platform/render/RenderDevice.h"

namespace platform {

class NullRenderDevice : public RenderDevice {
  public:
    // `screenSize` is what targetSize() reports for the screen, pixels.
    explicit NullRenderDevice(glm::ivec2 screenSize = {540, 960}) : screenSize_(screenSize) {}

    Mesh createMesh(const MeshData& data) override;
    void destroyMesh(Mesh mesh) override { meshes_.remove(mesh); }
    bool hasMesh(Mesh mesh) const override { return meshes_.find(mesh) != nullptr; }
    Texture createTexture(const TextureData& data) override;
    void destroyTexture(Texture texture) override { textures_.remove(texture); }
    bool hasTexture(Texture texture) const override { return textures_.find(texture) != nullptr; }
    RenderTexture createRenderTexture(const RenderTextureDef& def) override;
    void destroyRenderTexture(RenderTexture target) override { targets_.remove(target); }
    glm::ivec2 targetSize(RenderTexture target) const override;
    bool readPixels(RenderTexture target, PixelImage& out) override;

    // Frames finished so far.
    int frameCount() const { return frames_; }

  protected:
    void render(const Frame& frame, RenderStats& stats) override;
    Texture textTexture(const Font& font, std::string_view text, int size, glm::ivec2& pixelSize) override;
    const glm::vec4* meshBounds(Mesh mesh) const override { return meshes_.find(mesh); }

  private:
    static constexpr int kKeepMeasures = 120;  // frames
    static constexpr int kSweepInterval = 60;  // frames between sweeps of unused measures

    struct Empty {};
    struct MeasureKey {
        uint64_t font;  // Font::id
        int size;       // pixels
        auto operator<=>(const MeasureKey&) const = default;
    };
    struct Measured {
        glm::ivec2 pixels;
        int lastUsed;  // frame
    };
    void sweepMeasures();

    glm::ivec2 screenSize_;
    ResourcePool<Mesh, glm::vec4> meshes_;  // bounding spheres
    ResourcePool<Texture, Empty> textures_;
    ResourcePool<RenderTexture, glm::ivec2> targets_;
    int frames_ = 0;
    std::map<MeasureKey, std::map<std::string, Measured, std::less<>>> measured_;
};

}  // namespace platform
