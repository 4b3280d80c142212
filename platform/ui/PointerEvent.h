#pragma once
// Pointer events the UI event system consumes, and the data handlers receive. Screen pixels, y from the
// bottom.

#include <glm/vec2.hpp>

namespace platform {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    int pointerId = 0;  // the mouse or a touch's finger id
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};
};

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};  // pixels
    glm::vec2 delta{0.0f};     // pixels moved since the pointer's previous event
};

}  // namespace platform
