/*
 * Turns four engine contact callbacks into events sent out from this component. Enter and exit
 * differ only in the event id, while collisions and triggers also differ in event class and
 * payload. No state is kept, so every contact is passed on by itself, without filtering or
 * counting repeats.
 */
#include "game/track/CollisionListener.h"

#include "framework/core/MorvExtensions.h"
#include "game/flow/Events.h"
#include "platform/physics/Collision.h"
#include "platform/reflection/Reflect.h"

void CollisionListener::onCollisionEnter(const platform::Collision& collision) {
    Morv::MorvExtensions::propagateEvent(*this, CollisionEvent(Events::ON_COLLISION_ENTER, &collision));
}

void CollisionListener::onCollisionExit(const platform::Collision& collision) {
    Morv::MorvExtensions::propagateEvent(*this, CollisionEvent(Events::ON_COLLISION_EXIT, &collision));
}

void CollisionListener::onTriggerEnter(platform::Collider& other) {
    Morv::MorvExtensions::propagateEvent(*this, TriggerEvent(Events::ON_TRIGGER_ENTER, &other));
}

void CollisionListener::onTriggerExit(platform::Collider& other) {
    Morv::MorvExtensions::propagateEvent(*this, TriggerEvent(Events::ON_TRIGGER_EXIT, &other));
}

GELATOWER_REFLECT(CollisionListener, platform::Component) {}
