// The showcase scene as the app wires it: the frame's input events into the UI events, a click on
// its button counting in its status text, its atmosphere in the render settings and Escape quitting.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/ClickCounter.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"
#include "support/EngineTest.h"

using namespace platform;
using app::ClickCounter;

namespace {

class ShowcaseSceneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        Screen::resetState();
        RenderSettings::reset();
        engine.addSystem(input);
        engine.addSystem(events);
        ASSERT_NE(loader.loadScene("Showcase"), nullptr);
    }
    void TearDown() override {
        engine.removeSystem(events);
        engine.removeSystem(input);
        RenderSettings::reset();
    }

    // The scene's counter, on its button, with its status text as label.
    ClickCounter& counter() {
        ClickCounter* c = SceneObject::findObjectOfType<ClickCounter>();
        if (!c) throw std::logic_error("the showcase has no ClickCounter");
        return *c;
    }
    // The centre of the counter's button, in screen pixels.
    glm::vec2 buttonCentre() {
        UIRect r = counter().sceneObject().getComponent<RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    AssetDatabase assets{GELATOWER_SOURCE_DIR "/assets"};
    SceneLoader loader{engine, assets};
    ScriptedInput script;
    InputSystem input{&script};
    UIEventSystem events;
};

TEST_F(ShowcaseSceneTest, ClickingTheButtonCountsInTheStatusText) {
    Text* status = counter().label.get();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->sceneObject().name(), "Status");
    EXPECT_EQ(counter().sceneObject().name(), "Button");
    EXPECT_EQ(status->text(), "Gelatower");

    const glm::vec2 button = buttonCentre();
    script.press(1, button);
    script.release(2, button);
    script.touchDown(4, 9, button);  // a finger counts the same
    script.touchUp(5, 9, button);
    script.press(7, {button.x, 900.0f});  // above the button: no click
    script.release(8, {button.x, 900.0f});
    frames(3);
    EXPECT_EQ(status->text(), "Scoops: 1");
    frames(3);
    EXPECT_EQ(status->text(), "Scoops: 2");
    frames(3);
    EXPECT_EQ(status->text(), "Scoops: 2");
    EXPECT_EQ(counter().clicks(), 2);
}

TEST_F(ShowcaseSceneTest, AppliesItsSkyAndFogAndQuitsOnEscape) {
    EXPECT_EQ(RenderSettings::settings().sky, SkyMode::Gradient);
    EXPECT_TRUE(RenderSettings::settings().fog.enabled);
    EXPECT_FLOAT_EQ(RenderSettings::settings().fog.start, 14.0f);
    EXPECT_FLOAT_EQ(RenderSettings::settings().fog.end, 42.0f);

    frames(2);
    EXPECT_FALSE(Application::quitRequested());
    script.keyDown(script.nextFrame(), Key::Escape);
    frames(1);
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
