#pragma once
// Closest points and distances from a point to lines and segments, in world units, and the smooth-damp
// step that eases a value toward a moving target.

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

    // One step of a critically damped spring from current toward target, for a camera or a follower
    // that chases a target moving every frame. currentVelocity (units per second) is the caller's state,
    // read and written by every call; start it at zero. smoothTime (seconds) is roughly the time to reach
    // the target; below 1e-4 it is taken as 1e-4, so zero snaps almost at once without dividing by zero.
    // maxSpeed (units per second, infinity for no limit, negative taken as zero) caps the speed of the
    // approach (at 60 steps a second a long approach runs a few per cent under the cap). deltaTime (seconds)
    // of zero or less changes nothing. The result never passes the target: a step that would overshoot lands
    // on it with zero velocity.
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // The same step for a point: the speed cap applies to the length of the velocity, and the overshoot
    // test to the direction toward the target.
    static glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& currentVelocity,
                                float smoothTime, float maxSpeed, float deltaTime);
};

}  // namespace Morv::Math
