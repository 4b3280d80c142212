/*
 * Checks what the application initializer does at start-up, on focus, pause and quit, and on a
 * scene load. A recording subclass notes the hooks in call order, while log captures show what is
 * reported. The application's signals are raised by hand, and scene loads are followed through a
 * handler on the Dispatcher. An initializer has to pass through a frame before its start-up hooks
 * have run.
 */
#include "game/flow/ApplicationInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using platform::Application;
using platform::LogCapture;
using platform::SceneObject;

// Records the order of the start-up hooks.
class RecordingInitializer : public ApplicationInitializer {
  public:
    std::vector<std::string> calls;

  protected:
    // The overrides only note their names and do not call the base, so the recorded list holds
    // nothing but the order of the calls.
    void setLanguage() override { calls.push_back("setLanguage"); }
    void setConfigData() override { calls.push_back("setConfigData"); }
    void updateGameData() override { calls.push_back("updateGameData"); }
    void setDatabaseOperations() override { calls.push_back("setDatabaseOperations"); }
};

class ApplicationInitializerTest : public testing_support::EngineTest {
  protected:
    // Created with the fixture, so it is in place before any test adds an initializer or a
    // handler.
    Morv::Dispatcher& dispatcher = SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
};

TEST_F(ApplicationInitializerTest, StartFixesThePacingAndRunsTheHooksInOrder) {
    // Set to 1 first, so that the 0 read after the frame must come from the initializer.
    Application::setVSyncCount(1);
    auto& initializer = SceneObject::create("Init").addComponent<RecordingInitializer>();
    // The frame rate and the keep-alive scene are already in place when the component is added;
    // the log line, the vertical sync change and the hooks are checked only after the first frame.
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(initializer.sceneObject().scene().isKeepAlive());
    LogCapture log;
    frames(1);
    EXPECT_TRUE(log.contains(platform::LogLevel::Info, "[ApplicationInitializer::applicationDidStart]"));
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_EQ(initializer.calls, (std::vector<std::string>{"setLanguage", "setConfigData", "updateGameData",
                                                           "setDatabaseOperations"}));

    // Gaining focus refreshes the game data; losing it and pausing only log; quitting runs the last hook.
    initializer.calls.clear();
    // Hooks and log are both emptied, so the lists below hold only what the notifications cause.
    log.clear();
    Application::notifyFocus(false);
    Application::notifyFocus(true);
    Application::notifyPause(true);
    // One entry for three notifications: only the gain of focus calls a hook.
    EXPECT_EQ(initializer.calls, std::vector<std::string>{"updateGameData"});
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"[ApplicationInitializer::onApplicationFocus] Focus: False",
                                        "[ApplicationInitializer::onApplicationFocus] Focus: True",
                                        "[ApplicationInitializer::onApplicationPause] Pause: True"}));
    Application::notifyQuit();
    EXPECT_EQ(initializer.calls, (std::vector<std::string>{"updateGameData", "setDatabaseOperations"}));
}

TEST_F(ApplicationInitializerTest, ASceneLoadIsLoggedAndRelayedWhileEnabled) {
    auto& initializer = SceneObject::create("Init").addComponent<ApplicationInitializer>();
    std::vector<std::string> relayed;
    Morv::EventHandler<platform::Scene*> handler(
        dispatcher, [&relayed](SceneObject* sender, Morv::Event<platform::Scene*>& e) {
            // Notes the scene and the sender together, so a single text proves that the event
            // carries the scene and names the initializer's object as its source.
            relayed.push_back(e.data()->name() + " from " + sender->name());
        });
    dispatcher.add(ApplicationInitializer::kSceneLoadedEvent, handler);

    LogCapture log;
    // The signal is raised directly and no scene is loaded, so the active scene serves as the one
    // reported.
    Application::sceneLoaded().emit(engine.activeScene(), platform::LoadSceneMode::Additive);
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"Loaded scene: " + engine.activeScene().name() + " mode: Additive"});
    EXPECT_EQ(relayed, std::vector<std::string>{engine.activeScene().name() + " from Init"});

    initializer.setEnabled(false);
    Application::sceneLoaded().emit(engine.activeScene(), platform::LoadSceneMode::Single);
    // Still the single entry from before: a disabled initializer no longer relays scene loads.
    EXPECT_EQ(relayed.size(), 1u);
}

}  // namespace
