// The score tower's labels: from the level's end every block of the shipped platform shows its own
// multiplier, premium blocks larger and in their own colour, placed over the block where a camera looking
// at the tower sees it, hidden where it does not or where the head stands in front of it; the next
// level's load hides them all again.

#include "game/ui/UIScoreTowerLabels.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/Dispatcher.h"
#include "framework/core/MorvExtensions.h"
#include "game/flow/end/ScoreBlock.h"
#include "game/flow/end/ScorePlatform.h"
#include "game/runner/Head.h"
#include "game/shared/Events.h"
#include "game/utility/ScreenProjection.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

// Places the shipped score platform before a fixed camera, with the label layer on a canvas of its
// own. No game flow runs here: the tests send the level events themselves, in the platform's name.
class UIScoreTowerLabelsTest : public testing_support::EngineTest {
  protected:
    UIScoreTowerLabelsTest() {
        platform::Screen::resetState();
        // Created before the platform and the labels, so that a dispatcher exists by the time they
        // are set up.
        platform::SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
        platformObject = &platform::Instantiator::instantiate("templates/end/ScorePlatform.json");
        // Where the end camera stands: behind and above the head, looking at the foot of the column.
        platform::SceneObject& eye = platform::SceneObject::create("Camera");
        // The 8 degree turn about x tilts the view down: over the 18 units to z = 0 its centre
        // drops by 18 * tan(8°), about 2.5, from height 6 to about 3.5.
        eye.transform().setPositionAndRotation({0.0f, 6.0f, -18.0f},
                                               glm::quat(glm::radians(glm::vec3(8, 0, 0))));
        eye.addComponent<platform::Camera>();
        // The layer's template is nested under a root with a Canvas, and the labels are found by
        // their path inside it.
        hudTemplate = stack_test::parseTemplate(R"({"name": "HUD", "components": [{"type": "RectTransform"},
            {"type": "Canvas"}], "children": [{"template": "templates/ui/WorldNumbers.json", "name": "Layer"}]})");
        platform::SceneObject& hud = platform::Instantiator::instantiate(*hudTemplate);
        labels = hud.transform().find("Layer/Tower Labels")->sceneObject().getComponent<UIScoreTowerLabels>();
        // One frame lets the new components start before a test sends its first event.
        frames(1);
    }
    void send(const std::string& name) {
        ScorePlatform& sender = *platformObject->getComponent<ScorePlatform>();
        if (name == Events::LEVEL_LOADED.name()) {
            LevelLoadedEvent event(name, nullptr);
            Morv::MorvExtensions::dispatchEvent(sender, event);
        } else {
            // The payload holds exactly a ScorePlatform*. std::any_cast matches the stored type
            // and not a base class, so a receiver has to ask for that same pointer type.
            LevelEndEvent event(name, std::any(&sender));
            Morv::MorvExtensions::dispatchEvent(sender, event);
        }
    }
    // Label i is child i of the labels object, in the same order as shown() and the platform's
    // blocks. The loop in the test relies on this to compare the three by one index.
    const platform::Text& labelOf(size_t index) {
        return *labels->sceneObject()
                    .transform()
                    .child(static_cast<int>(index))
                    .sceneObject()
                    .getComponent<platform::Text>();
    }

    platform::SceneObject* platformObject = nullptr;
    std::shared_ptr<const platform::Template> hudTemplate;
    UIScoreTowerLabels* labels = nullptr;
};

TEST_F(UIScoreTowerLabelsTest, EveryBlockShowsItsOwnMultiplierFromTheLevelsEnd) {
    EXPECT_TRUE(labels->shown().empty()) << "nothing before the level ends";
    send(Events::END_OF_LEVEL.name());
    // Labels are placed as frames advance, so one has to pass between the event and the checks.
    frames(1);
    const ScorePlatform& stage = *platformObject->getComponent<ScorePlatform>();
    const std::vector<UIScoreTowerLabels::Shown> shown = labels->shown();
    ASSERT_EQ(shown.size(), stage.blocks().size());
    int onScreen = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const ScoreBlock* block = stage.blocks()[i].get();
        ASSERT_EQ(shown[i].block.get(), block);
        const std::string multiplier = std::to_string(block->multiplier());
        EXPECT_EQ(shown[i].text, "x" + multiplier) << "block " << i;
        const platform::Text& text = labelOf(i);
        const bool premium = block->type() == ScoreBlockType::Premium;
        EXPECT_EQ(text.fontSize(), premium ? 78 : 56) << "block " << i;
        // Adds 1 for a visible label and 0 for a hidden one.
        onScreen += shown[i].onScreen;
        if (!shown[i].onScreen) continue;
        glm::vec2 expected;
        // The label's anchor is 1.9 above the block and 1.6 towards the camera: a block at (0, 10,
        // 0) is labelled at (0, 11.9, -1.6). The expected point goes through the same projection
        // and may differ by half a pixel on each axis.
        ASSERT_TRUE(ScreenProjection::worldToScreen(block->transform().position() + glm::vec3(0, 1.9f, -1.6f),
                                                    expected));
        const glm::vec2 at = text.rectTransform()->screenPosition();
        EXPECT_NEAR(at.x, expected.x, 0.5f);
        EXPECT_NEAR(at.y, expected.y, 0.5f);
    }
    EXPECT_FALSE(shown.front().onScreen) << "the lowest block's label is behind the head's face";
    EXPECT_FALSE(shown.back().onScreen) << "the top, 316 units up, is not";
    // Position is checked for visible labels alone, so this also makes sure that the loop compared
    // at least three of them.
    EXPECT_GE(onScreen, 3);

    // Once the head has risen past it, the lowest label shows.
    stage.head()->transform().setPosition(stage.head()->transform().position() + glm::vec3(0, 40, 0));
    // Whether the head covers a label is worked out again after the event, so moving the head up
    // by 40 is enough, with no new event.
    frames(1);
    EXPECT_TRUE(labels->shown().front().onScreen);

    send(Events::LEVEL_LOADED.name());
    frames(1);
    EXPECT_TRUE(labels->shown().empty());
    // The label objects stay in the hierarchy after a load and are hidden by an alpha of 0, so all
    // children are checked and not just the empty shown() list.
    for (int i = 0; i < labels->sceneObject().transform().childCount(); ++i)
        EXPECT_EQ(labelOf(static_cast<size_t>(i)).color().a, 0.0f);
}

}  // namespace
