/*
 * Drives the performance overlay with scripted key presses and checks when it is drawn, what its
 * lines say and how the skin styles them. The fixture connects the scripted input to the engine
 * and instantiates the overlay's template; a press is scheduled for coming frames and takes effect
 * once frames() runs them. The figures are refreshed at intervals, so a test shows the overlay and
 * lets enough time pass before it reads the lines.
 */
#include "framework/device/PerformanceOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/device/Benchmark.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Morv::PerformanceOverlay;

// The game's overlay from its template, styled by the game's skin (Skins/GRSkin).
class PerformanceOverlayTest : public testing_support::EngineTest {
  protected:
    // Declared before the input system, which keeps a pointer to it.
    platform::ScriptedInput script;
    platform::InputSystem input{&script};
    PerformanceOverlay* overlay = nullptr;

    PerformanceOverlayTest() { engine.addSystem(input); }
    // The engine belongs to the base class and outlives this fixture's members, so the system has
    // to be taken out before it is destroyed.
    ~PerformanceOverlayTest() override { engine.removeSystem(input); }

    void SetUp() override {
        // Comes before the template is instantiated, so that no screen state from an earlier test
        // reaches the layout.
        platform::Screen::resetState();
        overlay = platform::Instantiator::instantiate("templates/ui/PerformanceOverlay.json")
                      .getComponent<PerformanceOverlay>();
        ASSERT_NE(overlay, nullptr);
    }
    // Schedules the press for the next frame and the release for the one after. Running one frame
    // therefore delivers the press alone, which is enough to toggle the overlay.
    void pressF2() {
        const int frame = script.nextFrame();
        script.keyDown(frame, platform::Key::F2);
        script.keyUp(frame + 1, platform::Key::F2);
    }
    bool drawn() const { return overlay->getComponent<platform::Canvas>()->enabled(); }
    platform::Text& line(int index) const {
        return *overlay->transform()
                    .find("Safe Area/Panel/Line " + std::to_string(index + 1))
                    ->sceneObject()
                    .getComponent<platform::Text>();
    }
};

TEST_F(PerformanceOverlayTest, HiddenUntilF2AndHiddenAgainByTheNext) {
    EXPECT_FALSE(drawn());
    frames(5);
    EXPECT_FALSE(drawn());
    pressF2();
    frames(1);
    EXPECT_TRUE(drawn());
    EXPECT_TRUE(overlay->shown());
    // Lets the scheduled release go through before the second press.
    frames(5);
    pressF2();
    frames(1);
    EXPECT_FALSE(drawn());
}

TEST_F(PerformanceOverlayTest, ShowsFrameTimeFramesPerSecondAndTheStopwatches) {
    platform::Application::setTargetFrameRate(60);
    Morv::Benchmark::start("Warm-up");
    int64_t elapsed = 0;
    // The elapsed time is kept to build the expected line, as it differs from run to run.
    Morv::Benchmark::stop("Warm-up", elapsed);
    Morv::Benchmark::start("LoadLevel");
    pressF2();
    frames(1);
    frames(20);  // past the first refresh, 0.25 s in 1/60 s frames
    const std::vector<std::string> lines = overlay->lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "frame 16.7 ms");
    EXPECT_EQ(lines[1], "fps 60 (target 60)");
    // The running stopwatch is listed before the stopped one although it was started later. Its
    // time is still growing, so just the text around the number is checked.
    EXPECT_EQ(lines[2].rfind("LoadLevel ", 0), 0u);
    EXPECT_NE(lines[2].find(" ms, running"), std::string::npos);
    EXPECT_EQ(lines[3], "Warm-up " + std::to_string(elapsed) + " ms");
    EXPECT_EQ(lines[4], "");
    // The panel holds the four lines in use, not the seven it has.
    const platform::Image& panel =
        *overlay->transform().find("Safe Area/Panel")->sceneObject().getComponent<platform::Image>();
    // 22 of padding above and below plus 46 for each line: 44 + 184 = 228.
    EXPECT_FLOAT_EQ(panel.rectTransform()->sizeDelta().y, 22.0f * 2 + 46.0f * 4);
}

TEST_F(PerformanceOverlayTest, SlowFramesTurnTheRateIntoTheWarningColourOfTheSkin) {
    platform::Application::setTargetFrameRate(60);
    pressF2();
    frames(1);
    // Ten frames of 0.05 s span two refreshes of 0.25 s. Averaged together with the short frame
    // before them the rate would be about 21, so the 20 expected below shows that the short frame
    // no longer counts.
    frames(10, 1.0f / 20.0f);
    EXPECT_EQ(overlay->lines()[1], "fps 20 (target 60)");
    // The warning colour goes to the rate; the frame time above it keeps the normal one.
    EXPECT_EQ(line(1).color(), glm::vec4(1.0f, 0.58f, 0.36f, 1.0f));
    EXPECT_EQ(line(0).color(), glm::vec4(0.86f, 1.0f, 0.88f, 1.0f));
    EXPECT_EQ(overlay->lines()[2], "no stopwatches");
}

TEST_F(PerformanceOverlayTest, TheSkinSetsThePanelAndTheLines) {
    const platform::Image& panel =
        *overlay->transform().find("Safe Area/Panel")->sceneObject().getComponent<platform::Image>();
    EXPECT_EQ(panel.color(), glm::vec4(0.06f, 0.04f, 0.12f, 0.82f));
    EXPECT_FLOAT_EQ(panel.cornerRadius(), 24.0f);
    // The overlay has not been shown yet, so the panel still has the height for all seven lines:
    // 44 + 322 = 366.
    EXPECT_FLOAT_EQ(panel.rectTransform()->sizeDelta().y, 22.0f * 2 + 46.0f * 7);
    EXPECT_EQ(line(3).fontSize(), 34);
    // Lines hang down from the panel's top: 22 of padding and three lines of 46 put the fourth at
    // -160.
    EXPECT_FLOAT_EQ(line(3).rectTransform()->anchoredPosition().y, -22.0f - 46.0f * 3);
}

}  // namespace
