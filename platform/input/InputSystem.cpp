/*
 * Ties an input source to the engine's frame: construction attaches the system, destruction
 * detaches it.
 */
#include "platform/input/InputSystem.h"

#include <stdexcept>

#include "platform/core/Engine.h"

namespace platform {

InputSystem::InputSystem(InputSource* source) : source_(source) {
    if (Engine::running<InputSystem>())
        throw std::logic_error("[InputSystem::InputSystem] An input system is already running");
    if (Engine::exists()) Engine::current().attachSystem(*this);
}

InputSystem::~InputSystem() {
    if (Engine::exists()) Engine::current().detachSystem(*this);
}

void InputSystem::beginFrame() {
    // Must come before feed: it clears this-frame flags and events, and would wipe whatever the
    // source had just applied.
    state_.beginFrame();
    if (source_) source_->feed(state_);
}

}  // namespace platform
