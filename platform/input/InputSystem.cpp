/*
 * Publishes one running instance through a file-local pointer and refreshes its state from the
 * source each frame.
 */
#include "platform/input/InputSystem.h"

#include <stdexcept>

namespace platform {

namespace {
InputSystem* g_current = nullptr;
}

InputSystem::InputSystem(InputSource* source) : source_(source) {
    if (g_current) throw std::logic_error("[InputSystem::InputSystem] An input system is already running");
    g_current = this;
}

InputSystem::~InputSystem() {
    g_current = nullptr;
}

InputSystem* InputSystem::current() {
    return g_current;
}

void InputSystem::beginFrame() {
    // Clearing comes first, since it would otherwise wipe the events just fed.
    state_.beginFrame();
    if (source_) source_->feed(state_);
}

}  // namespace platform
