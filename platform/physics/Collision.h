#pragma once
// Collision: the record given to onCollisionEnter and onCollisionExit of a non-trigger pair.
// The record is valid only during the call; keep its Refs, never references into it.

#include <array>
#include <glm/glm.hpp>

#include "platform/core/Ref.h"

namespace platform {

class Collider;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};    // world position, midway between the two surfaces
    glm::vec3 normal{0.0f};   // unit world normal pointing from the other collider towards the receiver
    float separation = 0.0f;  // signed distance of the surfaces; negative when they overlap
};

struct Collision {
    static constexpr int kMaxContacts = 4;

    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other side's rigid body, empty when it has none
    // Velocity of the other side relative to the receiver, world units per second (rigid body velocities;
    // a side without a rigid body counts as still).
    glm::vec3 relativeVelocity{0.0f};
    // Contact points at the step the contact began; none on exit.
    int contactCount = 0;
    std::array<ContactPoint, kMaxContacts> contacts{};
};

}  // namespace platform
