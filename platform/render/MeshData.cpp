/*
 * Measures a mesh and checks it for consistency. Both jobs take in the second shape when there is
 * one: its positions widen the bounding sphere, and its arrays must match the first shape's vertex
 * count. The checks stop at the first mismatch by throwing, so one call reports one problem.
 */
#include "platform/render/MeshData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace platform {

namespace {
void fail(const std::string& text) {
    throw std::logic_error("[MeshData::validate] " + text);
}
}  // namespace

glm::vec4 MeshData::boundingSphere() const {
    if (positions.empty()) return glm::vec4(0.0f);
    glm::vec3 low = positions.front(), high = low;
    for (const auto* shape : {&positions, &morphPositions})
        for (const glm::vec3& p : *shape) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    // The sphere sits at the middle of the joint bounding box and reaches to the farthest vertex;
    // a 1 x 1 x 1 box gives half its diagonal, about 0.866.
    const glm::vec3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const auto* shape : {&positions, &morphPositions})
        for (const glm::vec3& p : *shape) radius = std::max(radius, glm::distance(p, centre));
    return glm::vec4(centre, radius);
}

void MeshData::validate() const {
    const size_t n = positions.size();
    if (normals.size() != n)
        fail("normals: " + std::to_string(normals.size()) + ", positions: " + std::to_string(n));
    if (uvs.size() != n) fail("uvs: " + std::to_string(uvs.size()) + ", positions: " + std::to_string(n));
    if (indices.size() % 3 != 0)
        fail("index count " + std::to_string(indices.size()) + " is not a multiple of 3");
    // Filling either array makes both compulsory, so a second shape with positions but no normals
    // is rejected.
    if (!morphPositions.empty() || !morphNormals.empty()) {
        if (morphPositions.size() != n || morphNormals.size() != n)
            fail("blend shape has " + std::to_string(morphPositions.size()) + " positions and " +
                 std::to_string(morphNormals.size()) + " normals, positions: " + std::to_string(n));
    }
    for (uint32_t index : indices)
        if (index >= n)
            fail("index " + std::to_string(index) + " out of range for " + std::to_string(n) + " vertices");
}

}  // namespace platform
