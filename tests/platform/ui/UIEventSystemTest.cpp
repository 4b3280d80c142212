/*
 * Sends pointer events into the UI and checks which widget gets each press, drag, release and
 * click. One fixture submits the events by hand and then runs a frame to have them handled; the
 * fixture built on it plays a script, keyed by frame number, through the input system instead. A
 * press ties a pointer to the widget it lands on, and that pointer's later moves and release are
 * judged against that widget. Callbacks are recorded in vectors and compared whole, so a missing,
 * extra or misplaced call fails the test.
 */
#include "platform/ui/UIEventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UITest.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventRelay.h"
#include "platform/ui/Toggle.h"

namespace platform {
namespace {

// Canvases at scale factor 1 on the 540 x 960 screen: canvas units are pixels.
class UIEventSystemTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        engine.addSystem(events);
    }
    void TearDown() override {
        // The system is a member of the fixture, so the engine has to let go of it before the
        // fixture is destroyed.
        engine.removeSystem(events);
        UITest::TearDown();
    }

    // A button with an image covering `r`; its clicks are recorded under `name`.
    Button& button(const std::string& name, Transform& parent, UIRect r) {
        // The image is what a raycast hits; the button on the same object then handles the press.
        // Without a graphic there would be nothing to hit.
        Image& image = makeWidget<Image>(name, parent, r);
        Button& b = image.sceneObject().addComponent<Button>();
        // The name is captured by value, since the callback runs long after the caller's string
        // may be gone.
        b.onClick().subscribe(b, [this, name] { clicks.push_back(name); });
        return b;
    }
    // Both events are submitted before the frame runs, so a whole click has to work within a
    // single frame. The id tells pointers apart.
    void tap(glm::vec2 p, int id = 0) {
        events.submit({id, PointerPhase::Down, p});
        events.submit({id, PointerPhase::Up, p});
        frames(1);
    }

    UIEventSystem events;
    std::vector<std::string> clicks;
};

TEST_F(UIEventSystemTest, TheCanvasWithTheHigherSortingOrderTakesThePress) {
    Canvas& top = makeCanvas("Top", 5);  // created first: hierarchy order would put it below
    Canvas& bottom = makeCanvas("Bottom", 1);
    // Rectangles are x, y, width, height: Upper spans 100 to 300 and Lower 150 to 350 on both
    // axes, so 200 lies in both and 320 only in Lower.
    button("Upper", top.transform(), {100, 100, 200, 200});
    button("Lower", bottom.transform(), {150, 150, 200, 200});
    tap({200, 200});  // both cover it
    tap({320, 320});  // only the lower one
    EXPECT_EQ(clicks, (std::vector<std::string>{"Upper", "Lower"}));
    // Order 0 is now below Bottom's 1, so the same point changes hands. A new order has to count
    // for the very next press.
    top.setSortingOrder(0);
    tap({200, 200});
    EXPECT_EQ(clicks.back(), "Lower");
}

TEST_F(UIEventSystemTest, EqualOrdersAndSiblingsGoByHierarchyLaterOnTop) {
    Canvas& first = makeCanvas("First");
    Canvas& second = makeCanvas("Second");
    button("OnFirst", first.transform(), {0, 0, 100, 100});
    button("OnSecond", second.transform(), {0, 0, 100, 100});
    Button& a = button("A", first.transform(), {300, 300, 100, 100});
    button("B", first.transform(), {300, 300, 100, 100});
    tap({50, 50});
    tap({350, 350});
    // A moves behind B in the sibling list and so comes out on top; the point that gave B now
    // gives A.
    a.transform().setAsLastSibling();
    tap({350, 350});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnSecond", "B", "A"}));
}

TEST_F(UIEventSystemTest, WhatCannotBeSeenOrHitLetsThePressThrough) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& below = button("Below", canvas.transform(), {0, 0, 200, 200});
    Button& above = button("Above", canvas.transform(), {0, 0, 200, 200});
    Image& cover = makeWidget<Image>("Cover", canvas.transform(), {0, 0, 200, 200});

    // Cover is the topmost of the three but is no raycast target, and Above is inactive, so the
    // first tap goes down to Below.
    cover.setRaycastTarget(false);
    above.sceneObject().setActive(false);
    tap({100, 100});
    above.sceneObject().setActive(true);
    // The button itself is active again here, but with its image disabled it offers nothing to
    // hit.
    above.getComponent<Image>()->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below"}));
    // A raycast answers with the graphic that was hit, not with the button that would handle the
    // press.
    EXPECT_EQ(events.raycast({100, 100}), below.getComponent<Image>());
    cover.setRaycastTarget(true);
    EXPECT_EQ(events.raycast({100, 100}), &cover);
}

TEST_F(UIEventSystemTest, ANonInteractableWidgetAboveTakesThePressWithoutClicking) {
    Canvas& canvas = makeCanvas("Canvas");
    button("Below", canvas.transform(), {0, 0, 200, 200});
    Button& above = button("Above", canvas.transform(), {0, 0, 200, 200});
    above.setInteractable(false);
    tap({100, 100});
    EXPECT_TRUE(clicks.empty());
    // The disabled button still counts as the handler, which is why the press stops there and does
    // not reach Below.
    EXPECT_EQ(events.handlerAt({100, 100}), &above);
    above.setInteractable(true);
    tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above"}));
}

TEST_F(UIEventSystemTest, CanvasGroupsBlockOrPassPressesAndDisableClicksBelowThem) {
    Canvas& canvas = makeCanvas("Canvas");
    button("Below", canvas.transform(), {0, 0, 200, 200});
    RectTransform& panel = RectTransform::create("Panel", &canvas.transform());
    // Anchors from corner to corner with a size delta of 0 make the panel exactly as large as its
    // parent, so it covers the button below.
    panel.setAnchors({0, 0}, {1, 1});
    panel.setSizeDelta({0, 0});
    CanvasGroup& group = panel.sceneObject().addComponent<CanvasGroup>();
    RectTransform& inner = RectTransform::create("Inner", &panel.transform());  // groups reach grandchildren
    inner.setAnchors({0, 0}, {1, 1});
    inner.setSizeDelta({0, 0});
    button("InPanel", inner.transform(), {0, 0, 200, 200});

    group.setInteractable(false);  // still blocks: the press is swallowed
    tap({100, 100});
    EXPECT_TRUE(clicks.empty());
    group.setBlocksRaycasts(false);  // now it falls through to the button below
    tap({100, 100});
    group.setBlocksRaycasts(true);
    group.setInteractable(true);
    tap({100, 100});
    group.setEnabled(false);  // a disabled group has no say
    tap({100, 100});
    // Four taps but three clicks: the first was swallowed, the second went to Below, and the last
    // two reached the button in the panel.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "InPanel", "InPanel"}));
}

TEST_F(UIEventSystemTest, AClickNeedsTheReleaseOverThePressedWidget) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& ok = button("Ok", canvas.transform(), {0, 0, 100, 100});
    button("Other", canvas.transform(), {200, 0, 100, 100});
    // The label spans x 10 to 60 and y 10 to 30, so the press at 50,50 misses it and lands on the
    // button's own image, while the tap at 20,15 hits the label.
    Image& label = makeWidget<Image>("Label", ok.transform(), {10, 10, 50, 20});
    events.submit({0, PointerPhase::Down, {50, 50}});
    events.submit({0, PointerPhase::Move, {250, 50}});
    events.submit({0, PointerPhase::Up, {250, 50}});  // released over another button: nothing
    frames(1);
    EXPECT_TRUE(clicks.empty());
    tap({20, 15});  // on a child graphic: the press bubbles up to the button
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
    // The raycast stops at the child graphic; going up to the button is a separate step for
    // finding the handler.
    EXPECT_EQ(events.raycast({20, 15}), &label);
}

TEST_F(UIEventSystemTest, TogglesFlipAndDropdownsStepOnClick) {
    Canvas& canvas = makeCanvas("Canvas");
    Toggle& toggle = makeWidget<Image>("Toggle", canvas.transform(), {0, 0, 100, 100})
                         .sceneObject()
                         .addComponent<Toggle>();
    Image& mark = makeWidget<Image>("Check", toggle.transform(), {25, 25, 50, 50});
    // The mark lies over 50,50, where the taps land, so it is kept out of hit testing and the
    // toggle's own image takes them.
    mark.setRaycastTarget(false);
    toggle.setCheckmark(&mark);
    std::vector<bool> values;
    toggle.onValueChanged().subscribe(toggle, [&](bool on) { values.push_back(on); });
    // The toggle starts off, and handing it a checkmark brings the mark in line at once, before
    // any click.
    EXPECT_FALSE(mark.enabled());
    tap({50, 50});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.enabled());
    tap({50, 50});
    // The second tap left the toggle off. Setting it on silently changes the state, so the next
    // call finds nothing to change and the list stays at the two values from the taps.
    toggle.setIsOnWithoutNotify(true);
    toggle.setIsOn(true);  // no change, no notification
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    toggle.setInteractable(false);
    tap({50, 50});
    EXPECT_TRUE(toggle.isOn());

    Dropdown& dropdown = makeWidget<Image>("Dropdown", canvas.transform(), {200, 0, 100, 100})
                             .sceneObject()
                             .addComponent<Dropdown>();
    Text& caption = makeWidget<Text>("Caption", dropdown.transform(), {0, 0, 100, 100});
    caption.setRaycastTarget(false);
    dropdown.setCaption(&caption);
    std::vector<int> picks;
    dropdown.onValueChanged().subscribe(dropdown, [&](int v) { picks.push_back(v); });
    // The value stays at 0, so the caption is filled in but no pick is recorded.
    dropdown.setOptions({"en", "de", "fr"});
    EXPECT_EQ(caption.text(), "en");
    tap({250, 50});
    tap({250, 50});
    tap({250, 50});               // wraps
    dropdown.setValue(7);         // clamped to the last option
    dropdown.setOptions({"en"});  // the value no longer exists
    // Three taps over three options give 1, 2 and back to 0. Setting 7 ends at index 2, and
    // cutting the list to one option pulls 2 down to 0, which is notified like any other change.
    EXPECT_EQ(picks, (std::vector<int>{1, 2, 0, 2, 0}));
    EXPECT_EQ(caption.text(), "en");
}

TEST_F(UIEventSystemTest, RelaysReportEachPointersPressDragsAndReleaseWherever) {
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& area = RectTransform::create("Area", &canvas.transform());
    area.setAnchors({0, 0}, {1, 0.5f});  // the lower half
    area.setSizeDelta({0, 0});
    // Fully transparent, yet it still takes presses: colour plays no part in hit testing.
    area.sceneObject().addComponent<Image>().setColor({0, 0, 0, 0});
    PointerEventRelay& relay = area.sceneObject().addComponent<PointerEventRelay>();
    std::vector<std::string> seen;
    // Builds a callback that writes one line per event: the kind, pointer id, position and, after
    // the d, the motion, all cut to whole numbers.
    auto record = [&](const char* what) {
        return [&seen, what](const PointerEventData& d) {
            seen.push_back(std::string(what) + " " + std::to_string(d.pointerId) + " " +
                           std::to_string(static_cast<int>(d.position.x)) + "," +
                           std::to_string(static_cast<int>(d.position.y)) + " d" +
                           std::to_string(static_cast<int>(d.delta.x)) + "," +
                           std::to_string(static_cast<int>(d.delta.y)));
        };
    };
    relay.pointerDown().subscribe(relay, record("down"));
    relay.pointerDrag().subscribe(relay, record("drag"));
    relay.pointerUp().subscribe(relay, record("up"));

    events.submit({3, PointerPhase::Down, {100, 100}});
    events.submit({4, PointerPhase::Down, {100, 800}});  // upper half: not on the relay
    events.submit({3, PointerPhase::Move, {100, 100}});  // no motion, no drag
    events.submit({3, PointerPhase::Move, {130, 140}});
    events.submit({4, PointerPhase::Move, {120, 800}});
    frames(1);
    EXPECT_TRUE(events.isPressed(3));
    // Pointer 4 is down too, but it landed on no widget, and only a pointer that holds one counts
    // as pressed.
    EXPECT_FALSE(events.isPressed(4));
    events.submit({3, PointerPhase::Move, {130, 700}});  // leaves the area and still drags
    events.submit({3, PointerPhase::Up, {130, 700}});
    events.submit({4, PointerPhase::Up, {120, 800}});
    frames(1);
    // Motion is measured from the same pointer's last position: 130,140 less 100,100 is 30,40,
    // then 700 less 140 is 560. The release happens where the last drag ended, so it reports none.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 3 100,100 d0,0", "drag 3 130,140 d30,40",
                                              "drag 3 130,700 d0,560", "up 3 130,700 d0,0"}));
    EXPECT_FALSE(events.isPressed(3));
}

TEST_F(UIEventSystemTest, ADestroyedTargetGetsNothingMore) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& b = button("Gone", canvas.transform(), {0, 0, 100, 100});
    events.submit({0, PointerPhase::Down, {50, 50}});
    // This frame lets the press reach the button, so the button is destroyed while the pointer
    // still holds it.
    frames(1);
    Object::destroyImmediate(&b.sceneObject());
    events.submit({0, PointerPhase::Move, {60, 60}});
    events.submit({0, PointerPhase::Up, {60, 60}});
    frames(1);
    EXPECT_TRUE(clicks.empty());
    // The hold has to end with the widget; a pointer left pressed here would point at an object
    // that no longer exists.
    EXPECT_FALSE(events.isPressed(0));
    EXPECT_EQ(events.raycast({50, 50}), nullptr);
}

// The UI fed by the frame's input events, as the app wires it.
class UIInputTest : public UIEventSystemTest {
  protected:
    void SetUp() override {
        // The input system goes onto the engine ahead of the UI that feeds on it, and TearDown
        // takes the two off in reverse order.
        engine.addSystem(input);
        UIEventSystemTest::SetUp();
    }
    void TearDown() override {
        UIEventSystemTest::TearDown();
        engine.removeSystem(input);
    }

    // A transparent relay over the whole screen, recording what each pointer does to it.
    void recordEverything() {
        Canvas& canvas = makeCanvas("Canvas");
        RectTransform& area = RectTransform::create("Area", &canvas.transform());
        area.setAnchors({0, 0}, {1, 1});
        area.setSizeDelta({0, 0});
        area.sceneObject().addComponent<Image>().setColor({0, 0, 0, 0});
        PointerEventRelay& relay = area.sceneObject().addComponent<PointerEventRelay>();
        // Captures the fixture and not a local, because the callbacks run in later frames, when
        // this method has long returned.
        auto record = [this](const char* what) {
            return [this, what](const PointerEventData& d) {
                seen.push_back(std::string(what) + " " + std::to_string(d.pointerId) + " " +
                               std::to_string(static_cast<int>(d.position.x)) + "," +
                               std::to_string(static_cast<int>(d.position.y)) + " d" +
                               std::to_string(static_cast<int>(d.delta.x)) + "," +
                               std::to_string(static_cast<int>(d.delta.y)));
            };
        };
        relay.pointerDown().subscribe(relay, record("down"));
        relay.pointerDrag().subscribe(relay, record("drag"));
        relay.pointerUp().subscribe(relay, record("up"));
    }

    ScriptedInput script;
    // Holds a pointer to the script, so the script has to be declared first: it is then built
    // earlier and destroyed later.
    InputSystem input{&script};
    std::vector<std::string> seen;
};

// Each frame's input reaches the widgets once, in the order it came: the mouse as one pointer, each finger
// as one of its own.
TEST_F(UIInputTest, TheFramesInputEventsReachTheWidgetsInOrder) {
    struct Case {
        const char* name;
        std::function<void(ScriptedInput&)> input;  // frames 0 to 3
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a mouse press, drag and release over four frames",
         [](ScriptedInput& s) {
             // Motion before the press is mere hovering and must not show up as a drag.
             s.move(0, {5, 5});
             s.press(0, {10, 20});
             s.move(1, {15, 25});
             // The release lies 1,1 beyond the last drag. That step travels with the release
             // itself instead of giving one more drag, and the move after it in the same frame is
             // not reported.
             s.release(3, {16, 26});
             s.move(3, {40, 40});
         },
         {"down -1 10,20 d0,0", "drag -1 15,25 d5,5", "up -1 16,26 d1,1"}},
        {"a click within one frame gives both events",
         [](ScriptedInput& s) {
             s.press(0, {10, 20});
             s.release(0, {10, 20});
         },
         {"down -1 10,20 d0,0", "up -1 10,20 d0,0"}},
        {"a release and a new press within one frame",
         [](ScriptedInput& s) {
             s.press(0, {1, 1});
             // The button is up and down again within frame 1. Comparing only the held state at
             // the end of each frame would miss both changes.
             s.release(1, {1, 1});
             s.press(1, {2, 2});
             s.release(3, {2, 2});
         },
         {"down -1 1,1 d0,0", "up -1 1,1 d0,0", "down -1 2,2 d0,0", "up -1 2,2 d0,0"}},
        {"a finger is its own pointer and is not counted again as the mouse",
         [](ScriptedInput& s) {
             s.touchDown(0, 7, {30, 40});
             s.touchMove(1, 7, {35, 45});
             s.touchUp(3, 7, {36, 46});
         },
         {"down 7 30,40 d0,0", "drag 7 35,45 d5,5", "up 7 36,46 d1,1"}},
        {"a tap within one frame",
         [](ScriptedInput& s) {
             s.touchDown(0, 2, {30, 40});
             s.touchMove(0, 2, {33, 44});
             // All three touch events survive one frame, each with its own step: 33,44 less 30,40
             // is 3,4, then 1,0.
             s.touchUp(0, 2, {34, 44});
         },
         {"down 2 30,40 d0,0", "drag 2 33,44 d3,4", "up 2 34,44 d1,0"}},
        {"two fingers, one cancelled",
         [](ScriptedInput& s) {
             s.touchDown(0, 0, {10, 10});
             s.touchDown(0, 1, {90, 90});
             // To a relay a cancelled finger looks like a release, here with the motion from 10,10
             // to 12,12. The other finger carries on unaffected.
             s.touchCancel(1, 0, {12, 12});
             s.touchMove(1, 1, {80, 80});
             s.touchUp(2, 1, {80, 80});
         },
         {"down 0 10,10 d0,0", "down 1 90,90 d0,0", "up 0 12,12 d2,2", "drag 1 80,80 d-10,-10",
          "up 1 80,80 d0,0"}},
        {"the mouse held while a finger comes and goes",
         [](ScriptedInput& s) {
             s.press(0, {5, 5});
             s.touchDown(1, 3, {50, 50});
             // The mouse and the finger each measure motion from their own last position, so the
             // release gives 1,1 and not the distance to the finger.
             s.release(2, {6, 6});
             s.touchUp(2, 3, {50, 50});
         },
         {"down -1 5,5 d0,0", "down 3 50,50 d0,0", "up -1 6,6 d1,1", "up 3 50,50 d0,0"}},
    };
    recordEverything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // A new script for each case, so that frame numbers start again at 0; the four frames run
        // below play frames 0 to 3.
        ScriptedInput fresh;
        input.setSource(&fresh);
        c.input(fresh);
        frames(4);
        EXPECT_EQ(seen, c.expected);
        // Each case has to leave the mouse up, or the next one would start in the middle of a
        // press.
        EXPECT_FALSE(events.isPressed(InputState::kMousePointerId));
    }
    // The last case's script is gone once the loop ends, so the input system must be given one
    // that lives on before another frame runs.
    input.setSource(&script);
}

TEST_F(UIInputTest, ACancelledTouchReleasesWithoutAClick) {
    Canvas& canvas = makeCanvas("Canvas");
    button("Play", canvas.transform(), {0, 0, 200, 200});
    // The same finger id is used twice: frames 0 and 1 hold a press that is cancelled on the
    // button, frames 2 and 3 a proper tap in the same spot.
    script.touchDown(0, 1, {50, 50});
    script.touchCancel(1, 1, {50, 50});
    script.touchDown(2, 1, {50, 50});
    script.touchUp(3, 1, {50, 50});
    frames(2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(events.isPressed(1));
    frames(2);
    // The cancelled press must leave nothing behind that would block or double the click of the
    // next one.
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

// Steers the way the game's input component does: only with a pointer the UI does not own.
struct Steerer : Component {
    // Gets one word for each frame in which the pointer is held or released; idle frames add
    // nothing.
    std::vector<std::string> frames;
    void update() override {
        // The release is asked for as well because the pointer is no longer held in that frame,
        // and the frame must still be credited to the right owner.
        if (!Input::pointerHeld() && !Input::pointerReleased()) return;
        UIEventSystem* ui = Engine::running<UIEventSystem>();
        // Without a running UI the pointer belongs to the game.
        frames.push_back(ui && ui->isPointerOverUI(Input::pointerId()) ? "ui" : "steer");
    }
};

TEST_F(UIInputTest, APressOnAButtonNeverAlsoSteers) {
    EXPECT_EQ(Engine::running<UIEventSystem>(), &events);
    Canvas& canvas = makeCanvas("Canvas");
    button("Next", canvas.transform(), {0, 0, 200, 200});
    Steerer& steerer = SceneObject::create("Runner").addComponent<Steerer>();
    // On the button, dragged off and back, released on it: the UI's throughout, and one click.
    script.press(0, {50, 50});
    script.move(1, {300, 600});
    script.move(2, {60, 60});
    script.release(3, {60, 60});
    // Begun beside the button, dragged onto it and released there: the game's throughout, no click.
    script.touchDown(5, 4, {300, 600});
    script.touchMove(6, 4, {50, 50});
    script.touchUp(7, 4, {50, 50});
    frames(9);
    // Frames 0 to 3 belong to the button and 5 to 7 to the game. Frames 4 and 8 have no pointer
    // down or lifted, so nine frames give seven entries.
    EXPECT_EQ(steerer.frames, (std::vector<std::string>{"ui", "ui", "ui", "ui", "steer", "steer", "steer"}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Next"});
    // A lifted finger is over nothing; the mouse hovers where it was last seen.
    EXPECT_FALSE(events.isPointerOverUI(4));
    EXPECT_TRUE(events.isPointerOverUI(InputState::kMousePointerId));
    // Script frames count from the start of the test, so a move added this late has to be placed
    // at the upcoming frame.
    script.move(script.nextFrame(), {300, 600});
    frames(1);
    EXPECT_FALSE(events.isPointerOverUI(InputState::kMousePointerId));
    // An id that was never used is over nothing.
    EXPECT_FALSE(events.isPointerOverUI(77));
}

}  // namespace
}  // namespace platform
