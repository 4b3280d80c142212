#include "platform/ui/UIEventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITest.h"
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
        engine.removeSystem(events);
        UITest::TearDown();
    }

    // A button with an image covering `r`; its clicks are recorded under `name`.
    Button& button(const std::string& name, Transform& parent, UIRect r) {
        Image& image = makeWidget<Image>(name, parent, r);
        Button& b = image.sceneObject().addComponent<Button>();
        b.onClick().subscribe(b, [this, name] { clicks.push_back(name); });
        return b;
    }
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
    button("Upper", top.transform(), {100, 100, 200, 200});
    button("Lower", bottom.transform(), {150, 150, 200, 200});
    tap({200, 200});  // both cover it
    tap({320, 320});  // only the lower one
    EXPECT_EQ(clicks, (std::vector<std::string>{"Upper", "Lower"}));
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
    a.transform().setAsLastSibling();
    tap({350, 350});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnSecond", "B", "A"}));
}

TEST_F(UIEventSystemTest, WhatCannotBeSeenOrHitLetsThePressThrough) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& below = button("Below", canvas.transform(), {0, 0, 200, 200});
    Button& above = button("Above", canvas.transform(), {0, 0, 200, 200});
    Image& cover = makeWidget<Image>("Cover", canvas.transform(), {0, 0, 200, 200});

    cover.setRaycastTarget(false);
    above.sceneObject().setActive(false);
    tap({100, 100});
    above.sceneObject().setActive(true);
    above.getComponent<Image>()->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below"}));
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
    EXPECT_EQ(events.handlerAt({100, 100}), &above);
    above.setInteractable(true);
    tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above"}));
}

TEST_F(UIEventSystemTest, CanvasGroupsBlockOrPassPressesAndDisableClicksBelowThem) {
    Canvas& canvas = makeCanvas("Canvas");
    button("Below", canvas.transform(), {0, 0, 200, 200});
    RectTransform& panel = RectTransform::create("Panel", &canvas.transform());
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
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "InPanel", "InPanel"}));
}

TEST_F(UIEventSystemTest, AClickNeedsTheReleaseOverThePressedWidget) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& ok = button("Ok", canvas.transform(), {0, 0, 100, 100});
    button("Other", canvas.transform(), {200, 0, 100, 100});
    Image& label = makeWidget<Image>("Label", ok.transform(), {10, 10, 50, 20});
    events.submit({0, PointerPhase::Down, {50, 50}});
    events.submit({0, PointerPhase::Move, {250, 50}});
    events.submit({0, PointerPhase::Up, {250, 50}});  // released over another button: nothing
    frames(1);
    EXPECT_TRUE(clicks.empty());
    tap({20, 15});  // on a child graphic: the press bubbles up to the button
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
    EXPECT_EQ(events.raycast({20, 15}), &label);
}

TEST_F(UIEventSystemTest, TogglesFlipAndDropdownsStepOnClick) {
    Canvas& canvas = makeCanvas("Canvas");
    Toggle& toggle = makeWidget<Image>("Toggle", canvas.transform(), {0, 0, 100, 100})
                         .sceneObject()
                         .addComponent<Toggle>();
    Image& mark = makeWidget<Image>("Check", toggle.transform(), {25, 25, 50, 50});
    mark.setRaycastTarget(false);
    toggle.setCheckmark(&mark);
    std::vector<bool> values;
    toggle.onValueChanged().subscribe(toggle, [&](bool on) { values.push_back(on); });
    EXPECT_FALSE(mark.enabled());
    tap({50, 50});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.enabled());
    tap({50, 50});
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
    dropdown.setOptions({"en", "de", "fr"});
    EXPECT_EQ(caption.text(), "en");
    tap({250, 50});
    tap({250, 50});
    tap({250, 50});               // wraps
    dropdown.setValue(7);         // clamped to the last option
    dropdown.setOptions({"en"});  // the value no longer exists
    EXPECT_EQ(picks, (std::vector<int>{1, 2, 0, 2, 0}));
    EXPECT_EQ(caption.text(), "en");
}

TEST_F(UIEventSystemTest, RelaysReportEachPointersPressDragsAndReleaseWherever) {
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& area = RectTransform::create("Area", &canvas.transform());
    area.setAnchors({0, 0}, {1, 0.5f});  // the lower half
    area.setSizeDelta({0, 0});
    area.sceneObject().addComponent<Image>().setColor({0, 0, 0, 0});
    PointerEventRelay& relay = area.sceneObject().addComponent<PointerEventRelay>();
    std::vector<std::string> seen;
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
    EXPECT_FALSE(events.isPressed(4));
    events.submit({3, PointerPhase::Move, {130, 700}});  // leaves the area and still drags
    events.submit({3, PointerPhase::Up, {130, 700}});
    events.submit({4, PointerPhase::Up, {120, 800}});
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 3 100,100 d0,0", "drag 3 130,140 d30,40",
                                              "drag 3 130,700 d0,560", "up 3 130,700 d0,0"}));
    EXPECT_FALSE(events.isPressed(3));
}

TEST_F(UIEventSystemTest, ADestroyedTargetGetsNothingMore) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& b = button("Gone", canvas.transform(), {0, 0, 100, 100});
    events.submit({0, PointerPhase::Down, {50, 50}});
    frames(1);
    Object::destroyImmediate(&b.sceneObject());
    events.submit({0, PointerPhase::Move, {60, 60}});
    events.submit({0, PointerPhase::Up, {60, 60}});
    frames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(events.isPressed(0));
    EXPECT_EQ(events.raycast({50, 50}), nullptr);
}

}  // namespace
}  // namespace platform
