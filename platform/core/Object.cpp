#include "platform/core/Object.h"

#include <stdexcept>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so that a zero id is empty
    std::vector<uint32_t> free;

    ObjectId acquire(Object* object) {
        uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back(Slot{});
        }
        slots[index].object = object;
        return ObjectId{index, slots[index].generation};
    }

    void release(ObjectId id) {
        Slot& slot = slots[id.index];
        if (slot.generation != id.generation) return;
        slot.object = nullptr;
        // Generation 0 is skipped on wrap-around so that no live id ever looks like a never-set one.
        if (++slot.generation == 0) slot.generation = 1;
        free.push_back(id.index);
    }
};

SlotTable& table() {
    static SlotTable instance;
    return instance;
}

}  // namespace

Object::Object() : id_(table().acquire(this)) {}

Object::~Object() {
    releaseId();
}

void Object::releaseId() {
    if (id_) table().release(id_);
    id_ = ObjectId{};
}

Object* Object::resolve(ObjectId id) {
    if (!id) return nullptr;
    const auto& slots = table().slots;
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::destroy(Object* object) {
    if (!object || !object->id_) return;
    // Refused here rather than at the end of the frame, where the error would escape every later step.
    if (dynamic_cast<Transform*>(object))
        throw std::logic_error("[Object::destroy] A Transform cannot be destroyed; destroy its SceneObject");
    Engine::current().queueDestroy(*object);
}

void Object::destroyImmediate(Object* object) {
    if (!object || !object->id_) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        Engine::current().destroySceneObjectNow(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        Engine::current().destroyComponentNow(*component);
    }
}

}  // namespace platform
