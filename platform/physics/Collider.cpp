/*
 * Registers a collider with the running PhysicsSystem when it is enabled and takes it out when it
 * is disabled. The system writes slot_, which shows whether the collider is registered.
 */
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Collider, Component) {
    type.field("center", &Collider::center).field("isTrigger", &Collider::isTrigger);
}

Rigidbody* Collider::attachedRigidbody() const {
    return sceneObject().getComponentInParent<Rigidbody>(true);
}

void Collider::onEnable() {
    // Without a running system nothing is registered; a PhysicsSystem made later adds the enabled
    // colliders itself.
    if (PhysicsSystem* system = Engine::running<PhysicsSystem>()) system->add(*this);
}

void Collider::onDisable() {
    if (PhysicsSystem* system = Engine::running<PhysicsSystem>(); system && slot_ >= 0) system->remove(*this);
}

}  // namespace platform
