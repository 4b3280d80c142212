/*
 * Checks that a fitter shrinks one side of its rectangle until the shape matches the sprite on its
 * image, and that its exchange rate gives fitted size over original size for each axis. The
 * fixture writes sprite and scene files into a scratch folder and builds them. The results are
 * read directly after the build, since the fit is already done by then. The remaining tests cover
 * matching shapes, a sprite without an aspect ratio, a missing image and the messages of content
 * validation.
 */
#include "framework/ui/UIRatioFitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/validation/ContentValidator.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using Morv::UI::UIRatioFitter;
using platform::SceneObject;

// A fitter on a button's image, its rectangle `rectSize` canvas units, its sprite `spriteRect` pixels.
class UIRatioFitterTest : public testing_support::EngineTest {
  protected:
    // Declared before the database, so the folder is removed after the database is gone.
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;

    UIRatioFitterTest() {
        content.put("data/Square.json", R"({"type": "SpriteAsset", "fields": {"rect": [0, 0, 32, 32]}})");
    }

    // Both arguments are JSON arrays pasted in as text: [width, height] for the rectangle and [x,
    // y, width, height] for the sprite.
    SceneObject& make(const std::string& rectSize, const std::string& spriteRect) {
        content.put("data/Picture.json",
                    R"({"type": "SpriteAsset", "fields": {"textureSize": 256, "rect": )" + spriteRect + "}}");
        return build(R"({"name": "Picture", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": )" +
                     rectSize + R"(}},
            {"type": "Image", "fields": {"sprite": "data/Picture.json"}}, {"type": "Button"},
            {"type": "Morv.UI.UIRatioFitter"}]})");
    }
    // A scene of one object, built from the content folder with a fresh asset database.
    SceneObject& build(const std::string& object) {
        content.put("scenes/Scene.json", R"({"objects": [)" + object + "]}");
        // Picture.json and Scene.json are rewritten under the same names from call to call. A new
        // database cannot return a sprite it loaded from an earlier version of the file.
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        return *platform::Instantiator::instantiateScene(*assets->parseScene("scenes/Scene.json"),
                                                         engine.activeScene(), *assets)[0];
    }
    // Reads the resolved rectangle and not sizeDelta, which is no size for a picture stretched
    // between its anchors.
    static glm::vec2 size(const SceneObject& object) {
        return object.getComponent<platform::RectTransform>()->rect().size();
    }
    static glm::vec2 rate(const SceneObject& object) {
        return object.getComponent<UIRatioFitter>()->exchangeRate();
    }
};

TEST_F(UIRatioFitterTest, ThreeRectangleShapesAgainstASquareSprite) {
    struct Case {
        const char* rect;
        glm::vec2 fitted;
        glm::vec2 rate;
    };
    // The rate is the fitted side over the old one: 100 / 200 = 0.5 across in the first case, 100
    // / 250 = 0.4 down in the second. In the third, 120 / 120.5 is about 0.996, which differs from
    // the sprite's 1 by less than 0.01, so both rates stay 1.
    const Case cases[] = {
        {"[200, 100]", {100, 100}, {0.5f, 1.0f}},  // too wide: the width shrinks by 100
        {"[100, 250]", {100, 100}, {1.0f, 0.4f}},  // too tall: the height shrinks
        {"[120, 120.5]", {120, 120.5f}, {1, 1}},   // within 0.01: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect);
        SceneObject& picture = make(c.rect, "[0, 0, 64, 64]");
        EXPECT_EQ(size(picture), c.fitted);
        EXPECT_EQ(rate(picture), c.rate);
        platform::Object::destroyImmediate(&picture);
    }
}

TEST_F(UIRatioFitterTest, AFullScreenPictureAtThreeScreenShapesAndSideways) {
    struct Case {
        int width, height;
        glm::vec2 rate;
    };
    // The sprite is square, so the longer side shrinks to the shorter: 1080 / 1920 = 0.5625 and
    // 1536 / 2048 = 0.75. Turning the phone sideways moves the same rate to the other axis.
    const Case cases[] = {
        {1080, 1920, {1, 0.5625f}},         // a 16:9 phone: the height shrinks to the width
        {1125, 2436, {1, 1125.0f / 2436}},  // a tall phone
        {1536, 2048, {1, 0.75f}},           // a tablet
        {1920, 1080, {0.5625f, 1}},         // sideways: the width shrinks to the height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Must come before the build, because the picture takes its size from the canvas and is
        // fitted while the scene is built.
        platform::Screen::setSize(c.width, c.height);
        // With anchors from 0 to 1 and a sizeDelta of 0 the picture fills the canvas, so the
        // fitter starts from the whole screen.
        SceneObject& canvas =
            build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "Picture", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
              {"type": "Image", "fields": {"sprite": "data/Square.json"}}, {"type": "Morv.UI.UIRatioFitter"}]}]})");
        SceneObject& picture = canvas.transform().child(0).sceneObject();
        const float side = static_cast<float>(std::min(c.width, c.height));
        EXPECT_EQ(size(picture), glm::vec2(side, side));
        EXPECT_NEAR(rate(picture).x, c.rate.x, 1e-6f);
        EXPECT_NEAR(rate(picture).y, c.rate.y, 1e-6f);
        // Clears this screen shape's canvas before the size changes for the next one.
        platform::Object::destroyImmediate(&canvas);
    }
    // The screen size is shared state and this fixture has no teardown of its own, so the test
    // puts it back for those that follow.
    platform::Screen::resetState();
}

TEST_F(UIRatioFitterTest, ASpriteOfTheRectanglesShapeChangesNothingAndAReEnableKeepsTheFit) {
    // 200 / 100 and 128 / 64 are both 2, so there is nothing to shrink.
    SceneObject& same = make("[200, 100]", "[0, 0, 128, 64]");
    EXPECT_EQ(size(same), glm::vec2(200, 100));
    EXPECT_FLOAT_EQ(same.getComponent<UIRatioFitter>()->textureAspectRatio, 2.0f);
    EXPECT_FLOAT_EQ(same.getComponent<UIRatioFitter>()->rectAspectRatio, 2.0f);

    // The sprite's ratio is 50 / 100 = 0.5, so the width becomes 100 x 0.5 = 50 and the height
    // stays.
    SceneObject& tall = make("[300, 100]", "[0, 0, 50, 100]");
    EXPECT_EQ(size(tall), glm::vec2(50, 100));
    // The fitted rectangle already has the sprite's ratio, so switching the object off and on must
    // not shrink it further.
    tall.setActive(false);
    tall.setActive(true);
    EXPECT_EQ(size(tall), glm::vec2(50, 100));
}

TEST_F(UIRatioFitterTest, ASpriteWithoutAnAspectRatioShowsNothingWithOneWarning) {
    platform::LogCapture log;
    // A height of 0 leaves no usable ratio of width to height.
    content.put("data/Flat.json", R"({"type": "SpriteAsset", "fields": {"rect": [0, 0, 64, 0]}})");
    SceneObject& flat = build(R"({"name": "Flat Picture", "components": [
        {"type": "RectTransform"}, {"type": "Image", "fields": {"sprite": "data/Flat.json"}},
        {"type": "Morv.UI.UIRatioFitter"}]})");
    EXPECT_FALSE(flat.getComponent<platform::Image>()->enabled());
    // The scene gives no sizeDelta, so this is the default size, untouched by the fitter. Only the
    // image is switched off.
    EXPECT_EQ(size(flat), glm::vec2(100, 100));
    EXPECT_EQ(
        log.texts(platform::LogLevel::Warning),
        (std::vector<std::string>{
            "[UIRatioFitter::Start] The sprite of Flat Picture has no aspect ratio (0 x 0 pixels): "
            "nothing is shown"}));
}

TEST_F(UIRatioFitterTest, WithoutAnImageItWarnsAndChangesNothing) {
    platform::LogCapture log;
    platform::RectTransform& plain = platform::RectTransform::create("Plain");
    // The object is active, so the fitter runs as it is added and the warning is there without a
    // frame.
    plain.sceneObject().addComponent<UIRatioFitter>();
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"[UIRatioFitter::Start] image is not active: Plain"}));
    // The default size again: without an image there is no ratio to fit to.
    EXPECT_EQ(plain.sizeDelta(), glm::vec2(100, 100));
}

TEST_F(UIRatioFitterTest, ValidationNamesTheTemplateOfAFitterWithAZeroAspectRatio) {
    content.put("data/Flat.json", R"({"type": "SpriteAsset", "fields": {"rect": [0, 0, 64, 0]}})");
    content.put("templates/Flat.json", R"({"name": "Badge", "components": [
        {"type": "RectTransform"}, {"type": "Image", "fields": {"sprite": "data/Flat.json"}},
        {"type": "Morv.UI.UIRatioFitter"}]})");
    content.put("templates/Bare.json", R"({"name": "Bare", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Morv.UI.UIRatioFitter"}]})");
    // The flat sprite is reported twice, once for the asset itself and once for the template that
    // shows it. An Image with no sprite gets a message of its own. The list is compared in order,
    // and Bare comes before Flat although it was written later.
    EXPECT_EQ(
        platform::validateContent(content.path()),
        (std::vector<std::string>{
            "data/Flat.json: /fields/rect: a rectangle with a width and a height above 0 (aspect ratio 0)",
            "templates/Bare.json: object Bare: UIRatioFitter: a sprite on its Image to fit",
            "templates/Flat.json: object Badge: UIRatioFitter: a sprite with an aspect ratio above 0 "
            "on its Image (data/Flat.json has 0)"}));
}

}  // namespace
