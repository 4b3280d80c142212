/*
 * Passes a component's enabling and frame tasks on to the current engine, which does the actual
 * work.
 */
#include "platform/core/Component.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/Transform.h"

namespace platform {

Component::~Component() = default;

const std::string& Component::name() const {
    return object_->name();
}

void Component::setEnabled(bool enabled) {
    if (!callbacks_) throw std::logic_error("[Component::setEnabled] A Transform cannot be disabled");
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The engine hears only of changes that take effect. For a component not yet awake, already
    // destroyed or on an inactive object, just the flag changes.
    if (destroyed_ || !awoken_ || !object_->activeInHierarchy()) return;
    if (enabled)
        Engine::current().componentBecameActive(*this);
    else
        Engine::current().componentBecameInactive(*this);
}

TaskHandle Component::startTask(Task task) {
    return Engine::current().tasks().start(*this, std::move(task));
}
void Component::stopTask(TaskHandle handle) {
    Engine::current().tasks().stop(handle);
}
void Component::stopAllTasks() {
    Engine::current().tasks().stopOwnedBy(id());
}

// The flags come first, so the object is consulted only for an awake component not being
// destroyed.
bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && !isDestroying() && object_->activeInHierarchy();
}

}  // namespace platform
