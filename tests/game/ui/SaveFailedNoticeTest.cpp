#include "game/ui/SaveFailedNotice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/data/Database.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"
#include "tests/framework/data/DataDirectory.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::LogLevel;
using Phase = SaveFailedNotice::Phase;

// The save database and the shipped notice, as the boot scene holds them.
constexpr const char* kScene = R"({"objects": [
  {"name": "Database", "components": [{"type": "Database", "fields": {"_saveData": ["data/DataSO.json"]}}]},
  {"template": "templates/ui/SaveFailedNotice.json"}]})";

class SaveFailedNoticeTest : public testing_support::EngineTest {
  protected:
    data_test::DataDirectory data;
    storage_test::TempDir content;
    platform::AssetDatabase assets{content.path()};
    std::unique_ptr<platform::SceneLoader> loader;
    platform::LogCapture log;
    Database* database = nullptr;
    SaveFailedNotice* notice = nullptr;

    // Boots the scene; with `blocked`, a file stands where the save folder should be, so that every save
    // of the run fails, the first-start reset's among them.
    void boot(bool blocked) {
        const char* notice = "templates/ui/SaveFailedNotice.json";
        content.put(notice, storage_test::readAll(std::string(GELATOWER_SOURCE_DIR "/assets/") + notice));
        content.put("data/DataSO.json", R"({"type": "DataSO", "fields": {"version": 1}})");
        content.put("scenes/Boot.json", kScene);
        if (blocked) block();
        loader = std::make_unique<platform::SceneLoader>(engine, assets);
        loader->loadScene("Boot");
        database = platform::SceneObject::findObjectOfType<Database>();
        this->notice = platform::SceneObject::findObjectOfType<SaveFailedNotice>();
        ASSERT_TRUE(database && this->notice);
    }
    void block() const {
        std::filesystem::remove_all(data.path() + "/savedata");
        std::ofstream(data.path() + "/savedata") << "a file where the folder should be";
    }
    bool onScreen() const { return notice->sceneObject().getComponent<platform::Canvas>()->enabled(); }
    std::string message() const {
        return notice->sceneObject()
            .transform()
            .find("Safe Area/Panel/Message")
            ->sceneObject()
            .getComponent<platform::Text>()
            ->text();
    }
    size_t shownLines() const {
        const std::vector<std::string> lines = log.texts();
        return static_cast<size_t>(
            std::count(lines.begin(), lines.end(), "[SaveFailedNotice] Progress could not be saved"));
    }
};

// Saves that work show nothing; the first that fails shows the notice at once, which holds for three
// seconds, fades over 0.6 s and is gone for the rest of the run, whatever fails after it.
TEST_F(SaveFailedNoticeTest, TheFirstFailedSaveShowsItOnceThenItFades) {
    boot(false);
    frames(30);
    database->saveGame();
    frames(1);
    EXPECT_EQ(notice->phase(), Phase::Waiting);
    EXPECT_FALSE(onScreen());

    block();
    database->saveGame();
    ASSERT_EQ(database->failedSaves(), 1);
    frames(1);
    EXPECT_EQ(notice->phase(), Phase::Showing);
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(message(), "Progress could not be saved");
    EXPECT_EQ(shownLines(), 1u);
    EXPECT_EQ(notice->alpha(), 1.0f);

    frames(179);  // just under 3 s since it showed
    EXPECT_EQ(notice->alpha(), 1.0f);
    frames(18);  // 0.28 s into the fade: 1 - 0.283 / 0.6
    EXPECT_NEAR(notice->alpha(), 0.528f, 0.01f);
    EXPECT_NEAR(notice->sceneObject().getComponent<platform::CanvasGroup>()->alpha(), notice->alpha(), 1e-6f);
    EXPECT_TRUE(onScreen());
    frames(20);  // past 3.6 s
    EXPECT_EQ(notice->phase(), Phase::Done);
    EXPECT_FALSE(onScreen());

    database->saveGame();
    database->reset();
    frames(300);
    EXPECT_EQ(database->failedSaves(), 3);
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(shownLines(), 1u);
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 3u);
}

// A run whose very first save fails (the reset of a first start, before the notice has started) shows it
// on the first frame.
TEST_F(SaveFailedNoticeTest, ASaveThatFailedAtStartUpShowsOnTheFirstFrame) {
    boot(true);
    EXPECT_EQ(database->failedSaves(), 1);
    EXPECT_FALSE(onScreen());
    frames(1);
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(shownLines(), 1u);
}

}  // namespace
