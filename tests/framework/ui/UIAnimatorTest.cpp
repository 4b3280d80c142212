/*
 * Runs flipbooks built from JSON scenes in a scratch folder and checks which sprite is on the
 * image after a given time or call. The fixture writes four sprites of different widths, a test
 * adds its own fields to a common scene, and the frame on show is read back from the width. Timed
 * tests step the engine frame by frame, while manual ones call the animator directly. The last two
 * tests cover a flipbook without frames, once when it runs and once in content validation.
 */
#include "framework/ui/UIAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/validation/ContentValidator.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using Morv::UI::UIAnimator;
using platform::SceneObject;

// Four frames told apart by their width (1 to 4 pixels), over a pass of 1 s: 0.25 s each.
class UIAnimatorTest : public testing_support::EngineTest {
  protected:
    // Declared before the database, so it is destroyed after it: the folder outlives the database
    // that reads from it.
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;

    UIAnimatorTest() {
        for (int i = 1; i <= 4; ++i)
            content.put(
                "data/Frame" + std::to_string(i) + ".json",
                R"({"type": "SpriteAsset", "fields": {"rect": [0, 0, )" + std::to_string(i) + R"(, 8]}})");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
    }

    // A scene of one object, built from the content folder.
    SceneObject& build(const std::string& object) {
        // Each call writes the same scene file again, so the folder holds one scene at a time. The
        // result is the scene's first root object.
        content.put("scenes/Scene.json", R"({"objects": [)" + object + "]}");
        return *platform::Instantiator::instantiateScene(*assets->parseScene("scenes/Scene.json"),
                                                         engine.activeScene(), *assets)[0];
    }
    // `fields` is pasted in right after the _sprites list, so it is either empty or starts with a
    // comma, as in `, "_loop": false`.
    UIAnimator& make(const std::string& fields) {
        SceneObject& object = build(R"({"name": "Flipbook", "components": [
            {"type": "RectTransform"}, {"type": "Image"},
            {"type": "Morv.UI.UIAnimator", "fields": {"_image": "Flipbook", "_animationCompleteTime": 1.0,
             "_sprites": ["data/Frame1.json", "data/Frame2.json", "data/Frame3.json", "data/Frame4.json"])" +
                                    fields + "}}]}");
        return *object.getComponent<UIAnimator>();
    }
    // The frame on the image, read from the sprite's width.
    static int frameOnImage(const UIAnimator& animator) {
        // Widths 1 to 4 stand for the frame indices 0 to 3.
        return static_cast<int>(animator.getComponent<platform::Image>()->sprite().pixelSize.x) - 1;
    }
    // The frame on show at each listed time (seconds since the start), stepping 1/60 s frames.
    std::vector<int> framesAt(const UIAnimator& animator, const std::vector<float>& times) {
        std::vector<int> shown;
        float now = 0.0f;
        for (float time : times) {
            // The half frame absorbs rounding in the summed time, so no extra frame is run: 0.2 s
            // takes 12 frames and 0.3 s takes 18. `now` only grows, so the times must be listed in
            // ascending order. For 0.0 no frame runs, which shows the state straight after the
            // build.
            while (now + kFrame * 0.5f < time) {
                frames(1);
                now += kFrame;
            }
            shown.push_back(frameOnImage(animator));
        }
        return shown;
    }
};

TEST_F(UIAnimatorTest, ALoopingFlipbookCyclesAQuarterSecondPerFrame) {
    UIAnimator& animator = make("");
    // The times lie off the quarter-second switches, so rounding cannot change the result. 0.55 /
    // 0.25 = 2.2 gives frame 2; 1.05 / 0.25 = 4.2 is past the fourth frame and wraps to 0; 1.3
    // gives 5.2 and so frame 1.
    EXPECT_EQ(framesAt(animator, {0.0f, 0.2f, 0.3f, 0.55f, 0.8f, 1.05f, 1.3f, 2.05f}),
              (std::vector<int>{0, 0, 1, 2, 3, 0, 1, 0}));
    EXPECT_TRUE(animator.animating());
}

TEST_F(UIAnimatorTest, AOnePassFlipbookStopsOnTheLastFrameAndStaysThereWhenReEnabled) {
    UIAnimator& animator = make(R"(, "_loop": false)");
    EXPECT_EQ(framesAt(animator, {0.0f, 0.3f, 0.55f, 0.8f, 1.05f, 2.0f}),
              (std::vector<int>{0, 1, 2, 3, 3, 3}));
    EXPECT_FALSE(animator.animating());
    animator.setEnabled(false);
    animator.setEnabled(true);
    // Half a second is shorter than a pass, so a flipbook that had started over would be caught on
    // an earlier frame.
    frames(30);
    EXPECT_EQ(frameOnImage(animator), 3);
}

TEST_F(UIAnimatorTest, ManualControlStepsAndWrapsAndRefusesAFrameOutOfBounds) {
    UIAnimator& animator = make(R"(, "_controlManually": true)");
    // Half a second of automatic play would have moved on from frame 0.
    frames(30);
    EXPECT_EQ(frameOnImage(animator), 0);
    std::vector<int> stepped;
    for (int i = 0; i < 5; ++i) {
        animator.nextFrame();
        stepped.push_back(frameOnImage(animator));
    }
    EXPECT_EQ(stepped, (std::vector<int>{1, 2, 3, 0, 1}));
    animator.setFrame(2);
    EXPECT_EQ(frameOnImage(animator), 2);
    // The nearest index on either side of the valid range 0 to 3.
    for (int index : {4, -1}) {
        try {
            animator.setFrame(index);
            // Reached if nothing was thrown. It records the failure without leaving the loop, so
            // the other index is still tried.
            ADD_FAILURE() << "setFrame(" << index << ") did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "[UIAnimator::setFrame(int _)] index:" + std::to_string(index) + " is out of bounds.");
        }
    }
    // A refused index leaves the earlier frame on the image.
    EXPECT_EQ(frameOnImage(animator), 2);
}

TEST_F(UIAnimatorTest, AFlipbookWithoutFramesShowsNothingWithOneWarning) {
    // Capturing starts before the build, because the warning comes while the object is being
    // enabled.
    platform::LogCapture log;
    SceneObject& object = build(R"({"name": "Empty Flipbook", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Morv.UI.UIAnimator", "fields": {"_image": "Empty Flipbook", "_sprites": []}}]})");
    UIAnimator& animator = *object.getComponent<UIAnimator>();
    frames(10);
    // Stepping and enabling again must cope with an empty list, and neither may add a second
    // warning.
    animator.nextFrame();
    animator.setEnabled(false);
    animator.setEnabled(true);
    EXPECT_FALSE(object.getComponent<platform::Image>()->enabled());
    EXPECT_EQ(
        log.texts(platform::LogLevel::Warning),
        (std::vector<std::string>{"[UIAnimator::onEnable] Empty Flipbook has no frames: nothing is shown"}));
}

TEST_F(UIAnimatorTest, ValidationNamesTheTemplateOfAFlipbookWithoutFrames) {
    content.put("templates/Empty.json", R"({"name": "Tap", "children": [{"name": "Pulse", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Morv.UI.UIAnimator", "fields": {"_image": "Pulse", "_sprites": []}}]}]})");
    content.put("templates/Gap.json", R"({"name": "Gap", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Morv.UI.UIAnimator", "fields": {"_image": "", "_sprites": ["data/Frame1.json", null]}}]})");
    // The full list is compared, so the four valid sprites must give no message. An object is
    // named by its path from the template's root, as in Tap/Pulse, and the missing sprite by its
    // index counted from 0: the null is entry 1.
    EXPECT_EQ(platform::validateContent(content.path()),
              (std::vector<std::string>{
                  "templates/Empty.json: object Tap/Pulse: UIAnimator: a flipbook with at least one frame in "
                  "_sprites",
                  "templates/Gap.json: object Gap: UIAnimator: a sprite for frame 1 of _sprites"}));
}

}  // namespace
