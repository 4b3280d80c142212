#pragma once
// Closest points and distances from a point to lines and segments, in world units.

#include <glm/vec3.hpp>

namespace Morv::Math {

class MathExtension {
  public:
    // Closest point of the infinite line through lineP1 and lineP2 measured in the horizontal plane: the
    // three points are first moved to h, the mean height of lineP1 and lineP2, and the result lies at h.
    // Coincident line points give lineP1 moved to h.
    static glm::vec3 closestPointOnLine(const glm::vec3& pos, const glm::vec3& lineP1,
                                        const glm::vec3& lineP2);

    // Three-dimensional distance from pos (not moved) to closestPointOnLine, so a height difference to h
    // counts.
    static float distanceToLine(const glm::vec3& pos, const glm::vec3& lineP1, const glm::vec3& lineP2);

    // Closest point of the segment from lineStart to lineEnd; lineStart for a segment of zero length.
    static glm::vec3 projectPointLine(const glm::vec3& point, const glm::vec3& lineStart,
                                      const glm::vec3& lineEnd);

    // Distance from point to projectPointLine.
    static float distanceToLinePart(const glm::vec3& point, const glm::vec3& lineStart,
                                    const glm::vec3& lineEnd);
};

}  // namespace Morv::Math
