#pragma once
// bringDelegate<D>: how a track object finds who touched it. The nearest D on the other collider's object
// or one of its ancestors (objects active in the hierarchy only), or nullptr when the contact carries no
// collider or nothing up that chain implements D (the road, the runner for a machine).

#include "game/shared/Events.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

template <typename D>
D* bringDelegate(TriggerEvent& eventData) {
    platform::Collider* other = eventData.data();
    return other ? other->sceneObject().getComponentInParent<D>() : nullptr;
}
