/*
 * Checks how raw mouse and touch input, gathered frame by frame in an InputState, becomes a list
 * of pointer events. Each table row plays a series of frames through one InputState and one
 * UIPointerFeed, so a press made in one frame is still held in the next. After each frame the
 * collected events are compared with the expected ones, order included. The equality and print
 * functions at the top serve that comparison and its failure messages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/UIPointerFeed.h"
#include "platform/input/InputState.h"
#include "platform/ui/UIEventSystem.h"

using namespace platform;

// Comparison and printing for the expectations below; found by argument-dependent lookup.
namespace platform {
// Positions are compared exactly, with no tolerance, which works because the expected events carry
// the same coordinates as the input.
bool operator==(const PointerEvent& a, const PointerEvent& b) {
    return a.pointerId == b.pointerId && a.phase == b.phase && a.position == b.position;
}

void PrintTo(const PointerEvent& e, std::ostream* out) {
    *out << "{" << e.pointerId << ", "
         << (e.phase == PointerPhase::Down   ? "Down"
             : e.phase == PointerPhase::Move ? "Move"
                                             : "Up")
         << ", (" << e.position.x << ", " << e.position.y << ")}";
}

}  // namespace platform

namespace {

using Type = InputEvent::Type;
constexpr int kMouse = UIPointerFeed::kMousePointerId;
constexpr PointerPhase Down = PointerPhase::Down, Move = PointerPhase::Move, Up = PointerPhase::Up;

// The id matters for touches, where it becomes the pointer id; the mouse rows leave it at 0 and
// expect kMouse.
InputEvent ev(Type type, glm::vec2 p, int id = 0) {
    return {type, id, p};
}

// Frames of raw input, each turned into the pointer events the feed gives for it.
TEST(UIPointerFeed, TurnsEachFrameOfInputIntoPointerEvents) {
    // An empty expected list is a real check: the feed must give nothing for that frame.
    struct Frame {
        std::vector<InputEvent> input;
        std::vector<PointerEvent> expected;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    // Rules the rows pin down: movement with no button held gives nothing, and a held pointer that
    // stays still gives nothing. A release at a new place gives a Move there before the Up, but
    // (80, 80) released at (80, 80) gives the Up alone. A frame has one mouse position, its last:
    // released at (1, 1) and pressed at (2, 2), the mouse moves, lifts and presses at (2, 2). A
    // cancelled touch ends with an Up, and fingers come before the mouse.
    const Case cases[] = {
        {"a mouse press, drag and release over three frames",
         {{{ev(Type::PointerMove, {5, 5}), ev(Type::PointerDown, {10, 20})}, {{kMouse, Down, {10, 20}}}},
          {{ev(Type::PointerMove, {15, 25})}, {{kMouse, Move, {15, 25}}}},
          {{}, {}},
          {{ev(Type::PointerUp, {16, 26})}, {{kMouse, Move, {16, 26}}, {kMouse, Up, {16, 26}}}},
          {{ev(Type::PointerMove, {40, 40})}, {}}}},
        {"a click within one frame gives both events",
         {{{ev(Type::PointerDown, {10, 20}), ev(Type::PointerUp, {10, 20})},
           {{kMouse, Down, {10, 20}}, {kMouse, Up, {10, 20}}}}}},
        {"a release and a new press within one frame",
         {{{ev(Type::PointerDown, {1, 1})}, {{kMouse, Down, {1, 1}}}},
          {{ev(Type::PointerUp, {1, 1}), ev(Type::PointerDown, {2, 2})},
           {{kMouse, Move, {2, 2}}, {kMouse, Up, {2, 2}}, {kMouse, Down, {2, 2}}}}}},
        {"a finger is its own pointer and is not counted again as the mouse",
         {{{ev(Type::TouchDown, {30, 40}, 7)}, {{7, Down, {30, 40}}}},
          {{ev(Type::TouchMove, {35, 45}, 7)}, {{7, Move, {35, 45}}}},
          {{}, {}},
          {{ev(Type::TouchUp, {36, 46}, 7)}, {{7, Move, {36, 46}}, {7, Up, {36, 46}}}},
          {{}, {}}}},
        {"a tap within one frame starts where the finger went down",
         {{{ev(Type::TouchDown, {30, 40}, 2), ev(Type::TouchMove, {33, 44}, 2),
            ev(Type::TouchUp, {34, 44}, 2)},
           {{2, Down, {30, 40}}, {2, Move, {34, 44}}, {2, Up, {34, 44}}}}}},
        {"two fingers, one cancelled",
         {{{ev(Type::TouchDown, {10, 10}, 0), ev(Type::TouchDown, {90, 90}, 1)},
           {{0, Down, {10, 10}}, {1, Down, {90, 90}}}},
          {{ev(Type::TouchCancel, {12, 12}, 0), ev(Type::TouchMove, {80, 80}, 1)},
           {{0, Move, {12, 12}}, {0, Up, {12, 12}}, {1, Move, {80, 80}}}},
          {{ev(Type::TouchUp, {80, 80}, 1)}, {{1, Up, {80, 80}}}}}},
        {"the mouse held while a finger comes and goes still gets its release",
         {{{ev(Type::PointerDown, {5, 5})}, {{kMouse, Down, {5, 5}}}},
          {{ev(Type::TouchDown, {50, 50}, 3)}, {{3, Down, {50, 50}}}},
          {{ev(Type::PointerUp, {6, 6}), ev(Type::TouchUp, {50, 50}, 3)},
           {{3, Up, {50, 50}}, {kMouse, Move, {6, 6}}, {kMouse, Up, {6, 6}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so a pointer left down in one row cannot reach the next.
        UIEventSystem events;
        UIPointerFeed feed(events);
        InputState state;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            // Opens the new frame before its events are applied; presses and releases belong to
            // one frame, while held pointers carry over.
            state.beginFrame();
            for (const InputEvent& e : c.frames[f].input) state.apply(e);
            std::vector<PointerEvent> out;
            feed.collect(state, out);
            EXPECT_EQ(out, c.frames[f].expected);
        }
    }
}

}  // namespace
