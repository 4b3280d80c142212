#pragma once
// GlRenderDevice: the RenderDevice that draws with OpenGL 3.3 core or OpenGL ES 3.0 on the context of a
// Window, which must stay current and outlive the device.
//
// Each draw of the frame's DrawQueue is one instanced draw call: the model matrices and blend weights of
// its items, with the colour, uv transform and highlight of their materials, go to one instance buffer
// shared by the frame, so materials that differ only in those share the call. Lit materials use a Lambert
// term of the directional light plus ambient, and a Blinn-Phong highlight when their specular is above 0;
// fog is linear in view depth; the gradient sky is a full-screen quad at the far plane drawn after the opaque
// items, so it shades only the pixels they left. Back faces are culled (front faces appear clockwise on
// screen, see MeshData).
//
// At High quality a shadow pass comes first: the opaque items are drawn again, depth only, with the same
// instance buffer and one call per mesh, into a kShadowMapSize square map seen from the light, which covers
// the part of the camera's view nearer than the scene's shadow distance (RenderSettingsData). Lit materials
// that receive shadows (MaterialData::receiveShadows) then take the light's diffuse share and highlight
// away where the map is nearer the light than they are, fading out towards the shadow distance. Back
// faces cast (front faces are culled in that pass), so closed shapes do
// not shadow themselves where they face the light; open sheets (the road, the ground) cast nothing.

#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/ProgramBinaryCache.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextTextureCache.h"
#include "platform/render/Window.h"

namespace platform {

class GlRenderDevice : public RenderDevice {
  public:
    // `programCacheFolder` keeps the linked shader programs between runs (ProgramBinaryCache); empty for
    // none.
    explicit GlRenderDevice(Window& window, std::string programCacheFolder = {});
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    Mesh createMesh(const MeshData& data) override;
    void destroyMesh(Mesh mesh) override;
    bool hasMesh(Mesh mesh) const override { return meshes_.find(mesh) != nullptr; }
    Texture createTexture(const TextureData& data) override;
    void destroyTexture(Texture texture) override;
    bool hasTexture(Texture texture) const override { return textures_.find(texture) != nullptr; }
    RenderTexture createRenderTexture(const RenderTextureDef& def) override;
    void destroyRenderTexture(RenderTexture target) override;
    glm::ivec2 targetSize(RenderTexture target) const override;
    bool readPixels(RenderTexture target, PixelImage& out) override;

    // The colour texture of a render texture, for materials and overlay quads; empty when stale.
    Texture colourTexture(RenderTexture target) const;

  protected:
    void render(const Frame& frame, RenderStats& stats) override;
    Texture textTexture(const Font& font, std::string_view text, int size, glm::ivec2& pixelSize) override;
    const glm::vec4* meshBounds(Mesh mesh) const override;

    static constexpr int kShadowMapSize = 512;  // texels per side

  private:
    struct GlMesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        bool blendShape = false;
        glm::vec4 bounds{0.0f};  // local bounding sphere
    };
    struct GlTexture {
        GLuint id = 0;
        bool ownedByTarget = false;  // a render texture's colour, destroyed with it
    };
    struct GlTarget {
        GLuint framebuffer = 0;
        GLuint depth = 0;
        Texture colour;
        glm::ivec2 size{0};
    };
    struct Instance {
        glm::mat4 world;
        glm::vec4 extra;        // x: blend weight 0..1; y, z: the material's specular and shininess
        glm::vec4 colour;       // the material's
        glm::vec4 uvTransform;  // xy: the material's texture scale, zw: its offset
    };
    struct OverlayVertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };

    bool bindTarget(RenderTexture target, glm::ivec2& size);
    void clearTarget(const Frame& frame);
    void fitShadow(const Frame& frame, float aspect);
    void drawShadowMap(RenderStats& stats);
    void drawGradientSky(const Frame& frame, glm::ivec2 size, RenderStats& stats);
    void drawScene(const Frame& frame, glm::ivec2 size, RenderStats& stats);
    void uploadFrame(const Frame& frame, glm::ivec2 size);
    void drawQueued(const Frame& frame, std::span<const DrawQueue::Draw> draws, RenderStats& stats);
    void drawOverlay(const Frame& frame, glm::ivec2 size, RenderStats& stats);
    void pointInstances(uint32_t first);
    GLuint textureId(Texture texture) const;

    Window& window_;
    ProgramBinaryCache programCache_;
    // Scene shader variants by feature bits, compiled on first use.
    enum Feature : unsigned {
        kTextured = 1,
        kLit = 2,
        kFog = 4,
        kBlendShape = 8,
        kShadows = 16,
        kSpecular = 32,
        kFeatureCombinations = 64
    };
    struct SceneProgram {
        std::unique_ptr<ShaderProgram> program;
        GLint viewProjection, view, opaque, toLight, lightColour, ambient, fogColour, fog, shadowMatrix,
            shadowFade, eye;
        uint64_t frame = 0;  // frame whose camera, light and fog uniforms it holds
    };
    struct FrameUniforms {
        glm::mat4 view{1.0f}, viewProjection{1.0f};
        glm::vec3 toLight{0.0f}, lightColour{0.0f}, ambient{0.0f}, eye{0.0f};
        FogData fog;
        bool shadows = false;                  // this frame samples the shadow map
        glm::mat4 lightView{1.0f};             // world to the light's view space (looking down -z)
        glm::vec3 shadowLow{0.0f}, shadowHigh{0.0f};  // the shadow map's box in that space, casters included
        glm::mat4 lightViewProjection{1.0f};   // world to the light's clip space
        glm::mat4 shadowMatrix{1.0f};          // world to shadow map texture space
        glm::vec2 shadowFade{0.0f};            // view depths: fade start, shadow distance
    };
    SceneProgram& sceneProgram(unsigned features);
    // The depth-only program of the shadow pass, with or without the blend shape.
    const ShaderProgram& depthProgram(bool blendShape);

    std::unique_ptr<SceneProgram> scenePrograms_[kFeatureCombinations];
    std::unique_ptr<ShaderProgram> depthPrograms_[2];
    GLint depthViewProjection_[2] = {-1, -1};
    GLuint shadowMap_ = 0;          // depth texture, made at the first frame that casts shadows
    GLuint shadowFramebuffer_ = 0;
    FrameUniforms frameUniforms_;
    uint64_t frameNumber_ = 0;
    std::unique_ptr<ShaderProgram> overlay_;  // screen quads: the UI and the gradient sky
    GLint overlayScreen_ = -1, overlayDepth_ = -1;

    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;  // instances
    GLuint overlayVertexArray_ = 0;
    GLuint overlayBuffer_ = 0;
    size_t overlayCapacity_ = 0;  // vertices
    GLuint skyVertexArray_ = 0;
    static constexpr int kSkyBands = 12;  // horizontal bands of the horizon sky, each its own colours
    GLuint skyBuffer_ = 0;  // room for the sky's bands, six vertices each, rewritten each frame it is drawn
    Texture white_;

    ResourcePool<Mesh, GlMesh> meshes_;
    ResourcePool<Texture, GlTexture> textures_;
    ResourcePool<RenderTexture, GlTarget> targets_;
    TextTextureCache texts_;

    std::vector<Instance> instances_;
    // The shadow pass's batches: the opaque items that reach into the map, one batch for each mesh (and
    // winding), their instances after the frame's own in instances_.
    std::vector<DrawQueue::Batch> shadowBatches_;
    std::vector<OverlayVertex> overlayVertices_;
};

}  // namespace platform
