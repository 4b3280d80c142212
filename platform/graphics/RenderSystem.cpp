/*
 * Draws the enabled scene components through the RenderDevice, once for each camera. render()
 * sweeps out resources of dead renderers, gathers cameras and light, and for each camera opens a
 * frame, submits meshes, particles and blob shadows, and closes it. Device objects are created on
 * first use: primitive meshes, textures and shared materials are cached for all users, while
 * custom meshes and materials of an animated renderer live in a per-renderer state found by its
 * id. holders_ lists the states that own such resources, so the sweep need not visit every
 * renderer.
 */
#include "platform/graphics/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/BlobShadow.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/Primitives.h"

namespace platform {

namespace {

// The shared-material key of the blob texture, beside the SurfaceTexture kinds.
constexpr int kBlobTextureKind = 100;

}  // namespace

RenderSystem::RenderSystem(RenderDevice& device) : device_(device) {
    if (Engine::exists()) Engine::current().attachSystem(*this);
}

RenderSystem::~RenderSystem() {
    // Checked again because the engine may be gone before this system is.
    if (Engine::exists()) Engine::current().detachSystem(*this);
}

Texture RenderSystem::textureFor(int kind) {
    if (kind == 0) return {};
    Texture& slot = textures_[kind];
    // The device is asked rather than the handle tested, so a handle it no longer knows is
    // replaced as well as an empty one.
    if (!device_.hasTexture(slot)) {
        TextureData data = kind == 1 ? ProceduralTexture::stripes() : ProceduralTexture::checks();
        data.mipmaps = true;
        slot = device_.createTexture(data);
    }
    return slot;
}

// The returned reference holds only until the next call, since growing renderers_ may move its
// entries. Size at least doubles: with 8 entries, index 8 grows it to 16.
RenderSystem::RendererState& RenderSystem::stateOf(MeshRenderer& r) {
    const ObjectId id = r.id();
    if (renderers_.size() <= id.index)
        renderers_.resize(std::max<size_t>(id.index + 1, renderers_.size() * 2));
    RendererState& state = renderers_[id.index];
    // An index can be reused by a later object, so the whole id is compared; otherwise a new
    // renderer would inherit the old one's mesh and material.
    if (state.renderer.id() != id) {
        // The slot's last renderer is gone (it is not swept yet): this is another one.
        release(state);
        state.renderer = Ref<MeshRenderer>(&r);
    }
    return state;
}

// Frees only what this renderer owns. Shared materials and primitive meshes stay, as other
// renderers may use them.
void RenderSystem::release(RendererState& state) {
    if (state.uploaded) device_.destroyMesh(state.uploaded);
    if (state.own) device_.destroyMaterial(state.own);
    const bool listed = state.listed;
    state = RendererState{};
    state.listed = listed;  // holders_ still names the slot until the next sweep
}

void RenderSystem::hold(RendererState& state) {
    // Keeps each index in holders_ once, even when a renderer owns both a mesh and a material.
    if (state.listed) return;
    state.listed = true;
    holders_.push_back(state.renderer.id().index);
}

void RenderSystem::sweepHolders() {
    for (size_t i = 0; i < holders_.size();) {
        RendererState& state = renderers_[holders_[i]];
        if (!state.renderer.alive()) release(state);
        // A state that still owns something stays listed. Otherwise the last entry takes its place
        // and i stands still, so the moved entry is examined next: with 4, 7, 9 and 4 finished, 9
        // moves to the front and is checked before 7.
        if (state.uploaded || state.own) {
            ++i;
            continue;
        }
        state.listed = false;
        holders_[i] = holders_.back();
        holders_.pop_back();
    }
}

Mesh RenderSystem::meshFor(MeshRenderer& r, RendererState& state) {
    if (r.shape == PrimitiveShape::Custom) {
        const std::shared_ptr<const MeshData>& data = r.customMesh();
        // Any difference in version means a new upload; the old mesh is destroyed first because
        // its handle is about to be overwritten. Without data nothing is uploaded, and a renderer
        // that never had a mesh returns an empty handle, which submitScene() skips.
        if (data && state.uploadedVersion != r.meshVersion()) {
            if (state.uploaded) device_.destroyMesh(state.uploaded);
            state.uploaded = device_.createMesh(*data);
            state.uploadedVersion = r.meshVersion();
            hold(state);
        }
        return state.uploaded;
    }
    Mesh& slot = shapes_[static_cast<size_t>(r.shape)];
    if (!device_.hasMesh(slot)) {
        slot = device_.createMesh(primitiveMeshData(r.shape));
        // primitiveLods() must not return more than kMaxLodLevels entries, since they are copied
        // into this fixed array.
        LodLevel levels[RenderDevice::kMaxLodLevels];
        size_t count = 0;
        for (const PrimitiveLod& lod : primitiveLods(r.shape))
            levels[count++] = {device_.createMesh(lod.data), lod.screenFraction};
        device_.setLods(slot, {levels, count});
    }
    return slot;
}

Material RenderSystem::sharedMaterial(const MaterialData& d, int textureKind) {
    // Every field in which two looks can differ has to be part of the key, or the second would
    // draw with the first one's material. The texture is represented by its kind, so callers must
    // pass the kind that matches d.texture.
    MaterialKey key{d.colour.r,        d.colour.g,        d.colour.b,       d.colour.a,       textureKind,
                    d.textureOffset.x, d.textureOffset.y, d.textureScale.x, d.textureScale.y, d.lit,
                    d.transparent,     d.specular,        d.shininess,      d.receiveShadows};
    auto it = materials_.find(key);
    if (it != materials_.end()) return it->second;
    Material m = device_.createMaterial(d);
    materials_.emplace(key, m);
    return m;
}

Material RenderSystem::materialFor(MeshRenderer& r, RendererState& state) {
    int kind = static_cast<int>(r.texture);
    MaterialData d;
    d.colour = r.color;
    d.texture = textureFor(kind);
    d.textureOffset = r.textureOffset;
    d.textureScale = r.textureScale;
    d.lit = r.lit;
    // A colour that fades below full alpha blends even if the flag is off; the margin under 1
    // absorbs rounding.
    d.transparent = r.transparent || r.color.a < 0.999f;
    d.specular = r.specular;
    d.shininess = r.shininess;
    d.receiveShadows = r.receiveShadows;
    if (r.sharedMaterial && !state.animated) {
        Material shared = sharedMaterial(d, kind);
        // A renderer whose shared material changes after its first draw is being animated: it moves to a
        // material of its own, so that the cache holds only the few looks that content authors.
        if (!state.lastShared || state.lastShared == shared) {
            state.lastShared = shared;
            return shared;
        }
        state.animated = true;
    }
    // Created at the first need, then updated in place at each draw, so a scrolling offset costs
    // no new material per frame.
    if (!device_.material(state.own)) {
        state.own = device_.createMaterial(d);
        hold(state);
    } else {
        device_.setMaterial(state.own, d);
    }
    return state.own;
}

void RenderSystem::submitScene() {
    for (MeshRenderer* r : MeshRenderer::all()) {
        if (!r) continue;
        RendererState& state = stateOf(*r);
        Mesh mesh = meshFor(*r, state);
        if (!mesh) continue;
        device_.submit(
            DrawItem{mesh, materialFor(*r, state), r->transform().localToWorldMatrix(), r->blendWeight});
    }
    if (!device_.hasMesh(particleMesh_)) particleMesh_ = device_.createMesh(Primitives::sphere({0.5f, 8, 6}));
    for (ParticleSystem* ps : ParticleSystem::all()) {
        if (!ps) continue;
        for (const ParticleSystem::Particle& p : ps->particles()) {
            // Colours are rounded to 1/16 steps so that particles share a few materials and batch.
            glm::vec4 c = glm::round(ps->colorOf(p) * 16.0f) / 16.0f;
            MaterialData d;
            d.colour = c;
            d.lit = false;
            // Uses the rounded alpha: 0.97 becomes 16 / 16 and draws opaque, 0.96 becomes 15 / 16
            // and blends.
            d.transparent = c.a < 0.999f;
            float s = ps->sizeOf(p);
            glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), ps->worldPosition(p)), glm::vec3(s));
            device_.submit(DrawItem{particleMesh_, sharedMaterial(d, 0), world, 0.0f});
        }
    }
}

void RenderSystem::submitBlobShadows() {
    // Read at every quality: reading closes the holes that disabled blobs leave, so the list does not grow
    // with every node the row ever had while High draws none of them.
    const std::vector<BlobShadow*>& blobs = BlobShadow::all();
    if (blobs.empty() || device_.quality() != RenderQuality::Low) return;
    if (!device_.hasMesh(blobMesh_)) blobMesh_ = device_.createMesh(Primitives::plane({{1.0f, 1.0f}, 1}));
    if (!device_.hasTexture(blobTexture_)) blobTexture_ = device_.createTexture(ProceduralTexture::blob());
    for (BlobShadow* blob : blobs) {
        if (!blob) continue;
        // The default opacity of 0.35 is 5.6 sixteenths and so becomes 6 / 16 = 0.375.
        MaterialData d;
        // Opacity in 1/16 steps: blobs share a few materials and draw as few batches.
        d.colour = glm::vec4(0.0f, 0.0f, 0.0f, std::round(std::clamp(blob->opacity, 0.0f, 1.0f) * 16.0f) / 16.0f);
        d.texture = blobTexture_;
        d.lit = false;
        d.transparent = true;
        // A kind of its own keeps blobs apart from black unlit particles of equal alpha. With kind
        // 0 both would have one key, and whichever came first would decide the texture for both.
        device_.submit(DrawItem{blobMesh_, sharedMaterial(d, kBlobTextureKind), blob->groundMatrix(), 0.0f});
    }
}

void RenderSystem::render() {
    // Runs before anything is submitted, so resources of renderers that died since the last frame
    // are freed before new ones are made.
    sweepHolders();
    std::vector<Camera*>& cameras = cameras_;
    Camera::allCameras(cameras);
    LightData light = Light::frameData();
    const RenderSettingsData& settings = RenderSettings::settings();
    // The overlay belongs on top of everything on the screen, so it is drawn once, with the last
    // camera that has no target texture: for screen, texture, screen that is index 2.
    int lastScreen = -1;
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
        if (!cameras[i]->targetTexture) lastScreen = i;
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i) {
        Camera& camera = *cameras[i];
        glm::ivec2 size = device_.targetSize(camera.targetTexture);
        // An empty target keeps the previous aspect and avoids dividing by zero.
        if (size.x > 0 && size.y > 0)
            camera.aspect_ = static_cast<float>(size.x) / static_cast<float>(size.y);
        device_.beginFrame(camera.data(), light, settings);
        submitScene();
        submitBlobShadows();
        if (i == lastScreen && overlay) overlay(device_);
        device_.endFrame();
    }
    // Also reached when cameras drew only into textures, since the screen itself still needs a
    // frame.
    if (lastScreen < 0) {
        // No camera draws to the screen: show the sky and the overlay, as an empty scene would.
        device_.beginFrame(CameraData{}, light, settings);
        if (overlay) overlay(device_);
        device_.endFrame();
    }
}

}  // namespace platform
