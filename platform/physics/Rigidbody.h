#pragma once
// Rigidbody: marks an object (and the colliders on it and its descendants) as a body that takes part in
// contacts. There is no dynamics simulation: velocity is kept for whoever reads it and for the relative
// velocity of collision records; nothing integrates it.
//
// Contacts are reported only for pairs where at least one side has a rigid body on its collider's object
// or an ancestor; they are delivered to that rigid body's object too.

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class Rigidbody : public Component {
  public:
    // World units per second. Default zero.
    glm::vec3 velocity{0.0f};
    // Kept for content that distinguishes kinematic bodies; nothing here simulates either kind. Default
    // false.
    bool isKinematic = false;
    // Off by default: nothing falls unless a game component moves it. Kept for content.
    bool useGravity = false;
};

}  // namespace platform
