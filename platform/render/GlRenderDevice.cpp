// GlRenderDevice
//
// Sections:
//   1. Shader sources
//   2. Construction
//   3. Meshes, textures and render textures
//   4. Frames: target, sky, batches, overlay
//   5. Read-back

#include "platform/render/GlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"

namespace platform {

// ---- 1. Shader sources ------------------------------------------------------------------------------------

namespace {

// World units the shadow map reaches beyond the view towards the light: a tall prop just outside it still
// casts into it.
constexpr float kShadowCasterReach = 30.0f;
// Depth, in the map's 0..1 range, that a surface may lie behind the map and still count as lit.
constexpr float kShadowBias = 0.0015f;
// The per-instance part of a batch whose material is gone (it is not drawn).
const MaterialData kNoMaterial{};
// glPolygonOffset of the shadow pass: depth slope factor and units.
constexpr float kShadowSlopeOffset = 2.5f, kShadowUnitsOffset = 4.0f;

// Vertex attribute locations. The model matrix takes four consecutive locations; it and the ones after
// it are per instance.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kMorphPosition = 3, kMorphNormal = 4, kModel = 5,
                 kInstanceExtra = 9, kInstanceColour = 10, kInstanceUv = 11;

// Variants switch features off at compile time (TEXTURED, LIT, FOG, BLEND_SHAPE, SHADOWS, SPECULAR): a
// software rasteriser pays for every instruction of every fragment, sampled white textures included. For
// the same reason the diffuse light and the fog factor are worked out per vertex and interpolated: both are
// exact on flat faces (the fog factor is linear in view depth and is clamped per fragment), and the light
// differs from a per-fragment one only by a shade across the curved faces of low-poly shapes. The shadow
// map's look-up and the highlight of shiny materials are per fragment: a shadow edge or a highlight falls
// inside a face.
//
// What materials of one draw state may differ in comes per instance (the colour, the uv transform, the
// highlight's strength and exponent), so that they share one draw call; flat, so that the fragments read
// the instance's own values unchanged.
constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aMorphPosition;
layout(location = 4) in vec3 aMorphNormal;
layout(location = 5) in mat4 aModel;
layout(location = 9) in vec4 aExtra;  // x: blend weight 0..1; y, z: highlight strength 0..1, exponent
layout(location = 10) in vec4 aColour;
layout(location = 11) in vec4 aUvTransform;  // xy: scale, zw: offset
uniform mat4 uViewProjection;
uniform mat4 uView;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec2 uFog;  // start, end
out vec3 vLight;  // ambient plus diffuse light; ambient alone with SHADOWS
out vec2 vUv;
out float vFog;   // 1 at the fog start and nearer, 0 at its end, unclamped
flat out vec4 vColour;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;  // world to shadow map: xy 0..1 across it, z the depth 0..1
uniform vec2 uShadowFade;    // view depths where the shadow starts to fade and where it is gone
out vec3 vDiffuse;           // the light the shadow map takes away where it is dark
out vec4 vShadow;            // xyz: place in the shadow map; w: 1 near, 0 past the shadow distance
#endif
#ifdef SPECULAR
uniform vec3 uEye;  // camera position, world space
out vec3 vNormal;   // world space
out vec3 vToEye;
flat out vec2 vSpecular;  // strength 0..1, exponent
#endif
void main() {
#ifdef BLEND_SHAPE
    vec3 position = mix(aPosition, aMorphPosition, aExtra.x);
    vec3 normal = mix(aNormal, aMorphNormal, aExtra.x);
#else
    vec3 position = aPosition;
    vec3 normal = aNormal;
#endif
    vec4 world = aModel * vec4(position, 1.0);
    float depth = (uView * world).z;
#ifdef LIT
    // Cofactor matrix: transforms normals correctly under non-uniform scale without an inverse.
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(cofactor * normal * sign(dot(m[0], cross(m[1], m[2]))));
    vec3 diffuse = uLightColour * max(dot(n, uToLight), 0.0);
#ifdef SHADOWS
    vLight = uAmbient;
    vDiffuse = diffuse;
    vShadow = vec4((uShadowMatrix * world).xyz, (uShadowFade.y - depth) / max(uShadowFade.y - uShadowFade.x, 1e-4));
#else
    vLight = uAmbient + diffuse;
#endif
#ifdef SPECULAR
    vNormal = n;
    vToEye = uEye - world.xyz;
    vSpecular = aExtra.yz;
#endif
#else
    vLight = vec3(1.0);
#endif
    vUv = aUv * aUvTransform.xy + aUvTransform.zw;
    vColour = aColour;
    vFog = (uFog.y - depth) / max(uFog.y - uFog.x, 1e-4);
    gl_Position = uViewProjection * world;
}
)";

// The order of the steps matters: texture times instance colour, then light, then highlight, then
// fog. The highlight is added after the light is multiplied in, so a dark texture does not dim it,
// and it is scaled by the shadow look-up, so a fully shadowed spot gets none. Fog comes last so
// that it covers the highlight as well: with fog from 20 to 100 and a view depth of 40, vFog is 60
// / 80 = 0.75 and the pixel keeps three quarters of its own colour.
constexpr const char* kSceneFragment = R"(
in vec3 vLight;
in vec2 vUv;
in float vFog;
flat in vec4 vColour;
uniform sampler2D uTexture;
uniform int uOpaque;
uniform vec3 uFogColour;
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
in vec3 vDiffuse;
in vec4 vShadow;
#endif
#ifdef SPECULAR
uniform vec3 uToLight;
uniform vec3 uLightColour;
in vec3 vNormal;
in vec3 vToEye;
flat in vec2 vSpecular;  // strength 0..1, exponent
#endif
layout(location = 0) out vec4 fragColour;
void main() {
#ifdef TEXTURED
    vec4 colour = vColour * texture(uTexture, vUv);
#else
    vec4 colour = vColour;
    // Never true (uOpaque is 0 or 1), but reading the coordinates gives untextured variants the fragment
    // inputs of textured ones, so the software rasteriser shares one set-up routine between them instead
    // of compiling another at the first draw (3 to 5 ms); it costs no measurable frame time.
    if (uOpaque > 1) colour.rg = vUv;
#endif
#ifdef LIT
#ifdef SHADOWS
    // The comparison filters the four nearest map texels, which softens the edge by a texel.
    // Past the shadow distance (most of the ground towards the horizon) the map is not read at all.
    float light = 1.0;
    if (vShadow.w > 0.0) light = mix(1.0, texture(uShadowMap, vShadow.xyz), min(vShadow.w, 1.0));
    colour.rgb *= vLight + vDiffuse * light;
#else
    float light = 1.0;
    colour.rgb *= vLight;
#endif
#ifdef SPECULAR
    vec3 halfway = normalize(uToLight + normalize(vToEye));
    colour.rgb += uLightColour * (vSpecular.x * light * pow(max(dot(normalize(vNormal), halfway), 0.0), vSpecular.y));
#endif
#endif
#ifdef FOG
    colour.rgb = mix(uFogColour, colour.rgb, clamp(vFog, 0.0, 1.0));
#endif
    if (uOpaque != 0) colour.a = 1.0;
    fragColour = colour;
}
)";

// The shadow map's pass: depth only, from the light, with the scene's instanced batches.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aMorphPosition;
layout(location = 5) in mat4 aModel;
layout(location = 9) in vec4 aExtra;
uniform mat4 uViewProjection;  // the light's
void main() {
#ifdef BLEND_SHAPE
    vec3 position = mix(aPosition, aMorphPosition, aExtra.x);
#else
    vec3 position = aPosition;
#endif
    gl_Position = uViewProjection * aModel * vec4(position, 1.0);
}
)";

// The rasteriser writes depth by itself, so there is nothing to compute. The stage still has to
// exist, because a GLSL ES program does not link without a fragment shader.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

// Screen quads in pixels from the bottom-left corner: the UI, and the gradient sky (vertex colours, drawn
// at the far plane) so that the sky needs no program of its own.
constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;  // target size, pixels
uniform float uDepth;  // clip-space depth: 0 for the UI, 1 (the far plane) for the sky
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, uDepth, 1.0);
}
)";

// One product serves every kind of quad: with the white texture the vertex colour comes out
// unchanged, and with white text pixels whose alpha is the glyph coverage the vertex colour
// becomes the colour of the text.
constexpr const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColour;
void main() { fragColour = vColour * texture(uTexture, vUv); }
)";

// Records the attribute in the vertex array bound at the moment, together with the buffer then
// bound to GL_ARRAY_BUFFER, so both must be bound before the call. The offset is in bytes from the
// start of that buffer; the GL signature takes it as a pointer for historical reasons, hence the
// cast.
void vertexAttribute(GLuint location, GLint components, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// The corners (0 and 1 along the bottom edge, 2 and 3 along the top) of a screen quad's two triangles.
constexpr int kQuadCorners[6] = {0, 1, 2, 1, 3, 2};

// Straight alpha for colour; destination alpha accumulates towards 1 so read-backs stay opaque.
void enableBlending() {
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one instead of the source alpha. Drawing alpha 0.5 over an
    // opaque pixel gives 0.5 + 1.0 * 0.5 = 1.0, whereas the colour factors would give 0.25 + 0.5 =
    // 0.75 and leave a hole in the read-back image.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// ---- 2. Construction --------------------------------------------------------------------------------------

GlRenderDevice::GlRenderDevice(Window& window, std::string programCacheFolder)
    : window_(window), programCache_(std::move(programCacheFolder)) {
    const GraphicsApi api = window.api();
    overlay_ =
        std::make_unique<ShaderProgram>(api, "overlay", kOverlayVertex, kOverlayFragment, "", &programCache_);
    // glUniform calls act on the program in use, so the overlay program is made current first. The
    // sampler's unit is kept in the program and needs setting just once.
    glUseProgram(overlay_->id());
    glUniform1i(overlay_->uniform("uTexture"), 0);
    overlayScreen_ = overlay_->uniform("uScreen");
    overlayDepth_ = overlay_->uniform("uDepth");
    glUseProgram(0);

    // Created before any mesh can be, because createMesh binds this buffer while it sets up the
    // per-instance attributes.
    glGenBuffers(1, &instanceBuffer_);
    // The UI and the sky share the vertex layout and the program but not the buffer: the overlay's
    // buffer grows with the number of quads, while the sky's keeps the fixed size given below.
    for (auto [vertexArray, buffer] :
         {std::pair{&overlayVertexArray_, &overlayBuffer_}, std::pair{&skyVertexArray_, &skyBuffer_}}) {
        glGenVertexArrays(1, vertexArray);
        glGenBuffers(1, buffer);
        glBindVertexArray(*vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, *buffer);
        vertexAttribute(0, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
        vertexAttribute(1, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
        vertexAttribute(2, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, colour));
    }
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
    // Room for the largest sky, kSkyBands bands of two triangles. drawGradientSky writes into this
    // storage without checking its size, so the number of bands must not exceed kSkyBands.
    glBufferData(GL_ARRAY_BUFFER, kSkyBands * 6 * sizeof(OverlayVertex), nullptr, GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // Clamped like the text and sprite textures: a solid texture samples the same under any wrap mode,
    // and one sampler state across the UI's draws lets the software rasteriser build one fragment
    // routine for the first frame (the loading screen) instead of one per wrap mode.
    TextureData white = ProceduralTexture::solid(glm::vec4(1.0f));
    white.repeat = false;
    white_ = createTexture(white);
    instances_.reserve(1024);
    shadowBatches_.reserve(256);
    overlayVertices_.reserve(256 * 6);
}

// Needs the GL context to be current still. The text cache is emptied first, while the device's
// tables are intact, since it is handed the device to work with. Names that were not created, such
// as the shadow map's when no frame had shadows, are 0, and the glDelete calls ignore 0.
GlRenderDevice::~GlRenderDevice() {
    texts_.clear(*this);
    // The colour texture of a target is not deleted here: it has an entry in textures_ and goes
    // with the loop over that table below.
    targets_.forEach([](RenderTexture, GlTarget& t) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteRenderbuffers(1, &t.depth);
    });
    meshes_.forEach([](Mesh, GlMesh& m) {
        glDeleteVertexArrays(1, &m.vertexArray);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    });
    textures_.forEach([](Texture, GlTexture& t) { glDeleteTextures(1, &t.id); });
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowMap_);
    glDeleteVertexArrays(1, &overlayVertexArray_);
    glDeleteVertexArrays(1, &skyVertexArray_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &overlayBuffer_);
    glDeleteBuffers(1, &skyBuffer_);
}

// ---- 3. Meshes, textures and render textures
// ---------------------------------------------------------------

Mesh GlRenderDevice::createMesh(const MeshData& data) {
    // The data is checked before any GL object exists, so rejected data leaves nothing to clean
    // up. The loop below relies on it too, as it indexes normals, uvs and the morph arrays by the
    // position's index.
    data.validate();
    const bool blend = data.hasBlendShape();
    // Position, normal and uv make 3 + 3 + 2 = 8 floats, or 32 bytes a vertex; a blend shape adds
    // a second position and normal for 14 floats, or 56 bytes. The push order in the loop must
    // match the attribute offsets set further down.
    const size_t floatsPerVertex = blend ? 14 : 8;
    std::vector<float> packed;
    packed.reserve(data.vertexCount() * floatsPerVertex);
    for (size_t i = 0; i < data.vertexCount(); ++i) {
        const glm::vec3 &p = data.positions[i], &n = data.normals[i];
        packed.insert(packed.end(), {p.x, p.y, p.z, n.x, n.y, n.z, data.uvs[i].x, data.uvs[i].y});
        if (blend) {
            const glm::vec3 &mp = data.morphPositions[i], &mn = data.morphNormals[i];
            packed.insert(packed.end(), {mp.x, mp.y, mp.z, mn.x, mn.y, mn.z});
        }
    }

    GlMesh mesh;
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    mesh.blendShape = blend;
    mesh.bounds = data.boundingSphere();
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = static_cast<GLsizei>(floatsPerVertex * sizeof(float));
    vertexAttribute(kPosition, 3, stride, 0);
    vertexAttribute(kNormal, 3, stride, 3 * sizeof(float));
    vertexAttribute(kUv, 2, stride, 6 * sizeof(float));
    // Without a blend shape locations 3 and 4 stay disabled. The shader variants that read them
    // are chosen by mesh.blendShape, so the flag and this layout have to agree.
    if (blend) {
        vertexAttribute(kMorphPosition, 3, stride, 8 * sizeof(float));
        vertexAttribute(kMorphNormal, 3, stride, 11 * sizeof(float));
    }
    // The index buffer binding is part of the vertex array's state, unlike the GL_ARRAY_BUFFER
    // binding. It has to be made while the mesh's vertex array is bound, and the draw calls then
    // find the indices by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Per-instance attributes: four model matrix columns, the extra vector, the colour and the uv
    // transform. Their pointers are set per draw (pointInstances).
    for (GLuint location = kModel; location <= kInstanceUv; ++location) {
        glEnableVertexAttribArray(location);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        // Without it the vertices of one mesh would each read a different instance's matrix.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return meshes_.add(mesh);
}

// An unknown or already destroyed handle is ignored. Draws that still name the mesh are skipped,
// as drawQueued and drawShadowMap look it up again.
void GlRenderDevice::destroyMesh(Mesh handle) {
    std::optional<GlMesh> mesh = meshes_.remove(handle);
    if (!mesh) return;
    glDeleteVertexArrays(1, &mesh->vertexArray);
    glDeleteBuffers(1, &mesh->vertices);
    glDeleteBuffers(1, &mesh->indices);
}

Texture GlRenderDevice::createTexture(const TextureData& data) {
    data.validate();
    GlTexture texture;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data.width, data.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 data.rgba.data());
    const GLint filter = data.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = data.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLint minFilter = filter;
    if (data.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // Minification takes the mipmap modes, but magnification has none, so the two filters part
        // here. The minifying filter must be set even without mipmaps: GL's default expects a full
        // mipmap chain, and a texture lacking one would be incomplete and sample as black.
        minFilter = data.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindTexture(GL_TEXTURE_2D, 0);
    return textures_.add(texture);
}

void GlRenderDevice::destroyTexture(Texture handle) {
    const GlTexture* texture = textures_.find(handle);
    // The colour texture of a render texture cannot be destroyed through its own handle, because
    // the framebuffer still draws into it. destroyRenderTexture releases it instead.
    if (!texture || texture->ownedByTarget) return;
    // The GL name is read through a pointer into the table, so it is deleted before the entry is
    // removed.
    glDeleteTextures(1, &texture->id);
    textures_.remove(handle);
}

// Builds a framebuffer from a colour texture, which can be sampled later through colourTexture,
// and a depth renderbuffer, which cannot be sampled. The handles are registered at the very end,
// so a failure leaves no entry in either table.
RenderTexture GlRenderDevice::createRenderTexture(const RenderTextureDef& def) {
    def.validate();
    GlTarget target;
    target.size = {def.width, def.height};
    GlTexture colour;
    colour.ownedByTarget = true;
    glGenTextures(1, &colour.id);
    glBindTexture(GL_TEXTURE_2D, colour.id);
    // A null pointer reserves storage without filling it: the pixels are undefined until a camera
    // renders into the target.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, def.width, def.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, def.width, def.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour.id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // On failure all three GL objects are released and an empty handle is returned. An empty
    // handle also stands for the window in bindTarget, so a caller that uses it unchecked as a
    // camera target draws to the screen.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depth);
        glDeleteTextures(1, &colour.id);
        Log::error("[GlRenderDevice::createRenderTexture] Framebuffer {0} x {1} is incomplete (status {2})",
                   def.width, def.height, status);
        return {};
    }
    target.colour = textures_.add(colour);
    return targets_.add(target);
}

// Removes the colour texture from the table directly, as destroyTexture refuses textures owned by
// a target. Materials or overlay quads that still hold the colour handle find no entry from then
// on: the material draws untextured and the quad falls back to white.
void GlRenderDevice::destroyRenderTexture(RenderTexture handle) {
    std::optional<GlTarget> target = targets_.remove(handle);
    if (!target) return;
    glDeleteFramebuffers(1, &target->framebuffer);
    glDeleteRenderbuffers(1, &target->depth);
    if (std::optional<GlTexture> colour = textures_.remove(target->colour)) glDeleteTextures(1, &colour->id);
}

// A target that no longer exists has size (0, 0), so a caller dividing by the height has to check
// for it.
glm::ivec2 GlRenderDevice::targetSize(RenderTexture target) const {
    if (target.empty()) return window_.drawableSize();
    const GlTarget* t = targets_.find(target);
    return t ? t->size : glm::ivec2(0);
}

// The xyz part is the centre of the bounding sphere in model space and w its radius, as
// uploadFrame uses them. The result points into the mesh table rather than to a copy, so it must
// not be held beyond the mesh's life.
const glm::vec4* GlRenderDevice::meshBounds(Mesh mesh) const {
    const GlMesh* m = meshes_.find(mesh);
    return m ? &m->bounds : nullptr;
}

Texture GlRenderDevice::colourTexture(RenderTexture target) const {
    const GlTarget* t = targets_.find(target);
    return t ? t->colour : Texture{};
}

// An empty or stale handle yields the white texture, so the overlay shows the plain quad colour
// instead of failing. The white texture is looked up without a null check and therefore has to
// live as long as the device.
GLuint GlRenderDevice::textureId(Texture texture) const {
    const GlTexture* t = textures_.find(texture);
    return t ? t->id : textures_.find(white_)->id;
}

// The cache may create a texture during this call, so texts are requested while the overlay quads
// are being collected, before render; the cache's upkeep runs at the end of render.
Texture GlRenderDevice::textTexture(const Font& font, std::string_view text, int size,
                                    glm::ivec2& pixelSize) {
    return texts_.get(*this, font, text, size, pixelSize);
}

// ---- 4. Frames: target, sky, batches, overlay
// --------------------------------------------------------------

bool GlRenderDevice::bindTarget(RenderTexture target, glm::ivec2& size) {
    if (target.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        size = window_.drawableSize();
        // A window can have no drawable pixels, for instance while minimised. Refusing it here
        // also protects uploadFrame, which divides the width by the height.
        return size.x > 0 && size.y > 0;
    }
    const GlTarget* t = targets_.find(target);
    if (!t) {
        Log::warning("[GlRenderDevice::render] Camera target {0} no longer exists; frame not drawn",
                     target.index);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
    size = t->size;
    return true;
}

// Order is essential: the instance data is uploaded first because both the shadow pass and the
// scene pass read it, the shadow map is drawn before the scene that samples it, and the overlay
// comes last to lie on top.
void GlRenderDevice::render(const Frame& frame, RenderStats& stats) {
    glm::ivec2 size(0);
    if (bindTarget(frame.camera.target, size)) {
        if (!frame.queue.batches().empty()) uploadFrame(frame, size);
        if (frameUniforms_.shadows) {
            drawShadowMap(stats);
            // The shadow pass leaves its own framebuffer bound and a viewport the size of the map,
            // so the camera's target is bound again and the viewport is set after this point
            // rather than before it.
            bindTarget(frame.camera.target, size);
        }
        glViewport(0, 0, size.x, size.y);
        clearTarget(frame);
        drawScene(frame, size, stats);
        drawOverlay(frame, size, stats);
        glBindVertexArray(0);
        glUseProgram(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Runs even when the target could not be bound, so that the text cache counts undrawn frames
    // as well.
    texts_.endFrame(*this);
}

void GlRenderDevice::clearTarget(const Frame& frame) {
    const RenderSettingsData& settings = frame.settings;
    // glClear obeys the write masks: with depth writes left off, the depth clear would do nothing.
    // They are set before the switch so that a camera that clears nothing also starts with writes
    // on.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (frame.camera.clear) {
        case CameraClear::Nothing:
            return;
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            return;
        case CameraClear::Sky:
            break;
    }
    if (settings.sky == SkyMode::Colour) {
        const glm::vec4& c = settings.skyColour;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // With a gradient sky the colour is left alone, because opaque items and then drawGradientSky
    // together cover every pixel; clearing it would be wasted work.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlRenderDevice::drawGradientSky(const Frame& frame, glm::ivec2 size, RenderStats& stats) {
    const RenderSettingsData& settings = frame.settings;
    const glm::vec2 top(size.x, size.y);
    const glm::vec2 uv(0.5f);  // the white texture
    // Gradient: one band from the bottom colour to the top one. By height: bands whose edges take the
    // colour of the height of the view ray through them (the sine of its elevation, eased so that the
    // blue gathers quickly above the horizon).
    const CameraData& camera = frame.camera;
    // The view matrix turns world into camera directions, so the inverse of its rotation part
    // turns view rays back into world space.
    const glm::mat3 rotation = glm::inverse(glm::mat3(camera.view()));
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    auto colourAt = [&](float fraction) {
        if (!settings.gradientByHeight) return glm::mix(settings.skyBottom, settings.skyTop, fraction);
        // The ray through the middle column of the image at this height, in camera space with z
        // forward. Fraction 0 is the bottom edge, 0.5 the centre and 1 the top. An orthographic
        // camera has parallel rays, so all bands get the same colour.
        const glm::vec3 ray = camera.orthographic ? glm::vec3(0.0f, 0.0f, 1.0f)
                                                  : glm::vec3(0.0f, (2.0f * fraction - 1.0f) * halfHeight, 1.0f);
        const float height = glm::normalize(rotation * ray).y;
        // For a level camera with a 60 degree view, the top edge looks up 30 degrees: height is
        // 0.5 and the square root gives a blend of about 0.71. At the horizon and below it the
        // clamp yields 0, the plain bottom colour, and keeps negative heights out of the square
        // root.
        return glm::mix(settings.skyBottom, settings.skyTop, std::sqrt(std::clamp(height, 0.0f, 1.0f)));
    };
    const int bands = settings.gradientByHeight ? kSkyBands : 1;
    OverlayVertex quads[kSkyBands * 6];
    for (int band = 0; band < bands; ++band) {
        // The upper edge of one band and the lower edge of the next come from the same division,
        // so they share position and colour and no seam shows between them.
        const float low = static_cast<float>(band) / bands, high = static_cast<float>(band + 1) / bands;
        const glm::vec4 lowColour = colourAt(low), highColour = colourAt(high);
        const OverlayVertex corners[4] = {
            {{0.0f, low * top.y}, uv, lowColour},
            {{top.x, low * top.y}, uv, lowColour},
            {{0.0f, high * top.y}, uv, highColour},
            {{top.x, high * top.y}, uv, highColour},
        };
        for (int i = 0; i < 6; ++i) quads[band * 6 + i] = corners[kQuadCorners[i]];
    }
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bands * 6 * sizeof(OverlayVertex)), quads);

    // At the far plane with depth testing: only pixels no opaque item covered are shaded.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the value the depth buffer was cleared to, so the test must accept
    // equal depths; a strict less-than would reject the whole sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The triangles of the quads wind counter-clockwise on screen, while drawQueued may have left
    // clockwise as the front face, so culling would remove them.
    glDisable(GL_CULL_FACE);
    glUseProgram(overlay_->id());
    glUniform2f(overlayScreen_, top.x, top.y);
    glUniform1f(overlayDepth_, 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureId(white_));
    glBindVertexArray(skyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, bands * 6);
    // clearTarget and the opaque pass expect depth writes to be on; drawScene turns them off again
    // itself for the transparent items.
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.triangles += 2 * bands;
}

// Makes instance 0 of the next draw call read element `first` of the instance buffer, by moving
// the attribute pointers rather than using a base-instance draw call, which GLES 3 does not have.
// The mesh's vertex array and instanceBuffer_ must both be bound. For first = 3 the matrix starts
// 3 * sizeof(Instance) bytes in, and its third column another 32 bytes further.
void GlRenderDevice::pointInstances(uint32_t first) {
    const size_t base = static_cast<size_t>(first) * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
    glVertexAttribPointer(kInstanceExtra, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, extra)));
    glVertexAttribPointer(kInstanceColour, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, colour)));
    glVertexAttribPointer(kInstanceUv, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, uvTransform)));
}

// Opaque items go first and fill the depth buffer, the sky then shades what they left open, and
// transparent items come last because they blend with both.
void GlRenderDevice::drawScene(const Frame& frame, glm::ivec2 size, RenderStats& stats) {
    const std::span<const DrawQueue::Batch> batches = frame.queue.batches();
    const std::span<const DrawQueue::Draw> draws = frame.queue.draws();
    // Relies on the queue listing the opaque draws ahead of the transparent ones, so that a single
    // split point divides the list.
    const auto firstTransparent = std::find_if(draws.begin(), draws.end(), [&](const DrawQueue::Draw& d) {
        return batches[d.firstBatch].transparent;
    });
    drawQueued(frame, {draws.begin(), firstTransparent}, stats);
    if (frame.camera.clear == CameraClear::Sky && frame.settings.sky != SkyMode::Colour)
        drawGradientSky(frame, size, stats);
    if (firstTransparent != draws.end()) {
        enableBlending();
        // Transparent items are still tested against the opaque depth but do not write their own,
        // so that one of them cannot cut away another behind it that is drawn later. The order
        // within them comes from the queue.
        glDepthMask(GL_FALSE);
        drawQueued(frame, {firstTransparent, draws.end()}, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Prepares what the later passes share: the frame's uniform values, the instance buffer and the
// list of shadow batches. fitShadow reads the view matrix and the light direction stored here, so
// it is called after they are set.
void GlRenderDevice::uploadFrame(const Frame& frame, glm::ivec2 size) {
    const CameraData& camera = frame.camera;
    FrameUniforms& u = frameUniforms_;
    u.view = camera.view();
    u.viewProjection = camera.projection(static_cast<float>(size.x) / size.y) * u.view;
    const LightData& light = frame.light;
    // Normalising a zero vector would give NaN and spoil all lighting, so a light without a
    // direction is taken to shine from straight above. fitShadow turns shadows off for such a
    // light.
    u.toLight = glm::dot(light.direction, light.direction) > 0.0f ? -glm::normalize(light.direction)
                                                                  : glm::vec3(0.0f, 1.0f, 0.0f);
    u.lightColour = light.colour * light.intensity;
    u.ambient = light.ambient;
    u.fog = frame.settings.fog;
    u.eye = camera.position();
    fitShadow(frame, static_cast<float>(size.x) / size.y);
    // A new number tells sceneProgram that the uniform values held by its programs are out of
    // date. Changing frameUniforms_ later in the frame would not reach programs already used under
    // this number.
    ++frameNumber_;

    // Every item of the frame goes into the instance buffer in draw order, with the per-instance part of
    // its material; then, for the shadow pass, the opaque items whose bounding sphere reaches into the
    // shadow map's box, one batch for each run of batches of one mesh (the queue sorts by mesh first).
    const std::span<const DrawItem> items = frame.queue.items();
    // The instance at index i belongs to items[i], since the batches cover the items in order
    // without gaps. Batch and draw ranges can therefore index the buffer directly, and this holds
    // just as long as each item pushes exactly one instance here.
    instances_.clear();
    shadowBatches_.clear();
    for (const DrawQueue::Batch& batch : frame.queue.batches()) {
        const GlMesh* mesh = meshes_.find(batch.mesh);
        const MaterialData* found = materials_.find(batch.material);
        // A batch whose material is gone is not drawn (drawQueued); its instances keep their places.
        const MaterialData& material = found ? *found : kNoMaterial;
        const bool blend = mesh && mesh->blendShape;
        const glm::vec4 uvTransform(material.textureScale, material.textureOffset);
        for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
            // The weight is given in percent and the shader mixes by 0 to 1: 25 becomes 0.25, and
            // 250 is clamped to 1. Meshes without a second shape get 0.
            const float weight = blend ? std::clamp(items[i].blendWeight, 0.0f, 100.0f) / 100.0f : 0.0f;
            instances_.push_back({items[i].world,
                                  glm::vec4(weight, material.specular, material.shininess, 0.0f),
                                  material.colour, uvTransform});
        }
    }
    if (u.shadows) {
        for (const DrawQueue::Batch& batch : frame.queue.batches()) {
            if (batch.transparent) break;  // transparent batches come last and cast nothing
            const GlMesh* mesh = meshes_.find(batch.mesh);
            if (!mesh || !materials_.find(batch.material)) continue;
            // Casters are copied behind the scene's instances because an instanced call needs one
            // unbroken range, and skipping items leaves gaps. With 100 items and a batch of items
            // 10 to 13 of which 11 is out of reach, the first such batch gets instances 100 to
            // 102.
            const uint32_t first = static_cast<uint32_t>(instances_.size());
            for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
                const glm::mat4& world = items[i].world;
                const glm::vec3 centre(u.lightView * (world * glm::vec4(glm::vec3(mesh->bounds), 1.0f)));
                // The sphere has to enclose the item under uneven scale, so the radius grows by
                // the longest matrix column: radius 0.5 under a scale of (1, 3, 1) becomes 1.5.
                // This may keep an item that casts nothing visible, but drops none that reaches
                // the box.
                const float radius =
                    mesh->bounds.w * std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                               glm::length(glm::vec3(world[2]))});
                if (glm::any(glm::lessThan(centre + radius, u.shadowLow)) ||
                    glm::any(glm::greaterThan(centre - radius, u.shadowHigh)))
                    continue;
                // Copied to a local first, so that no reference into the vector is in use while
                // push_back may move its storage.
                const Instance caster = instances_[i];
                instances_.push_back(caster);
            }
            const uint32_t count = static_cast<uint32_t>(instances_.size()) - first;
            if (count == 0) continue;
            // The casters of the last shadow batch end where these begin: one mesh draws in one call.
            if (!shadowBatches_.empty() && shadowBatches_.back().mesh == batch.mesh &&
                shadowBatches_.back().mirrored == batch.mirrored) {
                // Batches that differ in material alone can join here, as the depth pass reads
                // just the matrix and the blend weight. Mirrored ones stay apart because they need
                // the other winding.
                shadowBatches_.back().count += count;
                continue;
            }
            DrawQueue::Batch casting = batch;
            casting.first = first;
            casting.count = count;
            shadowBatches_.push_back(casting);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The capacity counts instances, not bytes, and at least doubles when it is exceeded: from
    // 1000, a frame needing 1100 reserves 2000. glBufferData drops the old contents, which does no
    // harm because the whole frame is written right after.
    if (instances_.size() > instanceCapacity_) {
        instanceCapacity_ = std::max(instances_.size(), instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                    instances_.data());
}

void GlRenderDevice::fitShadow(const Frame& frame, float aspect) {
    FrameUniforms& u = frameUniforms_;
    const CameraData& camera = frame.camera;
    // A shadow distance beyond the far plane would spend map texels on space the camera cannot
    // show.
    const float distance = std::min(frame.settings.shadowDistance, camera.farPlane);
    // Shadows need high quality, some view depth to cover, and a light with both a direction and
    // strength. When this is false the remaining shadow fields keep their old values, so readers
    // must test u.shadows first.
    u.shadows = quality() == RenderQuality::High && distance > camera.nearPlane &&
                glm::dot(frame.light.direction, frame.light.direction) > 0.0f &&
                frame.light.intensity > 0.0f;
    if (!u.shadows) return;
    // The corners of the view between the near plane and the shadow distance, in world space.
    const glm::mat4 cameraToWorld = glm::inverse(u.view);
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: 1 for right, 2 for top, 4 for the far end. For i = 6
        // that is the far top left corner. A perspective view widens with depth: at 60 degrees and
        // a depth of 30 the half height is 30 * tan(30 degrees), about 17.3.
        const float depth = (i & 4) ? distance : camera.nearPlane;
        const float halfHeight = camera.orthographic
                                     ? camera.orthographicSize
                                     : depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const glm::vec2 corner((i & 1 ? 1.0f : -1.0f) * halfHeight * aspect, (i & 2 ? 1.0f : -1.0f) * halfHeight);
        corners[i] = glm::vec3(cameraToWorld * glm::vec4(corner, depth, 1.0f));
    }
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : corners) centre += c * 0.125f;
    const glm::vec3 along = -u.toLight;
    // lookAt builds its axes from cross products with the up vector, which vanish when the light
    // runs parallel to it. Within about 8 degrees of vertical, z takes over as the up vector.
    const glm::vec3 up = std::abs(along.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 lightView = glm::lookAt(centre - along, centre, up);
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& c : corners) {
        const glm::vec3 p(lightView * glm::vec4(c, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Whole texels: the map's grid stays put in the world while the view slides, so edges do not crawl.
    const float texel = std::max(high.x - low.x, high.y - low.y) / static_cast<float>(kShadowMapSize);
    low = glm::vec3(glm::floor(glm::vec2(low) / texel) * texel, low.z);
    // Both axes span the same number of equal texels, so the longer side decides the size and the
    // shorter one is widened to match: an extent of 60 by 40 turns into a square of 60 by 60.
    high = glm::vec3(glm::vec2(low) + texel * static_cast<float>(kShadowMapSize), high.z);
    // Looking down -z: casters up to kShadowCasterReach towards the light still cast into the view.
    const glm::mat4 projection =
        glm::ortho(low.x, high.x, low.y, high.y, -high.z - kShadowCasterReach, -low.z);
    u.lightView = lightView;
    u.shadowLow = low;
    // The same box as the projection's, kept in light space for uploadFrame's culling. Towards the
    // light is +z here, which is why the reach is added to the high end; the two must change
    // together.
    u.shadowHigh = glm::vec3(high.x, high.y, high.z + kShadowCasterReach);
    u.lightViewProjection = projection * lightView;
    // Clip space -1..1 to texture space 0..1, with a small depth bias against shadow acne.
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f, 0.5f, 0.5f - kShadowBias)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    // Maps -1..1 to 0..1 and then shifts the depth slightly towards the light: a clip depth of 0
    // is compared as 0.4985 instead of 0.5, so a surface does not shadow itself through rounding.
    u.shadowMatrix = toTexture * u.lightViewProjection;
    // The shadow fades over the last quarter of its range. With a distance of 40 it is full up to
    // 30, half strength at 35 and gone at 40, so no hard border moves across the ground.
    u.shadowFade = {distance * 0.75f, distance};
}

void GlRenderDevice::drawShadowMap(RenderStats& stats) {
    // The map and its framebuffer are made in the first frame that has shadows and kept after
    // that, so lower quality settings do not pay for them.
    if (!shadowFramebuffer_) {
        glGenTextures(1, &shadowMap_);
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Comparison mode is what a sampler2DShadow needs: a look-up returns whether the given
        // depth is at or in front of the stored one, not the stored depth. Linear filtering then
        // blends the results of the comparisons.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
        const GLenum none = GL_NONE;
        // The framebuffer has no colour attachment. Older desktop GL calls a framebuffer
        // incomplete when its draw or read buffer names a missing attachment, so both are set to
        // none before the check.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE)
            throw std::logic_error("[GlRenderDevice::drawShadowMap] The shadow map's framebuffer is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // The light's view looks down -z while the camera looks along +z, so triangles appear mirrored
    // in the map and their winding flips. With the scene's front face setting, culling the front
    // therefore keeps the faces turned towards the light.
    glCullFace(GL_FRONT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Depth pushed away from the light by the slope of each face and a few steps: where shapes overlap
    // (a head's hair sunk into its face) the inner faces sit just under the outer surface and would speckle
    // it with shadow.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowSlopeOffset, kShadowUnitsOffset);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (const DrawQueue::Batch& batch : shadowBatches_) {
        const GlMesh* mesh = meshes_.find(batch.mesh);
        if (!mesh) continue;
        glUseProgram(depthProgram(mesh->blendShape).id());
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(mesh->vertexArray);
        pointInstances(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++stats.shadowDrawCalls;
        stats.shadowTriangles += static_cast<long>(mesh->indexCount / 3) * static_cast<long>(batch.count);
    }
    // Polygon offset, colour mask and cull side are put back here because the later passes count
    // on the usual state. The colour mask matters most: left off, the clear that follows would not
    // write any colour.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glCullFace(GL_BACK);
    // The map stays on unit 1, where the scene programs look for it. Unit 0 is made active again
    // since the other code binds its textures without selecting a unit first.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glActiveTexture(GL_TEXTURE0);
}

// Returns the depth program in use with the light's matrix loaded. The matrix is set at every call
// instead of once a frame, as these programs do not track the frame number the way scene programs
// do.
const ShaderProgram& GlRenderDevice::depthProgram(bool blendShape) {
    std::unique_ptr<ShaderProgram>& slot = depthPrograms_[blendShape ? 1 : 0];
    if (!slot) {
        slot = std::make_unique<ShaderProgram>(window_.api(), "shadow", kDepthVertex, kDepthFragment,
                                               blendShape ? "#define BLEND_SHAPE\n" : "", &programCache_);
        depthViewProjection_[blendShape ? 1 : 0] = slot->uniform("uViewProjection");
    }
    glUseProgram(slot->id());
    glUniformMatrix4fv(depthViewProjection_[blendShape ? 1 : 0], 1, GL_FALSE,
                       glm::value_ptr(frameUniforms_.lightViewProjection));
    return *slot;
}

// The feature bits index the table of variants directly. The returned program is in use and holds
// this frame's values, except for the opaque flag, which drawQueued sets.
GlRenderDevice::SceneProgram& GlRenderDevice::sceneProgram(unsigned features) {
    std::unique_ptr<SceneProgram>& slot = scenePrograms_[features];
    if (!slot) {
        // Compiled on first use: a one-off cost in the first frame that needs the variant.
        std::string defines;
        if (features & kTextured) defines += "#define TEXTURED\n";
        if (features & kLit) defines += "#define LIT\n";
        if (features & kFog) defines += "#define FOG\n";
        if (features & kBlendShape) defines += "#define BLEND_SHAPE\n";
        if (features & kShadows) defines += "#define SHADOWS\n";
        if (features & kSpecular) defines += "#define SPECULAR\n";
        slot = std::make_unique<SceneProgram>();
        slot->program = std::make_unique<ShaderProgram>(window_.api(), "scene", kSceneVertex, kSceneFragment,
                                                        defines, &programCache_);
        const ShaderProgram& p = *slot->program;
        // A variant drops the uniforms its features do not need. GL gives those the location -1
        // and ignores writes to it, so one list of look-ups and uploads serves all variants.
        slot->viewProjection = p.uniform("uViewProjection");
        slot->view = p.uniform("uView");
        slot->opaque = p.uniform("uOpaque");
        slot->toLight = p.uniform("uToLight");
        slot->lightColour = p.uniform("uLightColour");
        slot->ambient = p.uniform("uAmbient");
        slot->fogColour = p.uniform("uFogColour");
        slot->fog = p.uniform("uFog");
        slot->shadowMatrix = p.uniform("uShadowMatrix");
        slot->shadowFade = p.uniform("uShadowFade");
        slot->eye = p.uniform("uEye");
        glUseProgram(p.id());
        glUniform1i(p.uniform("uTexture"), 0);
        // The two samplers have different types, and GL refuses a draw in which such samplers
        // share a unit. Both start at unit 0, so the shadow map has to be moved even if it is not
        // sampled.
        glUniform1i(p.uniform("uShadowMap"), 1);
    }
    SceneProgram& program = *slot;
    glUseProgram(program.program->id());
    // Uniform values stay in the program between uses, so they are uploaded at its first use in a
    // frame and skipped when neighbouring draws switch back to it.
    if (program.frame != frameNumber_) {
        program.frame = frameNumber_;
        const FrameUniforms& u = frameUniforms_;
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(u.viewProjection));
        glUniformMatrix4fv(program.view, 1, GL_FALSE, glm::value_ptr(u.view));
        glUniform3fv(program.toLight, 1, glm::value_ptr(u.toLight));
        glUniform3fv(program.lightColour, 1, glm::value_ptr(u.lightColour));
        glUniform3fv(program.ambient, 1, glm::value_ptr(u.ambient));
        glUniform3fv(program.fogColour, 1, glm::value_ptr(glm::vec3(u.fog.colour)));
        glUniform2f(program.fog, u.fog.start, u.fog.end);
        glUniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, glm::value_ptr(u.shadowMatrix));
        glUniform2fv(program.shadowFade, 1, glm::value_ptr(u.shadowFade));
        glUniform3fv(program.eye, 1, glm::value_ptr(u.eye));
    }
    return program;
}

// Depth writes and blending are the caller's to set, as they differ between the opaque and
// transparent passes. The instance buffer stays bound throughout, because pointInstances records
// it in each vertex array and binding a vertex array does not change it.
void GlRenderDevice::drawQueued(const Frame& frame, std::span<const DrawQueue::Draw> draws,
                                RenderStats& stats) {
    if (draws.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::span<const DrawQueue::Batch> batches = frame.queue.batches();
    // What the last call set, so that neighbouring draws set only what changes (the queue sorts by mesh,
    // then by draw state).
    const SceneProgram* program = nullptr;
    unsigned programFeatures = 0;
    GLuint vertexArray = 0, texture = 0;
    int frontFace = -1, opaque = -1;
    for (const DrawQueue::Draw& draw : draws) {
        const GlMesh* mesh = meshes_.find(batches[draw.firstBatch].mesh);
        if (!mesh) continue;
        // Materials were checked at submit; a batch whose material is gone since then is left out, and
        // the live batches on either side of it draw as separate calls.
        uint32_t batch = draw.firstBatch;
        const uint32_t end = draw.firstBatch + draw.batchCount;
        while (batch < end) {
            const MaterialData* material = materials_.find(batches[batch].material);
            if (!material) {
                ++batch;
                continue;
            }
            const DrawQueue::Batch& first = batches[batch];
            uint32_t count = first.count;
            // Adds up the live batches that follow directly. Take a draw of three batches starting
            // at items 10, 12 and 15 with 2, 3 and 1 items: all alive, they make one call of 6
            // instances; with the middle material gone, one call covers 10 and 11 and another
            // covers 15.
            for (++batch; batch < end && materials_.find(batches[batch].material); ++batch)
                count += batches[batch].count;

            const GlTexture* found = textures_.find(material->texture);
            const bool lit = material->lit;
            // Taken from the first live material for the whole run, which works because the
            // batches of one draw share a draw state. Shadows and highlights count only for lit
            // materials, since the shader has their code inside its LIT part.
            const unsigned features =
                (found ? kTextured : 0u) | (lit ? kLit : 0u) | (frameUniforms_.fog.enabled ? kFog : 0u) |
                (mesh->blendShape ? kBlendShape : 0u) |
                (lit && material->receiveShadows && frameUniforms_.shadows ? kShadows : 0u) |
                (lit && material->specular > 0.0f ? kSpecular : 0u);
            if (!program || features != programFeatures) {
                program = &sceneProgram(features);
                programFeatures = features;
                // The opaque flag is stored per program, so what was set in the previous one says
                // nothing about this one and it has to be set again.
                opaque = -1;
            }
            if (opaque != (first.transparent ? 0 : 1)) {
                opaque = first.transparent ? 0 : 1;
                glUniform1i(program->opaque, opaque);
            }
            if (frontFace != (first.mirrored ? 1 : 0)) {
                frontFace = first.mirrored ? 1 : 0;
                glFrontFace(first.mirrored ? GL_CCW : GL_CW);
            }
            // An untextured variant does not sample at all, so the earlier texture may stay bound
            // and a later draw with that texture saves a bind.
            if (found && found->id != texture) {
                texture = found->id;
                glBindTexture(GL_TEXTURE_2D, texture);
            }
            if (mesh->vertexArray != vertexArray) {
                vertexArray = mesh->vertexArray;
                glBindVertexArray(vertexArray);
            }
            pointInstances(first.first);
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(count));
            ++stats.drawCalls;
            stats.triangles += static_cast<long>(mesh->indexCount / 3) * static_cast<long>(count);
        }
    }
}

// Turns each quad into two triangles in pixel coordinates and draws them over the finished scene.
// The quads are blended in list order with no depth test, so a later quad covers an earlier one.
void GlRenderDevice::drawOverlay(const Frame& frame, glm::ivec2 size, RenderStats& stats) {
    if (frame.overlay.empty()) return;
    overlayVertices_.clear();
    for (const OverlayQuad& q : frame.overlay) {
        // The uv rectangle holds the lower left corner in xy and the upper right corner in zw,
        // paired here with the quad's corners a and b.
        const glm::vec2 a = q.position, b = q.position + q.size;
        const glm::vec4& uv = q.uvRect;
        const OverlayVertex corners[4] = {
            {{a.x, a.y}, {uv.x, uv.y}, q.colour},
            {{b.x, a.y}, {uv.z, uv.y}, q.colour},
            {{a.x, b.y}, {uv.x, uv.w}, q.colour},
            {{b.x, b.y}, {uv.z, uv.w}, q.colour},
        };
        for (int corner : kQuadCorners) overlayVertices_.push_back(corners[corner]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
    // Grows like the instance buffer, at least doubling, with the capacity counted in vertices:
    // 100 quads need 600.
    if (overlayVertices_.size() > overlayCapacity_) {
        overlayCapacity_ = std::max(overlayVertices_.size(), overlayCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlayCapacity_ * sizeof(OverlayVertex)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(overlayVertices_.size() * sizeof(OverlayVertex)),
                    overlayVertices_.data());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    enableBlending();
    glUseProgram(overlay_->id());
    glUniform2f(overlayScreen_, static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform1f(overlayDepth_, 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(overlayVertexArray_);
    // Neighbouring quads with the same texture are one draw call; submission order is kept.
    size_t first = 0;
    while (first < frame.overlay.size()) {
        // Textures are compared by GL name, so quads with different stale handles, which all
        // resolve to the white texture, join as well. For textures A, A, B, B, B the loop issues
        // two calls: vertices 0 to 11, then 12 to 29.
        const GLuint texture = textureId(frame.overlay[first].texture);
        size_t end = first + 1;
        while (end < frame.overlay.size() && textureId(frame.overlay[end].texture) == texture) ++end;
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((end - first) * 6));
        ++stats.drawCalls;
        stats.triangles += static_cast<long>(end - first) * 2;
        first = end;
    }
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// ---- 5. Read-back -----------------------------------------------------------------------------------------

bool GlRenderDevice::readPixels(RenderTexture target, PixelImage& out) {
    glm::ivec2 size(0);
    GLuint framebuffer = 0;
    // Framebuffer 0 is the window. Its back buffer is undefined after a swap, so a frame has to be
    // read before the window presents it.
    if (!target.empty()) {
        const GlTarget* t = targets_.find(target);
        if (!t) {
            Log::warning("[GlRenderDevice::readPixels] Render texture {0} no longer exists", target.index);
            return false;
        }
        framebuffer = t->framebuffer;
        size = t->size;
    } else {
        size = window_.drawableSize();
    }
    // Tested before `out` is touched, so on every failure path the caller's image keeps its
    // previous contents.
    if (size.x <= 0 || size.y <= 0) {
        Log::warning("[GlRenderDevice::readPixels] The target has no pixels");
        return false;
    }
    out.width = size.x;
    out.height = size.y;
    // The cast comes first so that the whole product is computed as size_t and cannot overflow
    // int. A 1920 by 1080 target takes 8,294,400 bytes.
    out.rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows arrive bottom to top, GL's order, so a writer of a top-down image format has to flip
    // them. The call waits until the GPU has finished drawing, which makes it costly in the middle
    // of a run.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

}  // namespace platform
