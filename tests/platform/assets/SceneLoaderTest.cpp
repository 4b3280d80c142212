/*
 * Loads small scene files by name into a running engine, both at once and through an
 * AsyncOperation. An asynchronous load parses on a worker and is completed by a later frame, so
 * the tests drive it with frames() and read its progress, result handle and error. The fixture
 * turns the application's scene signals into an ordered list of texts, and Mover::calls shows
 * whether components came to life. The waiting loops stop after 500 rounds, so a load that never
 * ends shows up as a failed check.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace platform;
using namespace content_test;

namespace {

// Gives each test its own assets folder, database and loader. The loader is constructed before
// SetUp writes the scene files, so the list of scenes cannot be fixed at its construction.
class SceneLoading : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        Mover::calls.clear();
        folder.put("scenes/Menu.json", R"({"objects":[{"name":"Title","components":[{"type":"Marker"}]}]})");
        // Player comes before Goal in the file, yet its target is Goal/Flag, so a reference can
        // point to an object that is built later.
        folder.put("scenes/Game.json", R"({"objects":[
            {"name":"Player","components":[{"type":"Mover","fields":{"speed":3,"target":"Goal/Flag"}}]},
            {"name":"Goal","children":[{"name":"Flag"}]}]})");
        folder.put("scenes/Broken.json", R"({"objects":[{"name":"A","components":[{"type":"Mover",
            "fields":{"target":"Nowhere"}}]}]})");
        folder.put("scenes/Sub/Ignored.json", R"({"objects":[]})");
        loaded_ = Application::sceneLoaded().subscribe([this](Scene& s, LoadSceneMode mode) {
            events.push_back("loaded " + s.name() +
                             (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        unloaded_ = Application::sceneUnloaded().subscribe(
            [this](Scene& s) { events.push_back("unloaded " + s.name()); });
        // The name is looked up from the handle inside the signal, so the new scene must already
        // be reachable by handle when the signal is sent.
        activeChanged_ = Application::activeSceneChanged().subscribe(
            [this](int, int now) { events.push_back("active " + Scene::fromHandle(now)->name()); });
    }

    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (Scene* s : engine.loadedScenes()) names.push_back(s->name());
        return names;
    }

    // The order of these members matters: the database needs the folder and the loader needs the
    // database. The connections come last and are therefore destroyed first, before the list their
    // handlers write to.
    AssetsFolder folder;
    AssetDatabase assets{folder.path()};
    SceneLoader loader{engine, assets};
    std::vector<std::string> events;
    // Process-wide signals: connected for this test only.
    ScopedConnection loaded_, unloaded_, activeChanged_;
};

// A build index is the position in the sorted names: Broken 0, Game 1, Menu 2. Files in subfolders
// are not listed, and a name not in the list gives -1.
TEST_F(SceneLoading, BuildListsTheSceneFilesByName) {
    EXPECT_EQ(loader.scenesInBuild(), (std::vector<std::string>{"Broken", "Game", "Menu"}));
    EXPECT_EQ(loader.sceneCountInBuild(), 3);
    EXPECT_EQ(loader.buildIndexOf("Menu"), 2);
    EXPECT_EQ(loader.buildIndexOf("Ignored"), -1);
}

TEST_F(SceneLoading, AsyncProgressHeldAtNinetyPercentUntilActivationIsAllowed) {
    std::shared_ptr<AsyncOperation> op = loader.loadSceneAsync("Game");
    ASSERT_TRUE(op);
    // Has to be set before the first frame, or the load could finish during the loop below.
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
    // At 0.9 the file is parsed but nothing has been built: no scene, no component calls and no
    // signals.
    EXPECT_EQ(engine.sceneByName("Game"), nullptr);
    EXPECT_TRUE(Mover::calls.empty());
    EXPECT_TRUE(events.empty());

    op->setAllowSceneActivation(true);
    // Allowing activation does no work itself; the next frame builds the scene.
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
    // The new scene becomes active before the old one is unloaded, so there is an active scene
    // throughout, and the loaded signal comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"active Game", "unloaded Untitled", "loaded Game single"}));
    // Awake already sees the speed and the resolved target, so fields and references are filled in
    // before any component wakes.
    EXPECT_EQ(Mover::calls,
              (std::vector<std::string>{"awake Player speed=3 target=Flag", "onEnable Player"}));
}

TEST_F(SceneLoading, AnAsyncLoadParsesFromTheNextFrameOn) {
    // The file is read when the worker starts: what it holds by the next frame is what loads, however
    // long the frame that asked takes (a worker started at once would have read it well within 50 ms).
    std::shared_ptr<AsyncOperation> op = loader.loadSceneAsync("Menu");
    ASSERT_TRUE(op);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    folder.put("scenes/Menu.json", R"({"objects":[{"name":"Changed","components":[{"type":"Marker"}]}]})");
    // Makes the frame wait for the worker, so a single frame is enough to finish the load and no
    // polling loop is needed.
    loader.setWaitForParsing(true);
    frames(1);
    ASSERT_TRUE(op->isDone());
    Scene* menu = Scene::fromHandle(op->sceneHandle());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->rootObjects().size(), 1u);
    EXPECT_EQ(menu->rootObjects()[0]->name(), "Changed");
}

TEST_F(SceneLoading, SingleReplacesEverySceneButTheKeepAliveAreaAdditiveAddsOne) {
    // The keeper is created in the starting scene and must be moved before the first load, which
    // replaces that scene.
    SceneObject& keeper = SceneObject::create("Keeper");
    engine.moveToKeepAlive(keeper);
    ASSERT_NE(loader.loadScene("Menu"), nullptr);
    ASSERT_NE(loader.loadScene("Game", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Menu", "Game", "KeepAlive"}));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(engine.activeScene().name(), "Menu");
    events.clear();

    // Replaces a loaded Menu with a new Menu. In the events below, "active Menu" is the new scene
    // and "unloaded Menu" the old one.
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
    // A failed operation still counts as done. Callers tell it from a success by the error text
    // and by a scene handle of 0.
    EXPECT_EQ(op->error(), error);
    EXPECT_EQ(op->sceneHandle(), 0);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Untitled", "KeepAlive"}));
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{"[SceneLoader::loadSceneAsync] " + error}));
    // An unknown name is refused at once: there is no operation to wait for, so the result must be
    // checked for null before use.
    EXPECT_EQ(loader.loadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.texts(LogLevel::Error).back(),
              "[SceneLoader::loadSceneAsync] The build has no scene 'Nowhere'");
    EXPECT_TRUE(Mover::calls.empty());
}

// Waits for a load in a frame task and notes the frame it went on in.
class LoadWaiter : public Component {
  public:
    std::vector<std::string> notes;
    // Takes the pointer by value so that the coroutine shares ownership of the operation while it
    // is suspended. Null is allowed, which is why it is tested before isDone().
    Task C_Wait(std::shared_ptr<AsyncOperation> operation) {
        notes.push_back("waiting");
        co_await operation;
        notes.push_back("resumed in frame " + std::to_string(Time::frameCount()) +
                        (operation && operation->isDone() ? " done" : " not done"));
    }
};

TEST_F(SceneLoading, AFrameTaskAwaitsAnOperationUntilItIsDone) {
    // The fixture does not register the loader anywhere; constructing it on the engine is enough
    // for it to be found.
    EXPECT_EQ(Engine::running<SceneLoader>(), &loader);
    LoadWaiter& waiter = SceneObject::create("Waiter").addComponent<LoadWaiter>();
    // The load replaces the scene the waiter was created in, which would take the waiter and its
    // task with it.
    engine.moveToKeepAlive(waiter.sceneObject());
    auto op = loader.loadSceneAsync("Game");
    op->setAllowSceneActivation(false);
    waiter.startTask(waiter.C_Wait(op));
    // A task runs up to its first wait inside startTask, before any frame.
    EXPECT_EQ(waiter.notes, std::vector<std::string>{"waiting"});
    for (int i = 0; i < 500 && op->progress() < 0.9f; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    frames(2);
    EXPECT_EQ(waiter.notes, std::vector<std::string>{"waiting"});
    op->setAllowSceneActivation(true);
    // One frame both finishes the load and resumes the task, so the frame number in the note
    // equals the one read after it.
    frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(waiter.notes,
              (std::vector<std::string>{"waiting",
                                        "resumed in frame " + std::to_string(Time::frameCount()) + " done"}));
    // A finished operation, or none, lets the task go on at once.
    waiter.notes.clear();
    waiter.startTask(waiter.C_Wait(op));
    waiter.startTask(waiter.C_Wait(nullptr));
    // No frame has run since the two starts, so their notes can be complete only if neither task
    // was suspended.
    const std::string now = "resumed in frame " + std::to_string(Time::frameCount());
    EXPECT_EQ(waiter.notes,
              (std::vector<std::string>{"waiting", now + " done", "waiting", now + " not done"}));
}

TEST_F(SceneLoading, AFailedLoadUnloadsTheDataAssetsItsBuildLoaded) {
    folder.put("data/Record.json", R"({"type":"ProgressRecord"})");
    folder.put("data/Prices.json", R"({"type":"PriceTable","fields":{"record":"data/Record.json"}})");
    folder.put("data/Kept.json", R"({"type":"PriceTable"})");
    // The shop's prices load before the second object's dangling reference fails the build.
    folder.put("scenes/Dangling.json", R"({"objects":[
        {"name":"Shop","components":[{"type":"Mover","fields":{"prices":"data/Prices.json"}}]},
        {"name":"B","components":[{"type":"Mover","fields":{"prices":"data/Kept.json","target":"Shop/Gone"}}]}]})");
    // Loaded before the scene asks for it, so it does not belong to the build and has to survive
    // the failure, although the failing object refers to it too.
    assets.loadDataAsset("data/Kept.json");
    // Drops Kept.json's own onEnable, leaving just the events of the two failing loads to compare.
    PriceTable::events.clear();
    LogCapture log;
    const std::string error =
        "scenes/Dangling.json: /objects/1/components/0/fields/target: the path of an "
        "object in the same template or scene (no object at 'Shop/Gone')";

    auto op = loader.loadSceneAsync("Dangling");
    for (int i = 0; i < 500 && !op->isDone(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->error(), error);
    // Prices.json and the record loaded through it are both gone again; the asset that was there
    // before remains.
    EXPECT_EQ(assets.loadedDataAssets(), std::vector<std::string>{"data/Kept.json"});
    EXPECT_EQ(PriceTable::events,
              (std::vector<std::string>{"onEnable data/Prices.json", "onDisable data/Prices.json"}));
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Untitled", "KeepAlive"}));

    // A load now fails the same way.
    PriceTable::events.clear();
    EXPECT_EQ(loader.loadScene("Dangling"), nullptr);
    EXPECT_EQ(assets.loadedDataAssets(), std::vector<std::string>{"data/Kept.json"});
    EXPECT_EQ(PriceTable::events,
              (std::vector<std::string>{"onEnable data/Prices.json", "onDisable data/Prices.json"}));
    // Both ways of loading report the same fault, each under its own method name.
    EXPECT_EQ(log.texts(LogLevel::Error), (std::vector<std::string>{"[SceneLoader::loadSceneAsync] " + error,
                                                                    "[SceneLoader::loadScene] " + error}));
    EXPECT_TRUE(Mover::calls.empty());
}

TEST_F(SceneLoading, TheAssetsFolderCannotChangeDuringALoad) {
    AssetsFolder other;
    LogCapture log;
    // No frame runs before the change is tried, so the load is certain to be still pending.
    auto op = loader.loadSceneAsync("Game");
    assets.setRoot(other.path());
    EXPECT_EQ(assets.root(), folder.path());
    EXPECT_EQ(
        log.texts(LogLevel::Error),
        std::vector<std::string>{"[AssetDatabase::setRoot] Refused to change the assets folder to '" +
                                 other.path() + "' during a scene load; it stays '" + folder.path() + "'"});
    for (int i = 0; i < 500 && !op->isDone(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The pending load still finds its scene in the original folder.
    ASSERT_NE(Scene::fromHandle(op->sceneHandle()), nullptr);
    // Once the load is over the folder may change.
    assets.setRoot(other.path());
    EXPECT_EQ(assets.root(), other.path());
    // Still the one error from the refused change; the second change was accepted without a
    // message.
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
}

// Workers parse scenes that nest templates while the main thread uses the same database; run under
// ThreadSanitizer (make test SANITIZE=thread) this shows that they share nothing unguarded.
TEST_F(SceneLoading, WorkersShareNothingWithTheMainThread) {
    folder.put("templates/Wheel.json", R"({"name":"Wheel","components":[{"type":"Marker"}]})");
    // Uses Wheel twice, once under its own name and once as Back, so parsing a single Yard reads
    // nested templates repeatedly.
    folder.put("templates/Cart.json", R"({"name":"Cart","children":[{"template":"templates/Wheel.json"},
        {"template":"templates/Wheel.json","name":"Back"}]})");
    folder.put("scenes/Yard.json", R"({"objects":[{"template":"templates/Cart.json"},
        {"template":"templates/Wheel.json"}]})");
    std::vector<std::shared_ptr<AsyncOperation>> ops;
    for (int i = 0; i < 4; ++i) ops.push_back(loader.loadSceneAsync("Yard", LoadSceneMode::Additive));
    // While loads are in progress, the main thread loads the same templates through the same
    // database and builds and destroys a Wheel each frame.
    for (int i = 0; i < 20; ++i) {
        assets.loadTemplate("templates/Cart.json");
        Object::destroy(&Instantiator::instantiate(*assets.loadTemplate("templates/Wheel.json")));
        frames(1);
    }
    // Waits for the last operation alone, counting on the earlier ones to finish no later; the
    // checks below then confirm each of them.
    for (int i = 0; i < 500 && !ops.back()->isDone(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (const auto& op : ops) {
        ASSERT_TRUE(op->isDone());
        EXPECT_EQ(op->error(), "");
        Scene* yard = Scene::fromHandle(op->sceneHandle());
        ASSERT_NE(yard, nullptr);
        // The roots are the Cart and the separate Wheel. The two wheels nested in the Cart are its
        // children and do not count.
        EXPECT_EQ(yard->rootObjects().size(), 2u);
    }
}

}  // namespace
