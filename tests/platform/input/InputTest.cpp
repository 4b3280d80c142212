// Input through the scripted source and the SDL source: per-frame pointer, touch and key state.

#include "platform/input/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInputSource.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Reads the input the way the road's input component does: press, release, or drag by the pointer's
// movement since the previous press or drag frame. Also checks that lateUpdate sees update's input.
struct DragReader : Component {
    std::vector<std::string> calls;
    // Position at the last press, drag or release frame; each hold entry is the movement since
    // then.
    glm::vec2 previous{0.0f};
    bool stable = true;
    bool pressedSeen = false, releasedSeen = false, heldSeen = false;
    glm::vec2 positionSeen{0.0f};

    void update() override {
        pressedSeen = Input::pointerPressed();
        releasedSeen = Input::pointerReleased();
        heldSeen = Input::pointerHeld();
        positionSeen = Input::pointerPosition();
        const glm::vec2 p = Input::pointerPosition();
        // The press is tested first, so a frame holding both a press and a release is recorded as
        // "down" only.
        if (Input::pointerPressed()) {
            previous = p;
            calls.push_back("down " + text(p));
        } else if (Input::pointerReleased()) {
            previous = p;
            calls.push_back("up " + text(p));
        } else if (Input::pointerHeld()) {
            calls.push_back("hold " + text(p - previous));
            previous = p;
        }
    }
    void lateUpdate() override {
        // Once false it stays false, so a single mismatch in one frame is still visible at the end
        // of the test.
        stable = stable && pressedSeen == Input::pointerPressed() &&
                 releasedSeen == Input::pointerReleased() && heldSeen == Input::pointerHeld() &&
                 positionSeen == Input::pointerPosition();
    }
    // The casts cut off fractions, so the scripts use whole-number positions to keep the recorded
    // text exact.
    static std::string text(glm::vec2 v) {
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    }
};

class InputTest : public testing_support::EngineTest {
  protected:
    // The script is declared before the input system, so it already exists when the system is
    // registered and the first frame asks for events.
    InputTest() : input(&script) { engine.addSystem(input); }
    // Runs before the members are destroyed, so the engine lets go of the system while it still
    // exists.
    ~InputTest() override { engine.removeSystem(input); }
    ScriptedInput script;
    InputSystem input;
};

TEST_F(InputTest, PressDragReleaseReachesTheReaderFrameByFrame) {
    DragReader& reader = SceneObject::create("runner").addComponent<DragReader>();
    // The first argument is the frame in which the event is fed, counted from 0, so a whole
    // gesture can be queued before a frame runs.
    script.press(0, {100, 500});
    script.move(1, {150, 500});
    script.move(2, {130, 520});
    script.release(4, {130, 520});
    // Frame 3 has no event and still yields "hold 0,0", since the pointer stays down. Frame 2
    // gives 130-150, 520-500, hence "hold -20,20". Frame 5 comes after the release and adds no
    // entry.
    frames(6);
    EXPECT_THAT(reader.calls,
                testing::ElementsAre("down 100,500", "hold 50,0", "hold -20,20", "hold 0,0", "up 130,520"));
    EXPECT_TRUE(reader.stable);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_TRUE(script.finished());
}

TEST_F(InputTest, PressAndReleaseInOneFrameBothShow) {
    script.press(0, {1, 2});
    script.release(0, {1, 2});
    frames(1);
    // The flags of the last frame stay readable after it ends, which lets the test body check them
    // between frames. Held is already false because it describes the state after both events.
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_FALSE(Input::pointerHeld());
    frames(1);
    EXPECT_FALSE(Input::pointerPressed());
    EXPECT_FALSE(Input::pointerReleased());
}

// Three fingers down at once: each keeps its id and phase; the first is the primary pointer, and lifting
// it releases the pointer even though two fingers remain.
TEST_F(InputTest, ThreeSimultaneousTouches) {
    script.touchDown(0, 7, {10, 10});
    script.touchDown(0, 8, {20, 20});
    script.touchDown(0, 9, {30, 30});
    script.touchMove(1, 8, {25, 22});
    script.touchUp(2, 7, {11, 12});
    frames(1);
    // Stops the test on a wrong count, because touch() throws for an index outside the list.
    ASSERT_EQ(Input::touchCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input::touch(i).id, 7 + i);
        EXPECT_EQ(Input::touch(i).phase, TouchPhase::Began);
    }
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(10, 10));

    frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Moved);
    // Finger 8 went from (20,20) to (25,22), a step of (5,2).
    EXPECT_EQ(Input::touch(1).deltaPosition, glm::vec2(5, 2));
    EXPECT_EQ(Input::touch(2).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::pointerPressed());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(10, 10));  // the moving finger is not the primary one

    frames(1);
    // A lifted finger is still listed, as Ended, during its release frame and drops out in the
    // next one.
    EXPECT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(11, 12));

    frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // The remaining touches move down one index when the first leaves, so a finger has to be
    // followed by its id and not by its place in the list.
    EXPECT_EQ(Input::touch(0).id, 8);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerPressed());  // a remaining finger does not become a new press
    // With two touches the valid indices are 0 and 1; the index equal to the count already throws.
    EXPECT_THROW(Input::touch(2), std::logic_error);
}

TEST_F(InputTest, EscapeKeyPressHoldRelease) {
    script.keyDown(1, Key::Escape);
    script.keyUp(3, Key::Escape);
    std::vector<std::string> seen;
    // One entry per frame, with P, H and R for pressed, held and released. Frame 1 shows both
    // pressed and held, while in frame 3 the release has already cleared held.
    for (int i = 0; i < 4; ++i) {
        frames(1);
        seen.push_back(std::string(Input::keyPressed(Key::Escape) ? "P" : "-") +
                       (Input::keyHeld(Key::Escape) ? "H" : "-") +
                       (Input::keyReleased(Key::Escape) ? "R" : "-"));
    }
    EXPECT_THAT(seen, testing::ElementsAre("---", "PH-", "-H-", "--R"));
}

TEST_F(InputTest, QueuingForAFrameAlreadyFedIsAProgrammingError) {
    frames(3);
    // Frames 0, 1 and 2 have been fed, so 3 is the earliest frame that can still take an event.
    EXPECT_EQ(script.nextFrame(), 3);
    try {
        script.press(2, {0, 0});
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[ScriptedInput::press] Frame 2 has already been fed; the next is 3");
    }
}

// Uses no fixture, so no input system is registered and the static queries have to answer by
// themselves.
TEST(InputWithoutSystemTest, ReadsAsIdle) {
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::touchCount(), 0);
}

// SDL events: y flipped with the screen height; fingers scaled from 0..1; synthesised duplicates dropped.
class SdlInputTest : public InputTest {
  protected:
    // Swaps the script for the SDL source in the system the base fixture has already registered,
    // so the same queries now read SDL events. The screen is 540 wide and 960 high.
    SdlInputTest() : sdl({540, 960}) { input.setSource(&sdl); }
    // SDL puts the device id in which; passing SDL_TOUCH_MOUSEID marks a mouse event that SDL made
    // from a touch.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SdlInputSource sdl;
};

TEST_F(SdlInputTest, MouseIsThePrimaryPointerWithYFromTheBottom) {
    // The return value tells whether the source took the event. The height turns y = 20 from the
    // top into 960 - 20 = 940 from the bottom.
    EXPECT_TRUE(sdl.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)));
    EXPECT_FALSE(sdl.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 99, 99, SDL_TOUCH_MOUSEID)));
    frames(1);
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(10, 940));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, FingersAreTouchesAndTheFirstIsThePrimaryPointer) {
    // x is 0.5 * 540 = 270 and y is (1 - 0.25) * 960 = 720. The second finger, at the bottom left
    // in SDL's terms, lands on (0, 0).
    sdl.handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
    sdl.handleEvent(finger(SDL_FINGERDOWN, 2, 0.0f, 1.0f));
    EXPECT_FALSE(sdl.handleEvent(finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)));
    frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).position, glm::vec2(270, 720));
    EXPECT_EQ(Input::touch(1).position, glm::vec2(0, 0));
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(270, 720));
}

TEST_F(SdlInputTest, BackButtonIsEscapeAndRepeatsAreNotPresses) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_AC_BACK;
    sdl.handleEvent(down);
    frames(1);
    EXPECT_TRUE(Input::keyPressed(Key::Escape));
    // No key-up came in between, so the repeat leaves the key held without counting as a new
    // press.
    down.key.repeat = 1;
    sdl.handleEvent(down);
    frames(1);
    EXPECT_FALSE(Input::keyPressed(Key::Escape));
    EXPECT_TRUE(Input::keyHeld(Key::Escape));
}

}  // namespace
