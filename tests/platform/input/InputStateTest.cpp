// The frame's ordered input events and the primary pointer's id.

#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

using Type = InputEvent::Type;

std::vector<std::string> describe(const InputState& state) {
    static const char* const kNames[] = {"PointerDown", "PointerMove", "PointerUp", "TouchDown", "TouchMove",
                                         "TouchUp",     "TouchCancel", "KeyDown",   "KeyUp"};
    std::vector<std::string> out;
    for (const InputEvent& e : state.events())
        out.push_back(std::string(kNames[static_cast<int>(e.type)]) + " " + std::to_string(e.id) + " " +
                      std::to_string(static_cast<int>(e.position.x)));
    return out;
}

// Every event in the order it came, whatever the per-frame flags make of it; a finger beyond the tracked
// ones is left out, so that the events of the fingers always match the touches.
TEST(InputStateTest, KeepsTheFramesEventsInOrderAsApplied) {
    InputState state;
    state.beginFrame();
    for (int id = 0; id < InputState::kMaxTouches - 1; ++id) state.apply({Type::TouchDown, id, {0, 0}});
    state.beginFrame();
    state.apply({Type::TouchDown, 50, {5, 0}});  // the tenth finger
    state.apply({Type::TouchDown, 51, {6, 0}});  // an eleventh: ignored
    state.apply({Type::TouchMove, 51, {7, 0}});
    state.apply({Type::PointerDown, 0, {1, 0}});  // the mouse, while a finger is the primary pointer
    state.apply({Type::KeyDown, 0, {}, Key::Space});
    state.apply({Type::TouchMove, 50, {8, 0}});
    state.apply({Type::TouchCancel, 50, {9, 0}});
    state.apply({Type::TouchUp, 50, {9, 0}});  // already ended
    state.apply({Type::PointerUp, 0, {2, 0}});
    EXPECT_EQ(describe(state),
              (std::vector<std::string>{"TouchDown 50 5", "PointerDown 0 1", "KeyDown 0 0", "TouchMove 50 8",
                                        "TouchCancel 50 9", "PointerUp 0 2"}));
    EXPECT_FALSE(state.pointerPressed());  // the primary pointer is the first finger, still held
    state.beginFrame();
    EXPECT_TRUE(state.events().empty());
}

TEST(InputStateTest, ThePrimaryPointersIdLastsThroughItsRelease) {
    InputState state;
    EXPECT_EQ(state.pointerId(), InputState::kMousePointerId);
    state.apply({Type::TouchDown, 4, {10, 10}});
    state.apply({Type::TouchDown, 5, {20, 20}});
    EXPECT_EQ(state.pointerId(), 4);
    state.beginFrame();
    state.apply({Type::TouchUp, 4, {10, 10}});
    EXPECT_TRUE(state.pointerReleased());
    EXPECT_EQ(state.pointerId(), 4);
    state.beginFrame();
    state.apply({Type::PointerDown, 0, {30, 30}});
    EXPECT_TRUE(state.pointerPressed());
    EXPECT_EQ(state.pointerId(), InputState::kMousePointerId);
}

}  // namespace
