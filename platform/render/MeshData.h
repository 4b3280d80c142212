#pragma once
// MeshData: triangle-list geometry in the mesh's local space, ready to hand to a RenderDevice.
//
// Front faces are those whose corners a, b, c give (b - a) x (c - a) pointing outward: on screen, with the
// left-handed camera of this engine, they appear clockwise. Every per-vertex array has one entry per
// position. A mesh may carry a second shape (morphPositions/morphNormals, same vertex count) that a draw
// blends towards with its blend weight, 0 = first shape, 100 = second shape.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

struct MeshData {
    std::vector<glm::vec3> positions;  // world units
    std::vector<glm::vec3> normals;    // unit length
    std::vector<glm::vec2> uvs;        // texture coordinates, 0..1 across a face unless stated
    std::vector<uint32_t> indices;     // three per triangle

    std::vector<glm::vec3> morphPositions;  // empty, or the second shape
    std::vector<glm::vec3> morphNormals;    // empty, or the second shape's normals

    bool hasBlendShape() const { return !morphPositions.empty(); }
    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }

    // A sphere around every position of both shapes: centre in xyz, radius in w (local units).
    glm::vec4 boundingSphere() const;

    // Throws std::logic_error "[MeshData::validate] ..." when the arrays disagree in length or an index is
    // out of range. Devices call it before accepting a mesh.
    void validate() const;
};

}  // namespace platform
