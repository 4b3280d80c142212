// The debugger keeps a mark per feedback until the mark is complete.

#include "framework/haptics/HapticDebugger.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using enum Morv::HapticFeedbackType;

// Feeds the debugger several kinds at once and follows its list of marks over game time. Each
// feedback adds a mark, frames let it age, and completed marks leave the list so that the rest
// move up.
class HapticDebuggerTest : public testing_support::EngineTest {};

TEST_F(HapticDebuggerTest, MarksLiveForTheirKindsLifeSideBySide) {
    auto& debugger = platform::SceneObject::create("Debugger").addComponent<Morv::HapticDebugger>();
    frames(1);
    debugger.Feedback(FeedbackLight);   // 0.25 s
    debugger.Feedback(FeedbackError);   // 1 s
    debugger.Feedback(FeedbackMedium);  // 0.35 s
    const std::vector<platform::OverlayQuad> boxes = debugger.marks();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].position.x, 100.0f);
    EXPECT_EQ(boxes[2].position.x, 200.0f);

    // The light mark has passed its 0.25 s, so the error moves to index 0 and the medium one,
    // still yellow, to index 1.
    frames(18);  // 0.3 s
    ASSERT_EQ(debugger.lastFeedbacks().size(), 2u);
    EXPECT_EQ(debugger.lastFeedbacks()[0].type, FeedbackError);
    EXPECT_EQ(debugger.marks()[1].colour, glm::vec4(1, 0.92f, 0.016f, 1));
    // 78 frames are 1.3 s in all, past the longest life of 1 s.
    frames(60);
    EXPECT_TRUE(debugger.lastFeedbacks().empty());
}

}  // namespace
