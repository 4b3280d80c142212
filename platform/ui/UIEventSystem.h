#pragma once
// UIEventSystem: turns pointer events into widget presses, drags, releases and clicks.
//
// Events are queued with submit() and handled at the start of the next frame (beginFrame), before any
// update, or at once with process(). A press hit-tests the graphics from the top of the draw order down
// (see UIGraphicOrder): the first raycast-target graphic under the pointer whose CanvasGroups block
// raycasts takes it, and hands it to the nearest enabled PointerHandler on its object or an ancestor.
// Inactive objects and disabled graphics are never hit. A non-interactable button still takes the press
// (it covers what lies below) but does not click. Moves of a pressed pointer are drags for its handler;
// moves of a pointer that is not pressed are ignored.
// Add it to the engine with engine.addSystem(system) and remove it before it goes.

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

    void submit(const PointerEvent& event);
    // Handles the queued events in order.
    void process();
    void beginFrame() override { process(); }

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

    void down(const PointerEvent& event);
    void move(const PointerEvent& event);
    void up(const PointerEvent& event);
    Press* pressOf(int pointerId);
    void release(size_t index, glm::vec2 position, bool click);

    std::vector<PointerEvent> queue_;
    std::vector<PointerEvent> handling_;
    std::vector<Press> presses_;
    UIGraphicOrder order_;
};

}  // namespace platform
