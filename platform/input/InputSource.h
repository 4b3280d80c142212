#pragma once
// InputSource: where a frame's input comes from (SDL events, a script). The InputSystem calls feed once
// per frame, after starting the frame's state, to apply the events that arrived since the last frame.

#include "platform/input/InputState.h"

namespace platform {

class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void feed(InputState& state) = 0;
};

}  // namespace platform
