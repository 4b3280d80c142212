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

// Smallest smooth time in seconds; keeps the spring's stiffness finite.
constexpr float kMinSmoothTime = 0.0001f;

// The spring's decay over one step, exp(-x) for x = omega * deltaTime, by the cubic approximation
// 1 / (1 + x + 0.48 x^2 + 0.235 x^3): within 0.1 % of exp for the x of a frame and never negative.
float springDecay(float x) {
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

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

float MathExtension::smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                                float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = springDecay(omega * deltaTime);
    // Chase a target at most maxSpeed * smoothTime away: the spring's steady lag behind a target moving
    // at speed v is v * smoothTime, so this caps the approach at maxSpeed.
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float chased = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = chased + (change + temp) * decay;
    if ((target - current) * (output - target) > 0.0f) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

glm::vec3 MathExtension::smoothDamp(const glm::vec3& current, const glm::vec3& target,
                                    glm::vec3& currentVelocity, float smoothTime, float maxSpeed,
                                    float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = springDecay(omega * deltaTime);
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    glm::vec3 change = current - target;
    const float distance = glm::length(change);
    if (distance > maxChange) change *= maxChange / distance;
    const glm::vec3 chased = current - change;
    const glm::vec3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    glm::vec3 output = chased + (change + temp) * decay;
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = glm::vec3(0.0f);
    }
    return output;
}

}  // namespace Morv::Math
