/*
 * Samples a built spline at evenly spaced distances, turns each sample into a left and right
 * vertex pair, then joins neighbouring pairs into quads of two triangles.
 */
#include "platform/spline/RoadRibbon.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/spline/Spline.h"

namespace platform {

RoadRibbon RoadRibbon::build(const Spline& spline, float width, int segments) {
    if (!spline.isInitialized())
        throw std::logic_error("[RoadRibbon::build] Spline " + spline.sceneObject().name() +
                               " is not built yet");
    // Written as a negated comparison so that a NaN width is refused too.
    if (!(width > 0.0f) || segments < 1)
        throw std::logic_error("[RoadRibbon::build] Width must be positive and segments at least 1");
    RoadRibbon mesh;
    const int sections = segments + 1;
    mesh.positions.reserve(2 * sections);
    mesh.normals.reserve(2 * sections);
    mesh.uvs.reserve(2 * sections);
    for (int i = 0; i < sections; ++i) {
        const float d = spline.length() * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 p = spline.positionAtDistance(d);
        const glm::vec3 t = spline.tangentAtDistance(d);
        glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), t);
        // A vertical tangent is parallel to world up, so the cross product vanishes and cannot be
        // normalised; +X stands in.
        right = glm::length(right) > 1e-6f ? glm::normalize(right) : glm::vec3(1, 0, 0);
        const glm::vec3 normal = glm::normalize(glm::cross(t, right));
        mesh.positions.push_back(p - right * (0.5f * width));
        mesh.positions.push_back(p + right * (0.5f * width));
        mesh.normals.push_back(normal);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back({0.0f, d / width});
        mesh.uvs.push_back({1.0f, d / width});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        // Neighbouring quads share a vertex pair: i = 1 uses vertices 2 to 5 and gives triangles
        // (2, 4, 3) and (3, 4, 5).
        const uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        mesh.indices.insert(mesh.indices.end(), {l0, l1, r0, r0, l1, r1});
    }
    return mesh;
}

}  // namespace platform
