/*
 * Checks the order of frame calls, culls and sizes submitted draws, and hands each finished frame
 * to the back-end's render(). beginFrame derives the view planes and a size factor from the
 * camera; submit tests an item's bounding sphere against them, picks a detail level and queues it
 * with its depth and draw state. Counts gather in building_ and reach stats_ only after endFrame
 * has drawn, so stats() keeps the previous frame's numbers meanwhile.
 */
#include "platform/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/Font.h"

namespace platform {

void RenderTextureDef::validate() const {
    constexpr int kMaxSide = 8192;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw std::logic_error("[RenderTextureDef::validate] Size " + std::to_string(width) + " x " +
                               std::to_string(height) + " is outside 1..8192");
}

Material RenderDevice::createMaterial(const MaterialData& data) {
    return materials_.add(data);
}

bool RenderDevice::setMaterial(Material material, const MaterialData& data) {
    MaterialData* current = materials_.find(material);
    if (!current) {
        Log::warning("[RenderDevice::setMaterial] Material {0} no longer exists", material.index);
        return false;
    }
    *current = data;
    return true;
}

// The pointer goes into the pool's own storage, so creating or destroying materials can invalidate
// it; keep the handle instead.
const MaterialData* RenderDevice::material(Material material) const {
    return materials_.find(material);
}

void RenderDevice::destroyMaterial(Material material) {
    materials_.remove(material);
}

void RenderDevice::requireFrame(const char* operation, bool expected) const {
    if (inFrame_ == expected) return;
    throw std::logic_error(
        std::string("[RenderDevice::") + operation + "] " +
        (expected ? "called outside beginFrame/endFrame" : "called before endFrame of the last frame"));
}

void RenderDevice::setLods(Mesh mesh, std::span<const LodLevel> levels) {
    if (levels.size() > static_cast<size_t>(kMaxLodLevels))
        throw std::logic_error("[RenderDevice::setLods] At most " + std::to_string(kMaxLodLevels) +
                               " levels, got " + std::to_string(levels.size()));
    // The negated test also refuses NaN, which compares false with everything.
    for (size_t i = 1; i < levels.size(); ++i)
        if (!(levels[i].screenFraction < levels[i - 1].screenFraction))
            throw std::logic_error(
                "[RenderDevice::setLods] Screen fractions must decrease from level to level");
    if (mesh.empty()) return;
    // Mesh slots are 1-based, so a size of mesh.index makes entry mesh.index - 1 exist.
    if (lods_.size() < mesh.index) lods_.resize(mesh.index);
    LodChain& chain = lods_[mesh.index - 1];
    chain.owner = mesh;
    chain.count = static_cast<int>(levels.size());
    std::copy(levels.begin(), levels.end(), chain.levels);
}

Mesh RenderDevice::chooseDetail(Mesh mesh, float screenFraction) const {
    if (mesh.index > lods_.size()) return mesh;
    const LodChain& chain = lods_[mesh.index - 1];
    if (chain.owner != mesh) return mesh;  // a chain of an earlier mesh in this slot
    Mesh chosen = mesh;
    // Fractions decrease, so the last level passed is the coarsest that fits: with 0.3, 0.1 and
    // 0.05, an item at 0.08 passes the first two and gets the second. A destroyed level leaves the
    // previous choice standing.
    for (int i = 0; i < chain.count && screenFraction < chain.levels[i].screenFraction; ++i)
        if (meshBounds(chain.levels[i].mesh)) chosen = chain.levels[i].mesh;
    return chosen;
}

void RenderDevice::beginFrame(const CameraData& camera, const LightData& light,
                              const RenderSettingsData& settings) {
    requireFrame("beginFrame", false);
    inFrame_ = true;
    camera_ = camera;
    // Frustum planes from the rows of the view-projection matrix (clip space -w..w on every axis).
    const glm::ivec2 size = targetSize(camera.target);
    // A stale target reports 0 x 0; an aspect of 1 then avoids dividing by zero.
    const float aspect = size.x > 0 && size.y > 0 ? static_cast<float>(size.x) / size.y : 1.0f;
    // glm matrices are indexed by column, so after transposing, clip[i] is row i.
    const glm::mat4 clip = glm::transpose(camera.projection(aspect) * camera.view());
    for (int axis = 0; axis < 3; ++axis) {
        frustum_[2 * axis] = clip[3] + clip[axis];
        frustum_[2 * axis + 1] = clip[3] - clip[axis];
    }
    // Unit normals turn the plane test in submit into a distance in world units, comparable with a
    // sphere's radius.
    for (glm::vec4& plane : frustum_) plane /= glm::length(glm::vec3(plane));
    screenFractionScale_ = camera.orthographic ? 1.0f / camera.orthographicSize
                                               : 1.0f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    light_ = light;
    settings_ = settings;
    queue_.clear();
    overlay_.clear();
    building_ = {};
}

void RenderDevice::submit(const DrawItem& item) {
    requireFrame("submit", true);
    const MaterialData* data = materials_.find(item.material);
    const glm::vec4* bounds = meshBounds(item.mesh);
    if (!data || !bounds) {
        Log::warning("[RenderDevice::submit] Draw left out: {0} no longer exists",
                     data ? "its mesh" : "its material");
        ++building_.skippedDraws;
        return;
    }
    ++building_.submittedDraws;

    const glm::vec3 centre(item.world * glm::vec4(glm::vec3(*bounds), 1.0f));
    // The longest axis keeps the sphere around the mesh under uneven scaling: axis lengths 1, 3
    // and 2 turn a radius of 0.5 into 1.5.
    const float scale =
        std::max({glm::length(glm::vec3(item.world[0])), glm::length(glm::vec3(item.world[1])),
                  glm::length(glm::vec3(item.world[2]))});
    const float radius = bounds->w * scale;
    for (const glm::vec4& plane : frustum_) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
            ++building_.culledDraws;
            return;
        }
    }

    const float depth = glm::dot(centre - camera_.position(), camera_.forward());
    // A large sphere can be in view with its centre beside or behind the camera; the near plane
    // keeps the divisor from reaching zero or below.
    const float screenFraction =
        radius * screenFractionScale_ / (camera_.orthographic ? 1.0f : std::max(depth, camera_.nearPlane));
    DrawItem drawn = item;
    drawn.mesh = chooseDetail(item.mesh, screenFraction);
    if (drawn.mesh != item.mesh) ++building_.lowDetailDraws;
    queue_.add(drawn, data->transparent, depth, radius, drawState(*data));
}

uint64_t RenderDevice::drawState(const MaterialData& data) const {
    // A destroyed texture draws plain white, as no texture does.
    const uint64_t texture = hasTexture(data.texture) ? data.texture.index : 0;
    const bool lit = data.lit;
    // The low three bits hold the flags and the texture slot sits above them: slot 5, lit with a
    // highlight but no shadows, gives 40 + 1 + 2 = 43. Unlit materials drop the other two flags,
    // so differences there don't split their draws.
    return texture << 3 | (lit ? 1u : 0u) | (lit && data.specular > 0.0f ? 2u : 0u) |
           (lit && data.receiveShadows ? 4u : 0u);
}

void RenderDevice::submitOverlay(const OverlayQuad& quad) {
    requireFrame("submitOverlay", true);
    overlay_.push_back(quad);
}

void RenderDevice::submitText(const OverlayText& text) {
    requireFrame("submitText", true);
    if (!text.font || !text.font->loaded() || text.text.empty()) return;
    glm::ivec2 pixels(0);
    // A back-end without pixels returns an empty texture but a real size, so the text still counts
    // as an overlay item.
    const Texture texture = textTexture(*text.font, text.text, text.size, pixels);
    if (pixels.x <= 0 || pixels.y <= 0) return;
    OverlayQuad quad;
    quad.position = glm::round(text.position);  // whole pixels keep glyphs sharp
    quad.size = glm::vec2(pixels);
    quad.colour = text.colour;
    quad.texture = texture;
    overlay_.push_back(quad);
}

void RenderDevice::endFrame() {
    requireFrame("endFrame", true);
    // Batches exist only after build(), so it precedes the count; render() then adds its draw
    // calls to building_ before the copy to stats_.
    queue_.build();
    building_.batches = static_cast<int>(queue_.batches().size());
    building_.overlayItems = static_cast<int>(overlay_.size());
    render(Frame{camera_, light_, settings_, queue_, overlay_}, building_);
    stats_ = building_;
    inFrame_ = false;
}

}  // namespace platform
