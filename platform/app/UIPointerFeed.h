#pragma once
// UIPointerFeed: hands the frame's pointer and touches (Input) to a UIEventSystem as pointer events.
//
// Add it to the engine after the InputSystem and before the UIEventSystem, so that the widgets see the
// input of the frame being started. Each finger is a pointer of its own id: Down when it is first seen,
// Move when it moves, Up when it ends or is cancelled. The mouse is pointer kMousePointerId (-1; SDL numbers
// fingers from 0); it is fed while no finger is down (a finger down also drives the primary pointer, which
// must not count twice), and a mouse press always gets its release. A press and a release within one frame
// give both events.

#include <array>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/InputState.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class UIEventSystem;

class UIPointerFeed final : public EngineSystem {
  public:
    static constexpr int kMousePointerId = -1;

    explicit UIPointerFeed(UIEventSystem& events);

    // Appends the events that take this feed from the previous frame's input to `state`.
    void collect(const InputState& state, std::vector<PointerEvent>& out);

    void beginFrame() override;

  private:
    struct Finger {
        int id;
        glm::vec2 position;
        bool seen;      // still down in the current frame
        bool released;  // its Up was given in the current frame
    };

    void collectTouches(const InputState& state, std::vector<PointerEvent>& out);
    void collectMouse(const InputState& state, std::vector<PointerEvent>& out);

    UIEventSystem& events_;
    std::array<Finger, InputState::kMaxTouches> fingers_{};
    int fingerCount_ = 0;
    bool mouseDown_ = false;
    glm::vec2 mousePosition_{0.0f};
    std::vector<PointerEvent> scratch_;
};

}  // namespace platform
