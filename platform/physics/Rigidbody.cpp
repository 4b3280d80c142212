/*
 * Registers the body's three fields with the reflection system under the names of their members.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Rigidbody, Component) {
    type.field("velocity", &Rigidbody::velocity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("useGravity", &Rigidbody::useGravity);
}

}  // namespace platform
