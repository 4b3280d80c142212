#pragma once
// ListenerKey: the object a subscription is filed under. A scene object (by handle, so a key of a destroyed
// object can still be removed) or the global listener key that subscriptions without a listener use.

#include "platform/core/ObjectId.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Morv {

struct ListenerKey {
    platform::ObjectId id;

    ListenerKey(const platform::SceneObject& object) : id(object.id()) {}
    ListenerKey(const platform::SceneObject* object) : id(object ? object->id() : platform::ObjectId{}) {}
    ListenerKey(const platform::Ref<platform::SceneObject>& object) : id(object.id()) {}
    explicit ListenerKey(platform::ObjectId objectId) : id(objectId) {}

    // Slot index 0 is never given to an object, so this key names none.
    static ListenerKey global() { return ListenerKey(platform::ObjectId{0, 1}); }
    bool isGlobal() const { return id == global().id; }
};

}  // namespace Morv
