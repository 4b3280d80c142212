/*
 * Checks a progress bar whose displayed ratio climbs towards a target over time. update(ratio)
 * sets the target and switches the fill image at once, while the frames that follow move the
 * animated ratio and resize the fill. SetUp() plays the first frame, in which the bar measures
 * itself, so widths can be compared with its 500 units from then on.
 */
#include "game/ui/UILevelGameProgress.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// A 500-unit bar with a fill stretched over it, as content authors it.
constexpr const char* kBar =
    R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
  "children": [{"name": "Bar",
    "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [500, 40]}},
      {"type": "Image"},
      {"type": "UILevelGameProgress", "fields": {"_background": "Bar", "_progressBar": "Bar/Fill",
                                                 "_progressBarRectTransform": "Bar/Fill"}}],
    "children": [{"name": "Fill", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "Image"}]}]}]})";

class UILevelGameProgressTest : public testing_support::EngineTest {
  protected:
    storage_test::TempDir content;
    platform::AssetDatabase assets{content.path()};
    UILevelGameProgress* bar = nullptr;
    platform::RectTransform* fill = nullptr;
    platform::Image* fillImage = nullptr;

    void SetUp() override {
        platform::Screen::resetState();
        content.put("templates/Bar.json", kBar);
        platform::SceneObject& canvas =
            platform::Instantiator::instantiate(*assets.loadTemplate("templates/Bar.json"));
        platform::SceneObject& barObject = canvas.transform().find("Bar")->sceneObject();
        bar = barObject.getComponent<UILevelGameProgress>();
        fill = canvas.transform().find("Bar/Fill")->sceneObject().getComponent<platform::RectTransform>();
        fillImage = fill->getComponent<platform::Image>();
        frames(1);  // first update: measured, display at 0
    }

    // The fill is anchored to both ends of the bar, so its real width is read from the resolved
    // rect.
    float fillWidth() const { return fill->rect().width; }
};

TEST_F(UILevelGameProgressTest, FillsAtTheDefaultSpeedInTenSecondsAndCoversTheBarFromTheLeft) {
    EXPECT_FLOAT_EQ(fillWidth(), 0.0f);
    // At the default speed of 0.1 per second, 300 frames (5 s) give a ratio of 0.5 and a width of
    // 250.
    bar->update(1.0f);
    frames(300);  // 5 s
    EXPECT_NEAR(bar->animatedRatio(), 0.5f, 1e-3f);
    EXPECT_NEAR(fillWidth(), 250.0f, 0.5f);
    EXPECT_EQ(fill->offsetMin(), glm::vec2(0.0f));  // the left edge stays on the bar's left edge
    // 594 frames fall just short of 10 s and 606 just past it, which avoids testing the exact
    // frame, where rounding decides.
    frames(294);                                    // 9.9 s
    EXPECT_LT(bar->animatedRatio(), 1.0f);
    frames(12);  // 10.1 s
    // Exact equality holds because the ratio stops on the target instead of overshooting it.
    EXPECT_EQ(bar->animatedRatio(), 1.0f);
    EXPECT_FLOAT_EQ(fillWidth(), 500.0f);
}

TEST_F(UILevelGameProgressTest, ALowerTargetDropsTheBarAtOnce) {
    bar->update(0.5f);
    // Half the bar takes 5 s, or 300 frames, so the ratio has been resting at 0.5 for a while.
    frames(400);
    EXPECT_EQ(bar->animatedRatio(), 0.5f);
    bar->update(0.2f);
    // Falling at the default speed would take 3 s; one frame is enough here, and 0.2 of 500 gives
    // 100.
    frames(1);
    EXPECT_EQ(bar->animatedRatio(), 0.2f);
    EXPECT_NEAR(fillWidth(), 100.0f, 0.01f);
}

TEST_F(UILevelGameProgressTest, TheFillImageShowsOnlyForAPositiveRatio) {
    bar->update(0.3f);
    // No frame has run since the call, so the image follows the target and not the ratio on
    // display.
    EXPECT_TRUE(fillImage->enabled());
    bar->update(0.0f);
    EXPECT_FALSE(fillImage->enabled());
    bar->update(0.3f);
    // Clears the target as well as hiding the fill, as a zero update does.
    bar->initialize();
    EXPECT_FALSE(fillImage->enabled());
    EXPECT_EQ(bar->ratio(), 0.0f);
}

}  // namespace
