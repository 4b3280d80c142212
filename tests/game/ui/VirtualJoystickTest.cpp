#include "game/ui/VirtualJoystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIEventSystem.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::SceneObject;

// The game's joystick from its template, on a screen of the reference resolution (1080 x 1920: a canvas
// unit is a pixel), fed through the scripted input and the UI's event system as in the game.
class VirtualJoystickTest : public testing_support::EngineTest {
  protected:
    platform::ScriptedInput script;
    platform::InputSystem input{&script};
    platform::UIEventSystem events;
    VirtualJoystick* joystick = nullptr;
    platform::Image* base = nullptr;
    platform::Image* knob = nullptr;

    VirtualJoystickTest() {
        engine.addSystem(input);
        engine.addSystem(events);
    }
    ~VirtualJoystickTest() override {
        engine.removeSystem(events);
        engine.removeSystem(input);
        platform::Screen::resetState();
    }

    void SetUp() override {
        platform::Screen::resetState();
        platform::Screen::setSize(1080, 1920);
        take(platform::Instantiator::instantiate("templates/ui/VirtualJoystick.json"));
    }
    void take(SceneObject& root) {
        joystick = root.getComponent<VirtualJoystick>();
        ASSERT_NE(joystick, nullptr);
        SceneObject& baseObject = root.transform().find("Touch Area/Base")->sceneObject();
        base = baseObject.getComponent<platform::Image>();
        knob = baseObject.transform().find("Knob")->sceneObject().getComponent<platform::Image>();
        frames(1);  // the first update sizes it
    }

    // Schedules input `delay` frames from the next one; the test then steps the frames.
    int at(int delay = 0) const { return script.nextFrame() + delay; }
    glm::vec2 baseCentre() const { return base->rectTransform()->screenPosition(); }
    // The knob's centre relative to the base's, in pixels.
    glm::vec2 knobOffset() const { return knob->rectTransform()->screenPosition() - baseCentre(); }
    bool shown() const { return base->enabled() && knob->enabled(); }
};

void expectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(VirtualJoystickTest, SizesComeFromTheSmallerReferenceSideAndItStartsHidden) {
    EXPECT_FLOAT_EQ(joystick->joystickSize, 216.0f);
    EXPECT_FLOAT_EQ(joystick->insideSize, 108.0f);
    EXPECT_FLOAT_EQ(joystick->deadZoneSize, 21.6f);
    EXPECT_FLOAT_EQ(joystick->insideMaxDistance, 54.0f);
    EXPECT_FLOAT_EQ(joystick->maxDistance, 108000.0f);
    EXPECT_EQ(base->rectTransform()->rect().size(), glm::vec2(216.0f, 216.0f));
    EXPECT_EQ(knob->rectTransform()->rect().size(), glm::vec2(108.0f, 108.0f));
    EXPECT_FALSE(base->enabled());
    EXPECT_FALSE(knob->enabled());
    EXPECT_EQ(joystick->state, VirtualJoystickState::INACTIVE);
    EXPECT_EQ(joystick->startId, -1);
}

// A press, a drag within the dead zone, out of it, beyond the knob's travel, and the release.
TEST_F(VirtualJoystickTest, APressADragBeyondTheRadiusAndARelease) {
    const glm::vec2 press{400, 700};
    script.touchDown(at(), 7, press);
    frames(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(joystick->state, VirtualJoystickState::DEAD_ZONE);
    EXPECT_EQ(joystick->startId, 7);
    EXPECT_EQ(joystick->startPosition, press);
    expectNear(baseCentre(), press, "the base sits under the finger");
    expectNear(knobOffset(), {0, 0}, "the knob sits on the base");

    const struct {
        glm::vec2 finger;
        VirtualJoystickState state;
        glm::vec2 knob;
        float angle;
    } steps[] = {
        {{410, 700}, VirtualJoystickState::DEAD_ZONE, {10, 0}, 0.0f},                   // 10 < 21.6
        {{400, 730}, VirtualJoystickState::ACTIVE, {0, 30}, 90.0f},                     // 21.6 <= 30 <= 54
        {{330, 630}, VirtualJoystickState::ACTIVE, {-38.18377f, -38.18377f}, -135.0f},  // 99: clamped to 54
        {{395, 700}, VirtualJoystickState::DEAD_ZONE, {-5, 0}, 180.0f},                 // back inside
    };
    for (const auto& step : steps) {
        script.touchMove(at(), 7, step.finger);
        frames(1);
        const glm::vec2 v = step.finger - press;
        SCOPED_TRACE(std::to_string(v.x) + ", " + std::to_string(v.y));
        EXPECT_EQ(joystick->state, step.state);
        expectNear(knobOffset(), step.knob, "knob");
        expectNear(joystick->direction, v / std::sqrt(v.x * v.x + v.y * v.y), "direction");
        EXPECT_NEAR(joystick->angle, step.angle, 1e-3f);
        expectNear(baseCentre(), press, "the base stays within the follow distance");
    }

    script.touchUp(at(), 7, {395, 700});
    frames(1);
    EXPECT_EQ(joystick->state, VirtualJoystickState::INACTIVE);
    EXPECT_EQ(joystick->direction, glm::vec2(0.0f));
    EXPECT_EQ(joystick->startId, -1);
    EXPECT_FALSE(base->enabled());
    EXPECT_FALSE(knob->enabled());
}

TEST_F(VirtualJoystickTest, ATapLeavesNoDirection) {
    script.press(at(), {500, 500});
    script.release(at(1), {500, 500});
    frames(1);
    EXPECT_EQ(joystick->state, VirtualJoystickState::DEAD_ZONE);
    EXPECT_EQ(joystick->startId, platform::InputState::kMousePointerId);
    frames(1);
    EXPECT_EQ(joystick->state, VirtualJoystickState::INACTIVE);
    EXPECT_EQ(joystick->direction, glm::vec2(0.0f));
    EXPECT_FALSE(shown());
}

TEST_F(VirtualJoystickTest, ASecondFingersDragIsIgnoredAndAnyFingersReleaseResets) {
    script.touchDown(at(), 1, {300, 300});
    script.touchMove(at(1), 1, {340, 300});
    frames(2);
    ASSERT_EQ(joystick->state, VirtualJoystickState::ACTIVE);
    ASSERT_EQ(joystick->startId, 1);

    // A second finger down on the bar below the joystick's area would be the game's; here the whole
    // screen is the joystick's, so a second finger first takes it over. Then the first one's drag is the
    // one of a finger that no longer owns it.
    script.touchDown(at(), 2, {800, 1500});
    script.touchMove(at(1), 1, {300, 360});
    frames(2);
    EXPECT_EQ(joystick->startId, 2);
    EXPECT_EQ(joystick->state, VirtualJoystickState::DEAD_ZONE);
    expectNear(baseCentre(), {800, 1500}, "the base went to the new finger");
    expectNear(knobOffset(), {0, 0}, "the old finger's drag moved nothing");

    script.touchUp(at(), 1, {300, 360});  // the finger that does not own it lets go
    frames(1);
    EXPECT_EQ(joystick->state, VirtualJoystickState::INACTIVE);
    EXPECT_EQ(joystick->startId, -1);
    script.touchMove(at(), 2, {900, 1500});  // released: drags change nothing until a new press
    frames(1);
    EXPECT_EQ(joystick->state, VirtualJoystickState::INACTIVE);
    EXPECT_EQ(joystick->direction, glm::vec2(0.0f));
}

TEST_F(VirtualJoystickTest, ForcePointerUpReleasesItAsALiftedFingerWould) {
    script.touchDown(at(), 4, {300, 300});
    script.touchMove(at(1), 4, {300, 400});
    frames(2);
    ASSERT_EQ(joystick->state, VirtualJoystickState::ACTIVE);
    joystick->forcePointerUp();
    EXPECT_EQ(joystick->state, VirtualJoystickState::INACTIVE);
    EXPECT_EQ(joystick->direction, glm::vec2(0.0f));
    EXPECT_FALSE(shown());
    script.touchMove(at(), 4, {300, 500});  // the finger still down no longer owns it
    frames(1);
    EXPECT_EQ(joystick->state, VirtualJoystickState::INACTIVE);
}

// A half-size screen: the finger's offset counts in canvas units, so the knob stays under the finger.
TEST_F(VirtualJoystickTest, OnASmallerScreenTheKnobMovesWithTheFinger) {
    platform::Screen::setSize(540, 960);
    script.touchDown(at(), 3, {200, 300});
    script.touchMove(at(1), 3, {215, 300});  // 15 pixels: 30 canvas units, out of the dead zone
    frames(2);
    EXPECT_EQ(joystick->state, VirtualJoystickState::ACTIVE);
    expectNear(baseCentre(), {200, 300}, "base");
    expectNear(knobOffset(), {15, 0}, "the knob, in pixels");
    script.touchMove(at(), 3, {260, 300});  // 60 pixels: 120 units, clamped to 54 units or 27 pixels
    frames(1);
    expectNear(knobOffset(), {27, 0}, "the clamped knob, in pixels");
}

// A joystick whose base trails the finger at 0.1 of the smaller reference side: 108 units.
class FollowingJoystickTest : public VirtualJoystickTest {
  protected:
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;

    void SetUp() override {
        platform::Screen::resetState();
        platform::Screen::setSize(1080, 1920);
        content.put("templates/Joystick.json", R"({"name": "Joystick", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"},
            {"type": "VirtualJoystick", "fields": {"parent": "Touch Area", "canvasScaler": "",
             "joystick": "Touch Area/Base", "joystickInside": "Touch Area/Base/Knob",
             "followDistanceScreenRatio": 0.1}}],
          "children": [{"name": "Touch Area", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
              {"type": "Image", "fields": {"color": [0, 0, 0, 0]}}, {"type": "PointerEventRelay"}],
            "children": [{"name": "Base", "components": [{"type": "RectTransform"},
                {"type": "Image", "fields": {"raycastTarget": false}}],
              "children": [{"name": "Knob", "components": [{"type": "RectTransform"},
                {"type": "Image", "fields": {"raycastTarget": false}}]}]}]}]})");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        take(platform::Instantiator::instantiate(*assets->loadTemplate("templates/Joystick.json")));
    }
};

TEST_F(FollowingJoystickTest, AFingerBeyondTheFollowDistanceDragsTheBaseAfterIt) {
    ASSERT_FLOAT_EQ(joystick->maxDistance, 108.0f);
    script.touchDown(at(), 5, {300, 300});
    script.touchMove(at(1), 5, {500, 300});  // 200 units right
    frames(2);
    expectNear(baseCentre(), {392, 300}, "the base 108 units behind the finger");
    EXPECT_EQ(joystick->startPosition, glm::vec2(392, 300));
    EXPECT_EQ(joystick->state, VirtualJoystickState::ACTIVE);
    expectNear(joystick->direction, {1, 0}, "direction");
    expectNear(knobOffset(), {54, 0}, "the knob at the end of its travel");

    script.touchMove(at(), 5, {392, 340});  // 40 units above the moved base: no further follow
    frames(1);
    expectNear(baseCentre(), {392, 300}, "the base stays");
    expectNear(knobOffset(), {0, 40}, "knob");
}

}  // namespace
