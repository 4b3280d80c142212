/*
 * Checks how the safe area turns a reported or simulated screen rectangle into the anchors of a
 * full-screen panel, as fractions of the window. A test sets the Screen first, then makes the
 * panel, whose anchors are right as soon as it is active. Later changes to the Screen reach the
 * panel when a frame runs, so a test steps one before it looks again. The Screen's size and safe
 * area are shared by the tests, so the fixture resets them on both sides of a test.
 */
#include "framework/ui/SafeArea.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

namespace {

using Morv::SafeArea;
using Morv::SimDevice;
using platform::RectTransform;
using platform::Screen;
using platform::UIRect;

class SafeAreaTest : public testing_support::EngineTest {
  protected:
    void SetUp() override { Screen::resetState(); }
    void TearDown() override {
        Screen::resetState();
    }

    // A full-screen panel carrying the safe area, made with `setup` applied before it is created.
    template <typename Setup>
    SafeArea& makePanel(Setup setup) {
        RectTransform& panel = RectTransform::create("Panel");
        // A component added to an active object runs at once, so the panel stays inactive until
        // `setup` has set the fields. Otherwise the first layout, and its log line, would use the
        // defaults.
        panel.sceneObject().setActive(false);
        panel.setAnchors({0, 0}, {1, 1});
        panel.setSizeDelta({0, 0});
        SafeArea& area = panel.sceneObject().addComponent<SafeArea>();
        setup(area);
        panel.sceneObject().setActive(true);
        return area;
    }
    SafeArea& makePanel() {
        return makePanel([](SafeArea&) {});
    }
    // Packs the lower left corner into x, y and the upper right corner into z, w, the order used
    // by the expected values.
    static glm::vec4 anchors(const SafeArea& area) {
        return {area.Panel->anchorMin(), area.Panel->anchorMax()};
    }
};

void expectNear(glm::vec4 actual, glm::vec4 expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

TEST_F(SafeAreaTest, OnADesktopTheSafeAreaIsTheWholeWindow) {
    SafeArea& area = makePanel();
    EXPECT_EQ(area.LastSafeArea, (UIRect{0, 0, 540, 960}));
    EXPECT_EQ(area.LastScreenSize, glm::ivec2(540, 960));
    expectNear(anchors(area), {0, 0, 1, 1});
    EXPECT_EQ(area.Panel->screenRect(), (UIRect{0, 0, 540, 960}));
}

TEST_F(SafeAreaTest, EachSimulatedDeviceUprightAndSideways) {
    ASSERT_TRUE(SafeArea::simulationAvailable());
    struct Case {
        SimDevice device;
        glm::vec4 portrait;  // anchor min x, y, anchor max x, y
        glm::vec4 landscape;
    };
    // The values are fractions of the window, so one window size serves for all four devices. For
    // the iPhone X upright, 0.04187192 x 2436 = 102 pixels stay clear at the bottom, and the area
    // ends at 0.94581282 x 2436 = 2304. The two Pixel entries share their upright values and
    // differ sideways, where the strip kept clear is at the right or at the left.
    const Case cases[] = {
        {SimDevice::iPhoneX, {0, 0.04187192f, 1, 0.94581282f}, {0.054187194f, 0.056f, 0.94581283f, 1}},
        {SimDevice::iPhoneXsMax,
         {0, 0.03794643f, 1, 0.95089283f},
         {0.04910714f, 0.050724637f, 0.95089287f, 1}},
        {SimDevice::Pixel3XL_LSL, {0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}},
        {SimDevice::Pixel3XL_LSR, {0, 0, 1, 0.94222975f}, {0.05777027f, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::enumName(c.device));
        Screen::setSimulatedSafeArea(*SafeArea::table(c.device));
        // The size must be upright before the panel is made, because the first check runs without
        // a frame.
        Screen::setSize(1125, 2436);
        SafeArea& area = makePanel();
        expectNear(anchors(area), c.portrait);
        Screen::setSize(2436, 1125);
        frames(1);
        expectNear(anchors(area), c.landscape);
        EXPECT_EQ(area.LastScreenSize, glm::ivec2(2436, 1125));
        EXPECT_EQ(area.LastOrientation, platform::ScreenOrientation::Landscape);
        // Removes the panel at once, so that it does not live on beside the next device's panel
        // and follow its screen changes.
        platform::Object::destroyImmediate(&area.sceneObject());
    }
}

TEST_F(SafeAreaTest, ASimulatedIPhoneXInTheDefaultWindowInPixels) {
    Screen::setSimulatedSafeArea(*SafeArea::table(SimDevice::iPhoneX));
    SafeArea& area = makePanel();
    // 540 x 960: the bottom 40.2 pixels and the top 52.0 pixels are kept clear.
    const UIRect rect = area.Panel->screenRect();
    EXPECT_NEAR(rect.y, 40.197f, 1e-3f);
    // (0.94581282 - 0.04187192) x 960 = 867.783, from the same fractions as in the larger window.
    EXPECT_NEAR(rect.height, 867.783f, 1e-3f);
    EXPECT_FLOAT_EQ(rect.width, 540.0f);
}

// The class-wide Sim, set in code, comes before the host's simulated phone.
TEST_F(SafeAreaTest, TheClassWideSimulatedDeviceComesBeforeTheHostsPhone) {
    // The two phones must differ at the bottom for the check to tell them apart: this Pixel keeps
    // nothing clear there, so its panel would start at y = 0.
    Screen::setSimulatedSafeArea(*SafeArea::table(SimDevice::Pixel3XL_LSL));
    SafeArea::Sim = SimDevice::iPhoneX;
    SafeArea& area = makePanel();
    EXPECT_NEAR(area.Panel->screenRect().y, 40.197f, 1e-3f);  // the iPhone X's, as above
}

TEST_F(SafeAreaTest, AResizedWindowOrANewReportedAreaIsAppliedAtTheNextFrame) {
    SafeArea& area = makePanel();
    Screen::setSize(800, 600);
    EXPECT_EQ(area.LastScreenSize, glm::ivec2(540, 960));  // not before the frame
    frames(1);
    EXPECT_EQ(area.LastSafeArea, (UIRect{0, 0, 800, 600}));
    expectNear(anchors(area), {0, 0, 1, 1});

    // y counts from the bottom, so the 20 pixels left over are at the top. The anchors run from 40
    // / 800 = 0.05 to (40 + 720) / 800 = 0.95 across.
    Screen::setSafeArea({40, 0, 720, 580});  // a phone reporting side cut-outs and a status bar
    frames(1);
    expectNear(anchors(area), {0.05f, 0, 0.95f, 580.0f / 600.0f});

    // Anchors that the safe area would not compute serve as a marker: a second application would
    // overwrite them.
    area.Panel->setAnchors({0.3f, 0.3f}, {0.6f, 0.6f});
    frames(1);  // nothing changed: not applied again
    expectNear(anchors(area), {0.3f, 0.3f, 0.6f, 0.6f});
}

TEST_F(SafeAreaTest, ConformYFalseKeepsTheFullHeight) {
    Screen::setSize(1080, 1920);
    Screen::setSafeArea({0, 80, 1080, 1760});  // a notch at the top, a bar at the bottom
    SafeArea& area = makePanel([](SafeArea& a) { a.ConformY = false; });
    expectNear(anchors(area), {0, 0, 1, 1});
    // The reported rectangle is kept as it came; ConformY changes the anchors, not this record.
    EXPECT_EQ(area.LastSafeArea, (UIRect{0, 80, 1080, 1760}));

    Screen::setSafeArea({60, 80, 960, 1760});
    frames(1);
    // The width still follows the area: it ends at 60 + 960 = 1020 of 1080 pixels.
    expectNear(anchors(area), {60.0f / 1080, 0, 1020.0f / 1080, 1});
}

TEST_F(SafeAreaTest, LoggingNamesTheObjectAndTheArea) {
    platform::LogCapture log;
    Screen::setSafeArea({0, 40, 540, 880});
    makePanel([](SafeArea& a) { a.Logging = true; });
    // The whole log is compared, so a second line from the same layout would fail the test too.
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{
                  "New safe area applied to Panel: x=0, y=40, w=540, h=880 on full extents w=540, h=960"}));
}

TEST_F(SafeAreaTest, WithoutARectangleTheObjectIsDestroyed) {
    platform::LogCapture log;
    platform::SceneObject& plain = platform::SceneObject::create("Plain");
    plain.addComponent<SafeArea>();
    EXPECT_EQ(log.texts(platform::LogLevel::Error),
              (std::vector<std::string>{"Cannot apply safe area - no RectTransform found on Plain"}));
    // The handle can be asked about the object after the frame, when the reference `plain` may no
    // longer be used.
    platform::Ref<platform::SceneObject> handle(&plain);
    frames(1);
    EXPECT_FALSE(handle.alive());
}

}  // namespace
