/*
 * Turns a trigger contact into a pick-up: the nearest collector above the other collider is handed
 * this collectable, whose object is then destroyed. Listening is tied to being enabled, so
 * onEnable and onDisable must name the same events and handlers, or a listener would stay behind.
 */
#include "game/track/Collectable.h"

#include "framework/core/MorvExtensions.h"
#include "game/shared/CollectableDelegate.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/reflection/Reflect.h"

void Collectable::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_ENTER, &Collectable::onTriggerEnter);
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_EXIT, &Collectable::onTriggerExit);
}

void Collectable::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_ENTER, &Collectable::onTriggerEnter);
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_EXIT, &Collectable::onTriggerExit);
}

void Collectable::onTriggerEnter(platform::SceneObject*, TriggerEvent& eventData) {
    platform::Collider* other = eventData.data();
    if (!other) return;
    auto* collector = other->sceneObject().getComponentInParent<CollectableDelegate>();
    if (!collector) return;
    // The collector is told before destruction is requested, so it can still read type() and
    // value() from this object.
    collector->onItemCollect(*this);
    platform::Object::destroy(&sceneObject());
}

void Collectable::onTriggerExit(platform::SceneObject*, TriggerEvent&) {}

GELATOWER_REFLECT(Collectable, platform::Component) {
    type.field("_value", &Collectable::_value, platform::Access::Private)
        .field("_type", &Collectable::_type, platform::Access::Private);
}
