#pragma once
// Input: the frame's pointer, touch and key state, read from the running InputSystem. Without one every
// query reads as "nothing pressed" (headless runs with no input). Stable for the whole frame.
// Positions are screen pixels with y from the bottom.

#include <glm/glm.hpp>

#include "platform/input/InputState.h"

namespace platform {

class Input {
  public:
    // The primary pointer (mouse, or the first finger) went down / up during this frame, or is down now.
    static bool pointerPressed();
    static bool pointerReleased();
    static bool pointerHeld();
    static glm::vec2 pointerPosition();
    // InputState::kMousePointerId or the touch id of the finger acting as the primary pointer; with
    // UIEventSystem::isPointerOverUI it tells a press on the UI from one meant for the game.
    static int pointerId();

    static int touchCount();
    // Throws std::logic_error for an index outside 0..touchCount()-1.
    static const Touch& touch(int index);

    static bool keyPressed(Key key);
    static bool keyReleased(Key key);
    static bool keyHeld(Key key);

    static const InputState& state();
};

}  // namespace platform
