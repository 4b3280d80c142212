#pragma once
// OnJobCompletedEvent: the handlers of a timed job. Each receives "done", which hands out the next pending
// job; "done" works once, however many handlers call it, and stays safe to call after the manager is gone.

#include <functional>

#include "platform/core/Signal.h"

namespace Morv {

class OnJobCompletedEvent : public platform::Signal<const std::function<void()>&> {};

}  // namespace Morv
