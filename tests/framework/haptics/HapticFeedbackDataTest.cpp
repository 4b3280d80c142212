// A debug mark: its life and colour by kind, when it is complete, and its shrinking box.

#include "framework/haptics/HapticFeedbackData.h"

#include <gtest/gtest.h>

#include "platform/ui/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

using enum Morv::HapticFeedbackType;
using Morv::HapticFeedbackData;

// Checks a single mark, which takes its life, colour and start time when it is made. Completion
// and box are then worked out from the game time passed since, so the tests make a mark, run
// frames and ask again.
class HapticFeedbackDataTest : public testing_support::EngineTest {};

TEST_F(HapticFeedbackDataTest, LifeAndColourByKind) {
    const struct {
        Morv::HapticFeedbackType type;
        float life;
        glm::vec4 color;
    } cases[] = {{FeedbackLight, 0.25f, {0, 1, 0, 1}},
                 {FeedbackMedium, 0.35f, {1, 0.92f, 0.016f, 1}},
                 {FeedbackHeavy, 0.45f, {1, 0, 0, 1}},
                 {FeedbackError, 1.0f, {1, 1, 1, 1}},
                 {FeedbackSelection, 1.0f, {1, 1, 1, 1}}};
    // Error and selection show the values of kinds without a setting of their own: 1 s and white.
    for (const auto& c : cases) {
        const HapticFeedbackData mark(c.type);
        EXPECT_FLOAT_EQ(mark.lifeTime, c.life);
        EXPECT_EQ(mark.color, c.color);
    }
}

TEST_F(HapticFeedbackDataTest, CompleteOnceItsLifeHasPassed) {
    // Moves the clock off zero, so a start time left at 0 would be noticed.
    frames(3);
    const HapticFeedbackData mark(FeedbackLight);  // 0.25 s
    EXPECT_FLOAT_EQ(mark.startTime, platform::Time::time());
    frames(15);  // exactly 0.25 s: not yet more
    EXPECT_FALSE(mark.isComplete());
    frames(1);
    EXPECT_TRUE(mark.isComplete());
}

TEST_F(HapticFeedbackDataTest, TheBoxShrinksToItsCentreAndMarksStandSideBySide) {
    const HapticFeedbackData mark(FeedbackError);  // 1 s
    // The y axis runs upwards, so a box 100 high under the top edge starts at top - 100.
    const float top = static_cast<float>(platform::Screen::height());
    platform::OverlayQuad box = mark.debug(0, {});
    EXPECT_EQ(box.position, glm::vec2(0, top - 100));
    EXPECT_EQ(box.size, glm::vec2(100, 100));
    EXPECT_EQ(box.colour, mark.color);

    // The inset grows to 50 over the life. At half, the size is 100 - 2 * 25 = 50 and x in slot 2
    // is 2 * 100 + 25 = 225.
    frames(30);  // half its life: inset 25
    box = mark.debug(2, {});
    EXPECT_NEAR(box.position.x, 225.0f, 0.01f);
    EXPECT_NEAR(box.position.y, top - 25.0f - 50.0f, 0.01f);
    EXPECT_NEAR(box.size.x, 50.0f, 0.01f);

    // 150 frames are 2.5 s, but the inset stops at 50, so the size ends at 0 and does not turn
    // negative.
    frames(120);  // past its life: a point at the centre
    box = mark.debug(1, {});
    EXPECT_NEAR(box.position.x, 150.0f, 0.01f);
    EXPECT_NEAR(box.size.y, 0.0f, 0.01f);
}

}  // namespace
