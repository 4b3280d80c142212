#pragma once
// RoadRibbon: flat road mesh data along a built spline, for the renderer.
//
// `segments` + 1 cross-sections at equal arc-length steps; each has a left and a right vertex `width`
// apart across the tangent (right = up x tangent, with world up (0, 1, 0)); normals are tangent x right,
// pointing up on a level road. u is 0 on the left edge and 1 on the right; v is the distance along the
// road divided by the width, so a square texture tiles without stretching. Triangles wind
// counter-clockwise seen from the normal's side.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace platform {

class Spline;

struct RoadRibbon {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;  // triangles

    // Throws std::logic_error when the spline is not built, `width` is not positive or `segments` < 1.
    static RoadRibbon build(const Spline& spline, float width, int segments);
};

}  // namespace platform
