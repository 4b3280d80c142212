/*
 * Checks how a label places a flag and a text side by side as the text's width changes. The first
 * fixture builds the pair by hand, so positions can be compared with exact numbers; the second
 * takes the level badge from the game's menu template and checks only that things stay apart and
 * inside. In both, a new text or screen size shows in the layout after the next frame, so a frame
 * is stepped before measuring.
 */
#include "game/ui/DynamicText.h"

#include <gtest/gtest.h>

#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using platform::RectTransform;

// A flag 60 units wide and a text on a 540 x 960 screen; the spread is 0.05 x 540 / 2 = 13.5 pixels.
class DynamicTextTest : public testing_support::EngineTest {
  protected:
    RectTransform* canvas = nullptr;
    RectTransform* icon = nullptr;
    platform::Text* text = nullptr;
    DynamicText* label = nullptr;

    void SetUp() override {
        platform::Screen::resetState();
        canvas = &RectTransform::create("Canvas");
        // No scaler here, so one canvas unit is one screen pixel and the 13.5 pixel spread enters
        // the sums unchanged.
        canvas->sceneObject().addComponent<platform::Canvas>();
        RectTransform& pair = RectTransform::create("Label", &canvas->transform());
        icon = &RectTransform::create("Flag", &pair.transform());
        icon->setSizeDelta({60, 60});
        RectTransform& textRect = RectTransform::create("Text", &pair.transform());
        textRect.setSizeDelta({400, 80});
        text = &textRect.sceneObject().addComponent<platform::Text>();
        text->setText("Level 7");
        label = &pair.sceneObject().addComponent<DynamicText>();
        label->textBox = text;
        label->flag = icon;
    }
    void TearDown() override { platform::Screen::resetState(); }
};

TEST_F(DynamicTextTest, TheFlagSitsLeftOfTheTextAndThePairFollowsTheTextsWidth) {
    frames(1);
    const float width = text->preferredWidth();
    ASSERT_GT(width, 0.0f);
    // The 30 is half the flag's width. For a text 200 wide the flag goes to 30 - 100 - 13.5 =
    // -83.5 and the text to 43.5. The text's place does not depend on its width; a longer text
    // pushes only the flag further left.
    EXPECT_FLOAT_EQ(icon->anchoredPosition().x, 30.0f - width * 0.5f - 13.5f);
    EXPECT_FLOAT_EQ(text->rectTransform()->anchoredPosition().x, 30.0f + 13.5f);

    text->setText("Level 1234");
    frames(1);
    const float wider = text->preferredWidth();
    EXPECT_GT(wider, width);
    EXPECT_FLOAT_EQ(icon->anchoredPosition().x, 30.0f - wider * 0.5f - 13.5f);
}

TEST_F(DynamicTextTest, TheSpreadIsInScreenPixelsWhateverTheCanvasScale) {
    canvas->sceneObject().addComponent<platform::CanvasScaler>();  // 1080 wide: half a pixel per unit
    frames(1);
    const float width = text->preferredWidth();
    // At half a pixel per unit the 13.5 pixels become 27 units, while the flag's half width stays
    // 30 because it is already in units.
    EXPECT_FLOAT_EQ(icon->anchoredPosition().x, 30.0f - width * 0.5f - 27.0f);
    EXPECT_FLOAT_EQ(text->rectTransform()->anchoredPosition().x, 30.0f + 27.0f);
}

// The game's level badge, from its template.
class DynamicTextBadgeTest : public testing_support::EngineTest {
  protected:
    RectTransform* badge = nullptr;
    RectTransform* icon = nullptr;
    platform::Text* text = nullptr;

    void SetUp() override {
        platform::Screen::resetState();
        platform::SceneObject& menu = platform::Instantiator::instantiate("templates/ui/GameMenu.json");
        platform::Transform& pair = *menu.transform().find("Panel/Safe Area/Level Badge");
        badge = pair.sceneObject().getComponent<RectTransform>();
        icon = pair.find("Flag")->sceneObject().getComponent<RectTransform>();
        text = pair.find("Level Text")->sceneObject().getComponent<platform::Text>();
        // A fatal failure in SetUp skips the test body, so the test can use these pointers
        // unchecked.
        ASSERT_TRUE(badge && icon && text && pair.sceneObject().getComponent<DynamicText>());
    }
    // The screen size is shared by all tests, and the test below changes it.
    void TearDown() override { platform::Screen::resetState(); }
};

// The flag stays left of the level number, clear of it, and the pair inside the badge, for a short number
// and a long one, on the window and on a tablet.
TEST_F(DynamicTextBadgeTest, TheFlagStaysLeftOfTheLevelNumberAndBothInsideTheBadge) {
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1536, 2048)}) {
        platform::Screen::setSize(screen.x, screen.y);
        for (const char* level : {"Level 1", "Level 1234"}) {
            // Adds the screen size and the text to a failure message, since four combinations run
            // through the same checks.
            SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y) + ": " + level);
            text->setText(level);
            frames(1);
            const platform::UIRect area = badge->screenRect();
            const platform::UIRect flag = icon->screenRect();
            // preferredWidth is in canvas units; pixelsPerUnit turns it into pixels, so it can be
            // compared with the screen rectangles.
            const float halfText =
                text->preferredWidth() * text->rectTransform()->layout().pixelsPerUnit * 0.5f;
            const float textCentre = text->rectTransform()->screenPosition().x;
            EXPECT_GT(flag.x, area.x);
            // From the left: the badge's edge, the flag, at least 4 pixels of space, the text, the
            // badge's other edge.
            EXPECT_LT(flag.max().x + 4.0f, textCentre - halfText) << "a gap between flag and number";
            EXPECT_LT(textCentre + halfText, area.max().x);
            EXPECT_NEAR(flag.center().y, area.center().y, 1.0f);
        }
    }
}

}  // namespace
