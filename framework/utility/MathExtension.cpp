#include "framework/utility/MathExtension.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Morv::Math {

namespace {

// Projection of v onto the direction of n; the zero vector when n has zero length.
glm::vec3 project(const glm::vec3& v, const glm::vec3& n) {
    const float lengthSquared = glm::dot(n, n);
    if (lengthSquared <= 0.0f) return glm::vec3(0.0f);
    return n * (glm::dot(v, n) / lengthSquared);
}

// Segments shorter than this are treated as a point.
constexpr float kMinSegmentLength = 0.000001f;

}  // namespace

glm::vec3 MathExtension::closestPointOnLine(const glm::vec3& pos, const glm::vec3& lineP1,
                                            const glm::vec3& lineP2) {
    const float h = (lineP1.y + lineP2.y) * 0.5f;
    const glm::vec3 p(pos.x, h, pos.z);
    const glm::vec3 a(lineP1.x, h, lineP1.z);
    const glm::vec3 b(lineP2.x, h, lineP2.z);
    return a + project(p - a, b - a);
}

float MathExtension::distanceToLine(const glm::vec3& pos, const glm::vec3& lineP1, const glm::vec3& lineP2) {
    return glm::distance(pos, closestPointOnLine(pos, lineP1, lineP2));
}

glm::vec3 MathExtension::projectPointLine(const glm::vec3& point, const glm::vec3& lineStart,
                                          const glm::vec3& lineEnd) {
    glm::vec3 direction = lineEnd - lineStart;
    const float length = glm::length(direction);
    if (length > kMinSegmentLength) direction /= length;
    const float t = std::clamp(glm::dot(point - lineStart, direction), 0.0f, length);
    return lineStart + direction * t;
}

float MathExtension::distanceToLinePart(const glm::vec3& point, const glm::vec3& lineStart,
                                        const glm::vec3& lineEnd) {
    return glm::distance(point, projectPointLine(point, lineStart, lineEnd));
}

}  // namespace Morv::Math
