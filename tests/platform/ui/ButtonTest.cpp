#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UITest.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIEventSystem.h"

namespace platform {
namespace {

// Canvas units are pixels on the default screen.
class ButtonTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        engine.addSystem(events);
    }
    void TearDown() override {
        engine.removeSystem(events);
        UITest::TearDown();
    }
    Button& button(const std::string& name, UIRect r) {
        Image& image = makeWidget<Image>(name, canvas.transform(), r);
        return image.sceneObject().addComponent<Button>();
    }
    void tap(glm::vec2 p) {
        events.submit({0, PointerPhase::Down, p});
        events.submit({0, PointerPhase::Up, p});
        frames(1);
    }

    UIEventSystem events;
    Canvas& canvas = makeCanvas("Canvas");
};

struct Ticker : Component {
    int updates = 0;
    void update() override { ++updates; }
};

TEST_F(ButtonTest, AClickHandlerThatThrowsIsLoggedOnceAndTheFrameLoopRunsOn) {
    Button& play = button("Play", {0, 0, 100, 100});
    Ticker& ticker = SceneObject::create("Ticker").addComponent<Ticker>();
    int later = 0;
    play.onClick().subscribe(ticker, [] { throw std::runtime_error("no level"); });
    play.onClick().subscribe(ticker, [&] { ++later; });
    LogCapture capture;
    tap({50, 50});
    EXPECT_EQ(
        capture.texts(LogLevel::Error),
        std::vector<std::string>{"[Engine::onClick] platform::(anonymous namespace)::Ticker on 'Ticker' "
                                 "threw: no level"});
    EXPECT_EQ(later, 1) << "the next handler of the same click still ran";
    frames(3);
    EXPECT_EQ(ticker.updates, 4);
    tap({50, 50});
    EXPECT_EQ(later, 2);
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 2u);
}

TEST_F(ButtonTest, ClicksReachNeitherAButtonNorAnOwnerQueuedForDestruction) {
    Button& quit = button("Quit", {0, 0, 100, 100});
    Button& top = button("Top", {0, 0, 100, 100});  // the later sibling lies on top
    Ticker& listener = SceneObject::create("Listener").addComponent<Ticker>();
    std::vector<std::string> heard;
    quit.onClick().subscribe(quit, [&] { heard.push_back("quit"); });
    quit.onClick().subscribe(listener, [&] { heard.push_back("listener"); });
    top.onClick().subscribe(top, [&] {
        heard.push_back("top");
        Object::destroy(&top.sceneObject());
    });
    // Two taps handled in one frame: the top button, queued for destruction by its own click, is gone for
    // the second one, which falls through to the button underneath.
    events.submit({0, PointerPhase::Down, {50, 50}});
    events.submit({0, PointerPhase::Up, {50, 50}});
    tap({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"top", "quit", "listener"}));
    // A listener queued for destruction hears nothing more, even before the end of its frame.
    Object::destroy(&listener);
    quit.onClick().emit();
    EXPECT_EQ(heard.back(), "quit");
    EXPECT_EQ(quit.onClick().size(), 1u);
}

}  // namespace
}  // namespace platform
