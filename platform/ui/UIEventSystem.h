#pragma once
// UIEventSystem: turns pointer events into widget presses, drags, releases and clicks.
//
// At the start of each frame (beginFrame, before any update) it handles the frame's input events in the
// order they came (Input::state().events(): the mouse is pointer InputState::kMousePointerId, each finger
// a pointer of its touch id; a cancelled touch releases without a click), then the events queued with
// submit() since. process() handles the queued ones at once. Add it after the InputSystem. A press
// hit-tests the graphics from the top of the draw order down
// (see UIGraphicOrder): the first raycast-target graphic under the pointer whose CanvasGroups block
// raycasts takes it, and hands it to the nearest enabled PointerHandler on its object or an ancestor.
// Inactive objects and disabled graphics are never hit. A non-interactable button still takes the press
// (it covers what lies below) but does not click. Moves of a pressed pointer are drags for its handler;
// moves of a pointer that is not pressed are ignored.
// isPointerOverUI(pointer) tells the game whether a pointer belongs to the UI, so that a press on a button
// never also steers: a press that began on a graphic taking raycasts belongs to it until released (and
// through the frame of its release), wherever it is dragged; the mouse, not pressed, is over the UI while
// its last position is on such a graphic; a lifted finger is over nothing.
// Add it to the engine with engine.addSystem(system) and remove it before it goes. At most one exists
// per engine; made, it attaches itself to the running engine, where Engine::running<UIEventSystem>()
// finds it.

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UIGraphicOrder.h"

namespace platform {

class Graphic;
class PointerHandler;

class UIEventSystem final : public EngineSystem {
  public:
    UIEventSystem();
    ~UIEventSystem() override;
    UIEventSystem(const UIEventSystem&) = delete;
    UIEventSystem& operator=(const UIEventSystem&) = delete;

    void submit(const PointerEvent& event);
    // Handles the queued events in order.
    void process();
    // This frame's input events, then the queued ones.
    void beginFrame() override;

    // See above. False for a pointer it has seen no event of.
    bool isPointerOverUI(int pointerId);

    // The topmost graphic a press at `pixels` would hit, or nullptr.
    Graphic* raycast(glm::vec2 pixels);
    // The handler a press at `pixels` would go to, or nullptr.
    PointerHandler* handlerAt(glm::vec2 pixels);
    // True while the pointer is held on a handler.
    bool isPressed(int pointerId) const;

  private:
    struct Press {
        int pointerId;
        Ref<PointerHandler> target;
        glm::vec2 last;
    };
    // What isPointerOverUI needs of each pointer seen; a fixed table, reused as pointers come and go.
    struct Tracked {
        int pointerId = 0;
        glm::vec2 position{0.0f};
        bool down = false;
        bool pressed = false;    // down, or released in this frame
        bool pressOnUI = false;  // that press began on the UI
        bool used = false;
    };
    static constexpr int kTrackedPointers = 16;

    void handle(const PointerEvent& event);
    void track(const PointerEvent& event, const Graphic* hit);
    void down(const PointerEvent& event);
    void move(const PointerEvent& event);
    void up(const PointerEvent& event, bool click);
    Press* pressOf(int pointerId);
    void release(size_t index, glm::vec2 position, bool click);

    std::vector<PointerEvent> queue_;
    std::vector<PointerEvent> handling_;
    std::vector<Press> presses_;
    std::array<Tracked, kTrackedPointers> tracked_{};
    UIGraphicOrder order_;
};

}  // namespace platform
