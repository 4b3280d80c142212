/*
 * Turns a trigger contact into a call on the nearest delegate above the touching collider. The
 * obstacle keeps no state between contacts and passes itself along, so the delegate decides what a
 * hit does.
 */
#include "game/track/Obstacle.h"

#include "framework/core/MorvExtensions.h"
#include "game/shared/ObstacleDelegate.h"
#include "game/track/BringDelegate.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

void Obstacle::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_ENTER, &Obstacle::onTriggerEnter);
}

void Obstacle::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_ENTER, &Obstacle::onTriggerEnter);
}

void Obstacle::onTriggerEnter(platform::SceneObject*, TriggerEvent& eventData) {
    ObstacleDelegate* hit = bringDelegate<ObstacleDelegate>(eventData);
    if (!hit) return;
    // The reference cast needs a delegate that is also a component and throws std::bad_cast for
    // any other.
    platform::Log::info("[Obstacle::onTriggerEnter] " + platform::enumName(_type) + " hit '" +
                        dynamic_cast<platform::Component&>(*hit).sceneObject().name() + "'");
    hit->onObstacleInteract(*this);
}

GELATOWER_REFLECT(Obstacle, platform::Component) {
    type.field("_value", &Obstacle::_value, platform::Access::Private)
        .field("_type", &Obstacle::_type, platform::Access::Private);
}
