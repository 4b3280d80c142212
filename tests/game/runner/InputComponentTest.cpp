// The input component: which pointer and steering key callbacks a frame gives, the first touch per
// activation, a paused frame, and an inactive component or a missing delegate.

#include "game/runner/InputComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/runner/InputDelegate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UITest.h"
#include "support/EngineTest.h"

namespace {

using platform::SceneObject;

// Drops the fraction and leaves z out, so the expected calls can be written as whole pixels: (30,
// -10, 0) becomes 30,-10.
std::string text(const glm::vec3& v) {
    return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
}

class InputJournal : public platform::Component, public InputDelegate {
  public:
    std::vector<std::string> calls;
    void firstTouch() override { calls.push_back("first"); }
    void touchDown(const glm::vec3& p) override { calls.push_back("down " + text(p)); }
    void touchUp(const glm::vec3& p) override { calls.push_back("up " + text(p)); }
    void touchHold(const glm::vec3& d) override {
        calls.push_back("hold " + text(d));
        holds.push_back(d.x);
    }
    std::vector<float> holds;  // the exact x of every touchHold
    void onInputUpdate(float dt) override { calls.push_back(dt > 0.0f ? "update" : "update 0"); }
};

class InputComponentTest : public testing_support::EngineTest {
  protected:
    InputComponentTest() : input(&script) { engine.addSystem(input); }
    ~InputComponentTest() override { engine.removeSystem(input); }

    // The input system keeps a pointer to the script, so the script must be declared first.
    platform::ScriptedInput script;
    platform::InputSystem input;
};

TEST_F(InputComponentTest, PressDragAndReleaseBecomeCallbacksThenTheFrameUpdate) {
    SceneObject& runner = SceneObject::create("Runner");
    auto& journal = runner.addComponent<InputJournal>();
    auto& component = runner.addComponent<InputComponent>();  // finds the delegate on its object
    component.activate();
    script.press(0, {100, 200});
    // Hold reports the movement since the previous frame, not the position. From (100, 200) to
    // (130, 190) that is 30,-10, resting gives 0,0, and going on to (110, 250) gives -20,60.
    script.move(1, {130, 190});
    script.move(2, {130, 190});
    script.move(3, {110, 250});
    script.release(4, {110, 250});
    // The script fills frames 0 to 4. The sixth frame has no touch, which accounts for the update
    // that ends the list on its own.
    frames(6);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"first", "down 100,200", "update", "hold 30,-10",
                                                       "update", "hold 0,0", "update", "hold -20,60",
                                                       "update", "up 110,250", "update", "update"}));
}

TEST_F(InputComponentTest, FirstTouchIsReportedOncePerActivation) {
    auto& journal = SceneObject::create("Runner").addComponent<InputJournal>();
    auto& component = SceneObject::create("Input").addComponent<InputComponent>();
    // The journal sits on another object, so the component cannot find it by itself and has to be
    // given it.
    component.initialize(journal);
    component.activate();
    auto tap = [&] {
        int at = script.nextFrame();
        script.press(at, {10, 10});
        script.release(at + 1, {10, 10});
        frames(2);
    };
    auto firsts = [&] { return std::count(journal.calls.begin(), journal.calls.end(), "first"); };

    tap();
    tap();
    EXPECT_EQ(firsts(), 1);
    // Switching off and on again makes the next touch count as a first one.
    component.deactivate();
    component.activate();
    tap();
    EXPECT_EQ(firsts(), 2);
    // Reset has the same effect without a new activation: the tap after it is still reported, so
    // the component has stayed active.
    component.reset();
    tap();
    EXPECT_EQ(firsts(), 3);
}

TEST_F(InputComponentTest, SteeringKeysPressDragAndReleaseAsAFingerWould) {
    using platform::Key;
    platform::Screen::setSize(540, 960);
    SceneObject& runner = SceneObject::create("Runner");
    auto& journal = runner.addComponent<InputJournal>();
    runner.addComponent<InputComponent>().activate();
    script.keyDown(0, Key::Right);  // first press: starts, then drags right at once
    script.keyDown(2, Key::A);      // both ways held: they cancel out
    script.keyUp(3, Key::Right);    // left only
    script.keyUp(4, Key::A);        // the last key up is a release
    frames(6);
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"first", "down 0,0", "hold 10,0", "update", "hold 10,0", "update",
                                        "hold 0,0", "update", "hold -10,0", "update", "up 0,0", "update",
                                        "update"}));
    // KEY_DRAG_SPEED reference pixels a second, in pixels of this screen half the reference width.
    const float step = InputComponent::KEY_DRAG_SPEED * kFrame * 540.0f / 1080.0f;
    ASSERT_EQ(journal.holds.size(), 4u);
    EXPECT_FLOAT_EQ(journal.holds[0], step);
    EXPECT_FLOAT_EQ(journal.holds[3], -step);

    // While a finger holds, the last key up is no release: the finger's own release is.
    journal.calls.clear();
    int at = script.nextFrame();
    script.press(at, {50, 50});
    script.keyDown(at + 1, Key::D);
    script.keyUp(at + 2, Key::D);
    script.release(at + 3, {50, 50});
    frames(4);
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"down 50,50", "update", "hold 0,0", "down 50,50", "hold 10,0",
                                        "update", "hold 0,0", "update", "up 50,50", "update"}));
    platform::Screen::resetState();
}

TEST_F(InputComponentTest, AFrameWithoutGameTimeReportsNothingAndADragHeldThroughItDoesNotJump) {
    SceneObject& runner = SceneObject::create("Runner");
    auto& journal = runner.addComponent<InputJournal>();
    runner.addComponent<InputComponent>().activate();
    script.press(0, {100, 100});
    frames(1);
    journal.calls.clear();
    // Paused: the finger moves and a steering key goes down and up, and none of it reaches the delegate.
    platform::Time::setTimeScale(0.0f);
    script.move(1, {300, 100});
    script.keyDown(2, platform::Key::Left);
    script.keyUp(3, platform::Key::Left);
    frames(3);
    EXPECT_TRUE(journal.calls.empty());
    platform::Time::setTimeScale(1.0f);
    script.move(4, {310, 100});
    frames(1);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"hold 10,0", "update"}));
}

TEST_F(InputComponentTest, InactiveOrWithoutDelegateNothingIsCalled) {
    SceneObject& runner = SceneObject::create("Runner");
    auto& journal = runner.addComponent<InputJournal>();
    auto& component = runner.addComponent<InputComponent>();
    // The delegate is in place and a press arrives, so the missing activation is the one thing
    // that keeps the journal empty.
    script.press(0, {10, 10});
    frames(2);
    EXPECT_TRUE(journal.calls.empty());
    EXPECT_FALSE(component.isActive());

    // The delegate's object is gone: an active component reads nothing and calls nothing.
    auto& orphan = SceneObject::create("Orphan").addComponent<InputComponent>();
    auto& gone = SceneObject::create("Gone").addComponent<InputJournal>();
    orphan.initialize(gone);
    orphan.activate();
    // Immediate destruction removes the delegate before the next frame, while the component is
    // still active and set to use it. The frame below must get through that without a crash.
    platform::Object::destroyImmediate(&gone.sceneObject());
    script.release(script.nextFrame(), {10, 10});
    frames(1);
    EXPECT_TRUE(journal.calls.empty());
}

// A press that lands on a button belongs to the button: the runner neither starts nor steers with it.
class InputOverUITest : public platform::UITest {
  protected:
    void SetUp() override {
        // Both systems are in the engine before the base class sets up its part, and teardown
        // undoes this in the opposite order. They are members of this class, so they must be
        // removed before they are destroyed.
        engine.addSystem(input);
        engine.addSystem(events);
        UITest::SetUp();
    }
    void TearDown() override {
        UITest::TearDown();
        engine.removeSystem(events);
        engine.removeSystem(input);
    }

    platform::ScriptedInput script;
    platform::InputSystem input{&script};
    platform::UIEventSystem events;
};

TEST_F(InputOverUITest, APressOnAButtonNeitherStartsNorSteers) {
    platform::Canvas& canvas = makeCanvas("Canvas");
    makeWidget<platform::Image>("Pause", canvas.transform(), {0, 0, 200, 200})
        .sceneObject()
        .addComponent<platform::Button>();
    SceneObject& runner = SceneObject::create("Runner");
    auto& journal = runner.addComponent<InputJournal>();
    runner.addComponent<InputComponent>().activate();

    // This press lies inside the button's 200 by 200 area, so frames 0 to 2 give nothing but
    // updates, even where the pointer has left the button.
    script.press(0, {50, 50});
    script.move(1, {400, 600});  // dragged off the button: still the button's press
    script.release(2, {400, 600});
    script.press(3, {300, 600});
    script.move(4, {50, 50});  // begun beside the button: the game's, wherever it goes
    frames(5);
    // The first touch is reported in frame 3, so the press on the button did not use it up. The
    // last movement runs from (300, 600) to (50, 50), which is -250,-550, and it counts although
    // it ends on the button.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"update", "update", "update", "first", "down 300,600",
                                                       "update", "hold -250,-550", "update"}));
}

}  // namespace
