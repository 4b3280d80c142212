#pragma once
// Pointer events the UI event system consumes, and the data handlers receive. Screen pixels, y from the
// bottom.

#include <glm/vec2.hpp>

namespace platform {

// Cancel ends a press like Up, without a click (the system took the touch away).
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int pointerId = 0;  // InputState::kMousePointerId for the mouse, or a finger's touch id
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};
};

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};  // pixels
    glm::vec2 delta{0.0f};     // pixels moved since the pointer's previous event
};

}  // namespace platform
