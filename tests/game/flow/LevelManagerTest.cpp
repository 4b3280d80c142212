/*
 * Checks how a saved level number is turned into a place in a list of levels, and how moving on
 * changes both and writes the number to the save file. The tests call make, which puts a scene
 * with a Database and a LevelManager into the test assets, instantiates it and then plants the
 * saved number in the shared DataSO. Only after that may initialize run, because it works from the
 * planted number. Results are read from the manager, from the DataSO in memory and, through
 * storedLevel, from the file on disk, which may hold a different number.
 */
#include "game/flow/LevelManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "framework/data/SaveFile.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/shared/LevelSO.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"
#include "tests/framework/data/DataDirectory.h"
#include "tests/game/flow/FlowContent.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;

// A level manager over `count` levels, its save record in the keep-alive database of a temporary folder.
class LevelManagerTest : public flow_test::FlowTest {
  protected:
    void SetUp() override {
        assets.put("data/DataSO.json", R"({"type": "DataSO", "fields": {"level": 1, "version": 0}})");
        assets.put("data/Level.json", R"({"type": "LevelSO", "fields": {}})");
    }

    LevelManager& make(int count, int savedLevel) {
        // The scene below names the same asset path, so the object held here is the one the
        // manager works with. That is how the number planted at the end of make reaches it.
        dataSO = platform::AssetDatabase::shared().load<DataSO>("data/DataSO.json");
        std::string levels;
        for (int i = 0; i < count; ++i) {
            assets.put("data/Level" + std::to_string(i) + ".json", R"({"type": "LevelSO", "fields": {}})");
            // Builds the inside of a JSON array: a count of 2 gives "data/Level0.json",
            // "data/Level1.json", with the comma only before later entries. A count of 0 leaves
            // the array empty, which the empty-list test needs.
            levels += (i ? ", " : "") + std::string("\"data/Level") + std::to_string(i) + ".json\"";
        }
        assets.put("scenes/Managers.json", R"({"objects": [
            {"name": "DB", "components": [{"type": "Database", "fields": {"_saveData": ["data/DataSO.json"]}}]},
            {"name": "Levels", "components": [{"type": "LevelManager", "fields": {
              "_levels": [)" + levels + R"(], "_dataSO": "data/DataSO.json"}}]}]})");
        platform::Instantiator::instantiateScene(
            *platform::AssetDatabase::shared().parseScene("scenes/Managers.json"), engine.activeScene(),
            platform::AssetDatabase::shared());
        // Must follow the instantiation: by then the database has written level 1 to disk, so the
        // planted number exists in memory only until something saves it.
        dataSO->level = savedLevel;
        return *LevelManager::instance();
    }

    // Loading by path gives the shared asset the manager also holds, so the tests can compare
    // pointers to tell which level was chosen.
    std::shared_ptr<LevelSO> level(int i) {
        return platform::AssetDatabase::shared().load<LevelSO>("data/Level" + std::to_string(i) + ".json");
    }

    // The level number in the save file (the database's first start wrote level 1).
    static int storedLevel() {
        // Reads the text on disk and not dataSO, so a number that was changed in memory but not
        // saved shows up as a difference.
        const std::string path = Morv::SaveFile::path("DataSO", 0);
        return nlohmann::json::parse(Morv::SaveFile::readText(path).value)["level"].get<int>();
    }

    data_test::DataDirectory data;
    std::shared_ptr<DataSO> dataSO;
};

TEST_F(LevelManagerTest, TheSavedNumberWrapsOntoTheList) {
    struct Case {
        int count, saved, index;
    };
    // The index is the number less one, modulo the count. With 5 levels, number 7 gives 6 % 5 = 1,
    // number 5 gives the last index 4, and 1,000,000 gives 999,999 % 5 = 4.
    for (const Case& c : {Case{5, 1, 0}, Case{5, 7, 1}, Case{5, 5, 4}, Case{5, 6, 0}, Case{1, 9, 0},
                          Case{5, LevelManager::MAX_LEVEL_NUMBER, 4}}) {
        LevelManager& manager = make(c.count, c.saved);
        manager.initialize();
        EXPECT_EQ(manager.levelIndex(), c.index) << c.count << " levels, number " << c.saved;
        EXPECT_EQ(manager.currentLevel(), level(c.index));
        EXPECT_EQ(manager.level(), c.saved);
        // make finds the manager through instance(), so the old one has to be gone before the next
        // pass builds another.
        platform::Object::destroyImmediate(&manager.sceneObject());
    }
}

// A record never reset (0), damaged (negative) or edited past the range is clamped into 1 to 1,000,000
// with one warning, and the level comes from the clamped number.
TEST_F(LevelManagerTest, ASavedNumberOutsideTheRangeIsClampedWithOneWarning) {
    struct Case {
        int saved, clamped, index;
    };
    // The two integer limits are here because subtracting one from INT_MIN, or adding one to
    // INT_MAX, would overflow if it were done before the clamp.
    for (const Case& c : {Case{0, 1, 0}, Case{-3, 1, 0}, Case{INT_MIN, 1, 0},
                          Case{LevelManager::MAX_LEVEL_NUMBER + 1, LevelManager::MAX_LEVEL_NUMBER, 4},
                          Case{INT_MAX, LevelManager::MAX_LEVEL_NUMBER, 4}}) {
        LevelManager& manager = make(5, c.saved);
        // Opened after make, so that the exact comparison below covers what initialize logs and
        // not the building of the scene.
        LogCapture log;
        manager.initialize();
        EXPECT_EQ(log.texts(LogLevel::Warning),
                  std::vector<std::string>{"[LevelManager::initialize] Saved level number " +
                                           std::to_string(c.saved) + " is outside 1 to 1000000; playing level " +
                                           std::to_string(c.clamped)})
            << c.saved;
        EXPECT_EQ(manager.level(), c.clamped);
        EXPECT_EQ(manager.levelIndex(), c.index) << c.saved;
        platform::Object::destroyImmediate(&manager.sceneObject());
    }
}

// At the top of the range the number stays (no overflow); the index goes on round the list.
TEST_F(LevelManagerTest, NextLevelAtTheMaximumKeepsTheNumberAndAdvancesTheIndex) {
    LevelManager& manager = make(5, LevelManager::MAX_LEVEL_NUMBER);
    manager.initialize();
    // From here the number and the index part ways: the index goes 4, 0, 1 while the number stays
    // at 1,000,000, which on a fresh initialize would give index 4 again.
    ASSERT_EQ(manager.levelIndex(), 4);
    EXPECT_EQ(manager.nextLevel(), level(0));
    EXPECT_EQ(dataSO->level, LevelManager::MAX_LEVEL_NUMBER);
    EXPECT_EQ(storedLevel(), LevelManager::MAX_LEVEL_NUMBER);
    EXPECT_EQ(manager.nextLevel(), level(1));
    EXPECT_EQ(manager.level(), LevelManager::MAX_LEVEL_NUMBER);
}

TEST_F(LevelManagerTest, NextLevelFromTheLastWrapsCountsOnAndSaves) {
    LevelManager& manager = make(3, 3);
    manager.initialize();
    ASSERT_EQ(manager.levelIndex(), 2);
    // Number 3 of 3 levels is index 2. Moving on gives number 4 and index (4 - 1) % 3 = 0, so
    // below the maximum the two still agree after the wrap.
    EXPECT_EQ(manager.nextLevel(), level(0));
    EXPECT_EQ(manager.levelIndex(), 0);
    EXPECT_EQ(dataSO->level, 4);
    EXPECT_EQ(storedLevel(), 4);
    EXPECT_EQ(manager.nextLevel(), level(1));
    EXPECT_EQ(dataSO->level, 5);
}

TEST_F(LevelManagerTest, AnEmptyListWarnsAndStaysUninitialized) {
    LevelManager& manager = make(0, 4);
    LogCapture log;
    manager.initialize();
    EXPECT_EQ(log.texts(LogLevel::Warning),
              std::vector<std::string>{"[LevelManager::initialize] Level count is zero!"});
    EXPECT_EQ(manager.currentLevel(), nullptr);
    EXPECT_EQ(manager.nextLevel(), nullptr);
    // Without levels nextLevel neither counts on nor saves: memory keeps the planted 4 and the
    // file keeps the 1 from the database's start.
    EXPECT_EQ(dataSO->level, 4);
    EXPECT_EQ(storedLevel(), 1);
}

}  // namespace
