#include <gtest/gtest.h>

#include "TestContent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

using namespace platform;
using namespace content_test;

namespace {

class SceneLoading : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        Mover::calls.clear();
        folder.put("scenes/Menu.json", R"({"objects":[{"name":"Title","components":[{"type":"Marker"}]}]})");
        folder.put("scenes/Game.json", R"({"objects":[
            {"name":"Player","components":[{"type":"Mover","fields":{"speed":3,"target":"Goal/Flag"}}]},
            {"name":"Goal","children":[{"name":"Flag"}]}]})");
        folder.put("scenes/Broken.json", R"({"objects":[{"name":"A","components":[{"type":"Mover",
            "fields":{"target":"Nowhere"}}]}]})");
        folder.put("scenes/Sub/Ignored.json", R"({"objects":[]})");
        Application::sceneLoaded().subscribe([this](Scene& s, LoadSceneMode mode) {
            events.push_back("loaded " + s.name() +
                             (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        Application::sceneUnloaded().subscribe(
            [this](Scene& s) { events.push_back("unloaded " + s.name()); });
        Application::activeSceneChanged().subscribe(
            [this](int, int now) { events.push_back("active " + Scene::fromHandle(now)->name()); });
    }

    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (Scene* s : engine.loadedScenes()) names.push_back(s->name());
        return names;
    }

    AssetsFolder folder;
    AssetDatabase assets{folder.path()};
    SceneLoader loader{engine, assets};
    std::vector<std::string> events;
};

TEST_F(SceneLoading, BuildListsTheSceneFilesByName) {
    EXPECT_EQ(loader.scenesInBuild(), (std::vector<std::string>{"Broken", "Game", "Menu"}));
    EXPECT_EQ(loader.sceneCountInBuild(), 3);
    EXPECT_EQ(loader.buildIndexOf("Menu"), 2);
    EXPECT_EQ(loader.buildIndexOf("Ignored"), -1);
}

TEST_F(SceneLoading, AsyncProgressHeldAtNinetyPercentUntilActivationIsAllowed) {
    std::shared_ptr<AsyncOperation> op = loader.loadSceneAsync("Game");
    ASSERT_TRUE(op);
    op->setAllowSceneActivation(false);
    EXPECT_EQ(op->progress(), 0.0f);
    EXPECT_FALSE(op->isDone());
    // Parsing runs on a worker; frames go on meanwhile. Bounded so that a hang fails instead of blocking.
    for (int i = 0; i < 500 && op->progress() < 0.9f; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(op->progress(), 0.9f);
    frames(3);
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.sceneByName("Game"), nullptr);
    EXPECT_TRUE(Mover::calls.empty());
    EXPECT_TRUE(events.empty());

    op->setAllowSceneActivation(true);
    EXPECT_FALSE(op->isDone());
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(op->error().empty());
    Scene* game = Scene::fromHandle(op->sceneHandle());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->name(), "Game");
    EXPECT_EQ(game->buildIndex(), 1);
    EXPECT_EQ(&engine.activeScene(), game);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Game", "KeepAlive"}));
    EXPECT_EQ(events, (std::vector<std::string>{"active Game", "unloaded Untitled", "loaded Game single"}));
    EXPECT_EQ(Mover::calls,
              (std::vector<std::string>{"awake Player speed=3 target=Flag", "onEnable Player"}));
}

TEST_F(SceneLoading, SingleReplacesEverySceneButTheKeepAliveAreaAdditiveAddsOne) {
    SceneObject& keeper = SceneObject::create("Keeper");
    engine.moveToKeepAlive(keeper);
    ASSERT_NE(loader.loadScene("Menu"), nullptr);
    ASSERT_NE(loader.loadScene("Game", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Menu", "Game", "KeepAlive"}));
    EXPECT_EQ(engine.activeScene().name(), "Menu");
    events.clear();

    auto op = loader.loadSceneAsync("Menu", LoadSceneMode::Single);
    for (int i = 0; i < 500 && !op->isDone(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Menu", "KeepAlive"}));
    EXPECT_EQ(events, (std::vector<std::string>{"active Menu", "unloaded Menu", "unloaded Game",
                                                "loaded Menu single"}));
    EXPECT_EQ(keeper.transform().root().sceneObject().scene().name(), "KeepAlive");
}

TEST_F(SceneLoading, AFailedLoadLogsOneErrorAndChangesNoScene) {
    LogCapture log;
    auto op = loader.loadSceneAsync("Broken");
    for (int i = 0; i < 500 && !op->isDone(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(op->isDone());
    const std::string error =
        "scenes/Broken.json: /objects/0/components/0/fields/target: the path of an object in the same "
        "template or "
        "scene (no object at 'Nowhere')";
    EXPECT_EQ(op->error(), error);
    EXPECT_EQ(op->sceneHandle(), 0);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Untitled", "KeepAlive"}));
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{"[SceneLoader::loadSceneAsync] " + error}));
    EXPECT_EQ(loader.loadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.texts(LogLevel::Error).back(),
              "[SceneLoader::loadSceneAsync] The build has no scene 'Nowhere'");
    EXPECT_TRUE(Mover::calls.empty());
}

}  // namespace
