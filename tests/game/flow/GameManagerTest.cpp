/*
 * Runs the level flow from a saved level number to a loaded level, a runner on its road and a
 * LEVEL_LOADED event, then through retry and next. The fixture writes the templates and data
 * assets first; start() builds the scene from them, puts the saved level in place, listens for the
 * event and runs one frame, in which the first load happens. The tests then call the game manager
 * directly and compare the level, the character, the recorded events and the save file. A last
 * test needs no engine and checks what the content validator reports for managers with no fields
 * set.
 */
#include "game/flow/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "framework/data/SaveFile.h"
#include "game/data/DataSO.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RoadManager.h"
#include "game/runner/Character.h"
#include "game/shared/Events.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/validation/ContentValidator.h"
#include "tests/framework/data/DataDirectory.h"
#include "tests/game/flow/FlowContent.h"

namespace {

using flow_test::road;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;

// A game scene of two levels (one road, then three roads) and a minimal runner, with the keep-alive
// dispatcher and save database beside it.
class GameManagerTest : public flow_test::FlowTest {
  protected:
    // Only writes files. Nothing is loaded until start(), so a test can still choose its level
    // list and saved level.
    void SetUp() override {
        putLevel("First", road("A", 0, 30));
        putLevel("Second", road("A", 0, 10) + "," + road("B", 10, 10) + "," + road("C", 20, 10));
        // The name carries a folder, so this becomes data/levels/First.json, the path that the
        // default argument of start() lists.
        putLevelSO("levels/First", "First");
        putLevelSO("levels/Second", "Second");
        assets.put("data/DataSO.json", R"({"type": "DataSO", "fields": {"level": 1}})");
        assets.put("data/CharacterSO.json", R"({"type": "CharacterSO", "fields": {"distanceOffset": 2}})");
        assets.put("data/StackSystemSO.json", R"({"type": "StackSystemSO", "fields": {}})");
        assets.put("templates/Runner.json", R"({"name": "Runner", "components": [{"type": "Character"},
            {"type": "CharacterFSM"}, {"type": "SplineRoadController"}, {"type": "InputComponent"}],
            "children": [{"name": "Stack", "components": [{"type": "StackSystem",
              "fields": {"_stackSystemSO": "data/StackSystemSO.json"}}]}]})");
        // The config's own type matches the one entry in infos, which leads to the runner template
        // above.
        assets.put("data/Config.json", R"({"type": "ConfigSO", "fields": {"type": "Stickman",
            "infos": [{"type": "Stickman", "characterTemplate": "templates/Runner.json"}]}})");
    }

    // Builds the scene with `levels` (asset paths) and runs its first frame.
    void start(const std::string& levels = R"("data/levels/First.json", "data/levels/Second.json")",
               int savedLevel = 1) {
        // `levels` is pasted as it is between the brackets of _levels, so it must be quoted paths
        // separated by commas.
        assets.put("scenes/Game.json", R"({"objects": [
            {"name": "Dispatcher", "components": [{"type": "Morv.Dispatcher"}]},
            {"name": "Database", "components": [{"type": "Database", "fields": {"_saveData": ["data/DataSO.json"]}}]},
            {"name": "Sun", "components": [{"type": "Light"}]},
            {"name": "Managers", "components": [
              {"type": "GameManager", "fields": {"_configSO": "data/Config.json", "_levelManager": "Managers",
                "_levelGenerator": "Managers", "_roadManager": "Managers", "_characterBuilder": "Managers"}},
              {"type": "LevelManager", "fields": {"_levels": [)" +
                                           levels + R"(], "_dataSO": "data/DataSO.json"}},
              {"type": "LevelGenerator"}, {"type": "RoadManager"},
              {"type": "CharacterBuilder", "fields": {"_characterSO": "data/CharacterSO.json"}}]}]})");
        platform::Instantiator::instantiateScene(
            *platform::AssetDatabase::shared().parseScene("scenes/Game.json"), engine.activeScene(),
            platform::AssetDatabase::shared());
        // Changes the shared DataSO asset in memory, not its file. This must come before
        // frames(1), since the first frame picks the level from it: 1 gives the first entry of the
        // list, 2 the second.
        platform::AssetDatabase::shared().load<DataSO>("data/DataSO.json")->level = savedLevel;
        // Added after the scene exists, because the dispatcher is one of its objects, and before
        // the first frame, or the first announcement would be missed.
        Morv::Dispatcher::instance()->add(
            Events::LEVEL_LOADED, Morv::EventHandler<GameManager*>(*Morv::Dispatcher::instance(),
                                                                   [this](SceneObject*, LevelLoadedEvent& e) {
                                                                       loads.push_back(e.data());
                                                                   }));
        frames(1);
        // Read after the frame; until start() has run, `game` is null.
        game = GameManager::instance();
    }

    // Needs a loaded level, as it dereferences game->level() unchecked.
    std::string levelName() const { return game->level()->sceneObject().name(); }

    data_test::DataDirectory data;
    // The sender's data of each LEVEL_LOADED in order of arrival, so its size is the number of
    // loads announced.
    std::vector<GameManager*> loads;
    GameManager* game = nullptr;
};

TEST_F(GameManagerTest, TheFirstStartLoadsTheSavedLevelAndAnnouncesItOnce) {
    LogCapture log;
    // Saved level 2 picks the second entry, whose template has three roads; the road count below
    // would tell it from First, which has one.
    start(R"("data/levels/First.json", "data/levels/Second.json")", 2);
    ASSERT_NE(game, nullptr);
    // Comparing the whole vector proves both that one event came and that it carried this manager.
    EXPECT_EQ(loads, std::vector<GameManager*>{game});
    const std::vector<std::string> lines = log.texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "[GameManager::loadLevel] LEVEL_LOADED data/levels/Second.json"),
              1);
    EXPECT_EQ(levelName(), "Second");
    EXPECT_EQ(game->roadManager()->roadCount(), 3);
    Character* runner = game->characterBuilder()->character();
    ASSERT_NE(runner, nullptr);
    // From the next frame the controller holds the runner at the start distance of the first road.
    frames(2);
    // The road's points are in world space and start at z = 0, so the level's 30 degree turn does
    // not bend the path. With a distanceOffset of 2 the runner stands at z = 0 + 2 = 2.
    EXPECT_NEAR(runner->transform().position().z, 2.0f, 1e-3f);
}

TEST_F(GameManagerTest, RetryMakesAFreshLevelAndKeepsTheCharacter) {
    start();
    Level* first = game->level();
    // Watches the old level's lifetime, which the raw pointer cannot do once the object is
    // destroyed.
    platform::Ref<Level> firstRef(first);
    Character* runner = game->characterBuilder()->character();
    game->retryLevel();
    // Compared before the next frame, while the old level still exists, so the new one cannot have
    // taken its address.
    EXPECT_NE(game->level(), first);
    EXPECT_EQ(levelName(), "First");
    EXPECT_EQ(game->characterBuilder()->character(), runner);
    // One event from start() and one from the retry.
    EXPECT_EQ(loads.size(), 2u);
    frames(1);
    // The replaced level is gone only after a frame has passed.
    EXPECT_FALSE(firstRef.alive());
    EXPECT_EQ(game->levelManager()->levelIndex(), 0);
    // One character in the scene, on the new level's road.
    EXPECT_EQ(SceneObject::findObjectsOfType<Character>().size(), 1u);
    EXPECT_EQ(game->roadManager()->bringCurrentRoad(), game->level()->roads()[0].get());
}

TEST_F(GameManagerTest, NextCountsOnSavesAndWrapsToTheFirstLevel) {
    start();
    game->nextLevel();
    EXPECT_EQ(levelName(), "Second");
    // Read straight after nextLevel() with no frame between, so the new level number must already
    // be on disk by the time the call returns.
    EXPECT_EQ(nlohmann::json::parse(Morv::SaveFile::readText(Morv::SaveFile::path("DataSO", 0)).value)["level"], 2);
    frames(1);
    game->nextLevel();
    EXPECT_EQ(levelName(), "First");
    // The level number keeps counting while the list wraps: 1, 2, 3 over two levels gives First,
    // Second, First.
    EXPECT_EQ(game->levelManager()->level(), 3);
    EXPECT_EQ(loads.size(), 3u);
}

TEST_F(GameManagerTest, WithoutLevelsNothingIsLoadedOrAnnounced) {
    LogCapture log;
    start("");
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(game->level(), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "[LevelManager::initialize] Level count is zero!"));
    // The whole error list is compared, so a second error, for instance from a manager working on
    // without a level, would fail the test.
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{"[GameManager::loadLevel] There is no level to load!"});
}

}  // namespace

namespace {

// The expected list is exact and in component order. So the empty level list and the unset links
// between the managers must add no message of their own; only the three data assets are reported.
TEST(GameManagerContent, TheValidatorNamesAManagerWithoutItsSettings) {
    storage_test::TempDir folder;
    folder.put("scenes/Game.json",
               R"({"objects": [{"name": "Managers", "components": [{"type": "GameManager"},
        {"type": "LevelManager"}, {"type": "CharacterBuilder"}]}]})");
    EXPECT_EQ(platform::validateContent(folder.path()),
              (std::vector<std::string>{
                  "scenes/Game.json: object Managers: a ConfigSO data asset in _configSO",
                  "scenes/Game.json: object Managers: a DataSO data asset in _dataSO",
                  "scenes/Game.json: object Managers: a CharacterSO data asset in _characterSO",
              }));
}

}  // namespace
