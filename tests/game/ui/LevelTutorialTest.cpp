/*
 * Boots a small game scene from temporary content and save folders and checks when the swipe
 * tutorial appears and when its seen flag reaches the disk. start() writes the files, builds the
 * scene and runs one frame, so a test calls it before anything else. Touches are queued in the
 * script and reach the game through the input system as frames() advances. Results are read from
 * the controller and from the bytes of the tutorial's save file, so display and saved state are
 * checked separately.
 */
#include "game/ui/LevelTutorial.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/Dispatcher.h"
#include "game/shared/Events.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/storage/NrbfString.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"
#include "tests/framework/data/DataDirectory.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::SceneObject;

// Both records are compared byte for byte with the file on disk, so their spacing and key spelling
// have to match what the game writes.
const std::string kUnseen = R"({"swipeTutorialSeen":false})";
const std::string kSeen = R"({"swipeTutorialSeen":true})";

// The game's screens with the save database, a level manager over two levels and the game manager, over
// save files that say which level the player is on and whether the tutorial was seen.
class LevelTutorialTest : public testing_support::EngineTest {
  protected:
    data_test::DataDirectory data;
    storage_test::TempDir content;
    platform::ScriptedInput script;
    // Keeps a pointer to script, which is therefore declared first and destroyed later.
    platform::InputSystem input{&script};
    std::unique_ptr<platform::AssetDatabase> assets;
    LevelTutorial* controller = nullptr;

    // The engine belongs to the base class and outlives input, so the destructor takes the system
    // out before the members are destroyed.
    LevelTutorialTest() { engine.addSystem(input); }
    ~LevelTutorialTest() override { engine.removeSystem(input); }

    static std::string saveFile(const std::string& json) {
        const std::vector<uint8_t> bytes = platform::NrbfString::write(json);
        return std::string(bytes.begin(), bytes.end());
    }

    // Starts the game on `level` with the tutorial record `tutorial`.
    void start(int level, const std::string& tutorial) {
        platform::Screen::resetState();
        // The suffixes 0 and 1 match the places of the two assets in _saveData below. start(2,
        // ...) writes level 2 here while DataSO.json says 1, so the saved number has to win over
        // the authored one.
        data.put("DataSO_0.sdata", saveFile(R"({"level":)" + std::to_string(level) + R"(,"version":1})"));
        data.put("TutorialSO_1.sdata", saveFile(tutorial));
        // filesystem::copy makes the target folder itself but not its parents, so templates has to
        // exist first.
        std::filesystem::create_directories(content.file("templates"));
        std::filesystem::copy(GELATOWER_SOURCE_DIR "/assets/templates/ui", content.file("templates/ui"),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(content.file("data"));
        std::filesystem::copy(GELATOWER_SOURCE_DIR "/assets/data/ui", content.file("data/ui"),
                              std::filesystem::copy_options::recursive);
        content.put("data/DataSO.json", R"({"type": "DataSO", "fields": {"level": 1, "version": 1}})");
        content.put("data/TutorialSO.json", R"({"type": "TutorialSO"})");
        content.put("templates/Level.json", R"({"name": "Level", "components": [{"type": "Level"}]})");
        // Both levels share one bare template, so the level number is what tells them apart.
        for (const char* name : {"data/Level1.json", "data/Level2.json"})
            content.put(name, R"({"type": "LevelSO", "fields": {"levelTemplate": "templates/Level.json"}})");
        content.put("scenes/Game.json", R"({"objects": [
            {"name": "Dispatcher", "components": [{"type": "Morv.Dispatcher"}]},
            {"name": "Database", "components": [{"type": "Database",
                "fields": {"_saveData": ["data/DataSO.json", "data/TutorialSO.json"]}}]},
            {"name": "Levels", "components": [{"type": "LevelManager", "fields": {"_dataSO": "data/DataSO.json",
                "_levels": ["data/Level1.json", "data/Level2.json"]}}]},
            {"name": "Generator", "components": [{"type": "LevelGenerator"}]},
            {"name": "Game", "components": [{"type": "GameManager", "fields": {"_uiManager": "UI",
                "_levelManager": "Levels", "_levelGenerator": "Generator"}}]},
            {"template": "templates/ui/UI.json", "name": "UI"}]})");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        platform::Instantiator::instantiateScene(*assets->parseScene("scenes/Game.json"),
                                                 engine.activeScene(), *assets);
        frames(1);  // the game manager loads the level
        controller = SceneObject::findObjectOfType<LevelTutorial>();
        ASSERT_NE(controller, nullptr);
    }

    std::string tutorialFile() const { return data.bytes("TutorialSO_1.sdata"); }
    void levelLoaded() {
        Morv::Dispatcher::instance()->dispatch(nullptr, LevelLoadedEvent(Events::LEVEL_LOADED, nullptr),
                                               false);
    }
    void tap() {
        // A press, a move of 30 to the right and a release are queued on three successive frames;
        // the game sees them once frames() plays those frames.
        const int frame = script.nextFrame();
        script.press(frame, {270, 300});
        script.move(frame + 1, {300, 300});
        script.release(frame + 2, {300, 300});
    }
};

TEST_F(LevelTutorialTest, LevelOneShowsItUntilTheFirstTouchAndSavesThatOnce) {
    start(1, kUnseen);
    EXPECT_TRUE(controller->showing());
    frames(120);  // nobody touches: nothing is saved
    EXPECT_TRUE(controller->showing());
    EXPECT_EQ(tutorialFile(), saveFile(kUnseen));

    tap();
    frames(2);
    // The flag is on disk while the tutorial is still fading, so a player who quits during the
    // fade has already been recorded.
    EXPECT_EQ(tutorialFile(), saveFile(kSeen));
    EXPECT_TRUE(controller->showing());  // fading out
    frames(40);
    EXPECT_FALSE(controller->showing());

    levelLoaded();  // a retry of the same level
    frames(1);
    EXPECT_FALSE(controller->showing());
}

TEST_F(LevelTutorialTest, ASaveThatSawItNeverShowsItAgain) {
    start(1, kSeen);
    EXPECT_FALSE(controller->showing());
    tap();
    frames(5);
    EXPECT_EQ(tutorialFile(), saveFile(kSeen));
}

TEST_F(LevelTutorialTest, OtherLevelsDoNotShowIt) {
    start(2, kUnseen);
    EXPECT_FALSE(controller->showing());
    tap();
    frames(5);
    // A touch on level 2 must leave the flag false, or the player would miss the tutorial on level
    // 1.
    EXPECT_EQ(tutorialFile(), saveFile(kUnseen));
}

}  // namespace
