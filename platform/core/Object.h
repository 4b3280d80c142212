#pragma once
// Base of everything a handle can name: scene objects and components.
//
// Every live Object holds a slot in one process-wide table. Handles (Ref<T>) store the slot index and the
// slot's generation; destroying the object bumps the generation, so old handles read as empty and a reused
// slot never revives them. The table is main-thread only, like the rest of the scene graph.

#include <string>

#include "platform/core/ObjectId.h"

namespace platform {

class SceneObject;
class Component;

class Object {
  public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    virtual const std::string& name() const = 0;

    // Destroys at the end of the current frame; children and components go with an object. Queuing an
    // object twice, or one that is already gone, is harmless. Accepts nullptr. A Transform cannot be
    // destroyed on its own (std::logic_error); destroy its SceneObject.
    static void destroy(Object* object);
    // Destroys now: onDisable, then onDestroy, for every component concerned, and every handle to them reads
    // empty on return. The memory itself is released at the end of the frame, so a component may destroy
    // its own object from inside one of its hooks.
    static void destroyImmediate(Object* object);

    // The live object in a slot, or nullptr once it has been destroyed.
    static Object* resolve(ObjectId id);

    // True from the moment this object is queued for destruction (destroy, directly or through an
    // ancestor or its object) or is being destroyed now, and for good: from then on it gets no update
    // calls, frame tasks, animations, physics contacts, UI hits or dispatcher deliveries, and scene-wide
    // find calls skip it. Its handles still resolve until the end of the frame.
    virtual bool isDestroying() const = 0;

  protected:
    Object();
    // Gives the slot back: from here on every handle to this object reads empty.
    void releaseId();

  private:
    ObjectId id_;
};

}  // namespace platform
