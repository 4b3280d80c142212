/*
 * Runs the shipped UI templates with a level manager and game manager, and drives the in-game
 * canvas through events and button clicks. A completed level opens the success pop-up, a failed
 * one the failure pop-up, and a load closes whichever is open; Next and Retry start such a load
 * themselves. SetUp() builds the scene without advancing a frame, so the canvas is still inactive
 * until a test runs frames(1) and the game manager starts. Open state is checked right after an
 * event, visibility after the animations have had time to finish.
 */
#include "game/ui/UIGameMenuCanvas.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>

#include "framework/core/Dispatcher.h"
#include "framework/ui/PopupManager.h"
#include "game/flow/LevelManager.h"
#include "game/shared/Events.h"
#include "game/ui/ControlPanelController.h"
#include "game/ui/UIManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"
#include "tests/framework/data/DataDirectory.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::SceneObject;

// The game's own screen templates, with a saved level number of 12 and the services they talk to.
class UIGameMenuCanvasTest : public testing_support::EngineTest {
  protected:
    data_test::DataDirectory data;
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;
    Morv::UI::BaseUIManager<UIMenuType>* ui = nullptr;
    UIGameMenuCanvas* menu = nullptr;

    void SetUp() override {
        platform::Screen::resetState();
        // The recursive copy does not create missing parents of its target, so the parent folder
        // is made first.
        std::filesystem::create_directories(content.file("templates"));
        std::filesystem::copy(GELATOWER_SOURCE_DIR "/assets/templates/ui", content.file("templates/ui"),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(content.file("data"));
        std::filesystem::copy(GELATOWER_SOURCE_DIR "/assets/data/ui", content.file("data/ui"),
                              std::filesystem::copy_options::recursive);
        // The scene below has no Database object, so level 12 comes straight from this asset. Two
        // levels are listed for it, which makes the number run past the end of the list.
        content.put("data/DataSO.json", R"({"type": "DataSO", "fields": {"level": 12, "version": 1}})");
        content.put("data/TutorialSO.json", R"({"type": "TutorialSO"})");
        content.put("templates/Level.json", R"({"name": "Level", "components": [{"type": "Level"}]})");
        for (const char* name : {"data/Level1.json", "data/Level2.json"})
            content.put(name, R"({"type": "LevelSO", "fields": {"levelTemplate": "templates/Level.json"}})");
        content.put("scenes/Game.json", R"({"objects": [
            {"name": "Dispatcher", "components": [{"type": "Morv.Dispatcher"}]},
            {"name": "Levels", "components": [{"type": "LevelManager", "fields": {"_dataSO": "data/DataSO.json",
                "_levels": ["data/Level1.json", "data/Level2.json"]}}]},
            {"name": "Generator", "components": [{"type": "LevelGenerator"}]},
            {"name": "Game", "components": [{"type": "GameManager", "fields": {"_uiManager": "UI",
                "_levelManager": "Levels", "_levelGenerator": "Generator"}}]},
            {"template": "templates/ui/UI.json", "name": "UI"}]})");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        platform::Instantiator::instantiateScene(*assets->parseScene("scenes/Game.json"),
                                                 engine.activeScene(), *assets);
        ui = UIManager::instance();
        menu = SceneObject::findObjectOfType<UIGameMenuCanvas>();
        // The search above passes over inactive objects, and the canvas is inactive at this point,
        // so it is looked up under the UI container instead.
        if (!menu) menu = findInactiveMenu();
    }

    UIGameMenuCanvas* findInactiveMenu() const {
        // The argument true includes inactive children in the search.
        return ui->container()->sceneObject().getComponentInChildren<UIGameMenuCanvas>(true);
    }
    SceneObject& element(const std::string& path) const {
        // Paths start at the canvas, not at the scene root, and must name an existing child
        // because the result is dereferenced.
        return menu->transform().find(path)->sceneObject();
    }
    bool shown(const std::string& path) const { return element(path).activeSelf(); }

    void send(const std::string& name) {
        // A load has its own event class with a level as payload, here null; the other names
        // travel as LevelEndEvent with an empty payload. Handlers run inside dispatch, so a test
        // can check results() without advancing a frame.
        if (name == Events::LEVEL_LOADED.name())
            Morv::Dispatcher::instance()->dispatch(nullptr, LevelLoadedEvent(name, nullptr), false);
        else
            Morv::Dispatcher::instance()->dispatch(nullptr, LevelEndEvent(name, std::any()), false);
    }

    std::string levelText() const {
        return element("Panel/Safe Area/Level Badge/Level Text").getComponent<platform::Text>()->text();
    }

    bool open(const std::string& path) const {
        // This changes as soon as the pop-up is told to open or close, while its object can stay
        // active until the closing animation ends.
        return element(path).getComponent<Morv::UI::Popup>()->isOpen();
    }
    // The two result pop-ups: success (with Next), failure (with Retry).
    std::vector<bool> results() const { return {open("Panel/Success"), open("Panel/Failure")}; }
    // What is on screen once the pop-ups' animations are over: the two pop-ups and the two buttons.
    std::vector<bool> settled() {
        // The pop-ups are read by their own active flag, but the buttons by activeInHierarchy,
        // which also counts their parents: a button inside a hidden pop-up reads as hidden even if
        // its own flag is set.
        frames(30);
        return {shown("Panel/Success"), menu->nextButton()->sceneObject().activeInHierarchy(),
                shown("Panel/Failure"), menu->retryButton()->sceneObject().activeInHierarchy()};
    }
};

TEST_F(UIGameMenuCanvasTest, RegistersInactiveAndTheGameManagersStartMakesItTheActiveRoot) {
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->type(), UIMenuType::Game);
    EXPECT_FALSE(menu->sceneObject().activeSelf());
    // The first frame runs the game manager's start, which shows the canvas.
    frames(1);
    EXPECT_TRUE(menu->sceneObject().activeSelf());
    EXPECT_EQ(ui->currentPresentation().canvas.get(), menu);
}

TEST_F(UIGameMenuCanvasTest, ShowsTheLevelWhilePlayingAndOneResultPairWhenTheLevelEnds) {
    frames(1);  // the first level loads
    EXPECT_EQ(levelText(), "Level 12");
    EXPECT_EQ(settled(), (std::vector<bool>{false, false, false, false}));

    send(Events::LEVEL_COMPLETED.name());
    EXPECT_EQ(results(), (std::vector<bool>{true, false}));
    // The order is success pop-up, Next, failure pop-up, Retry, so this means that the first pair
    // is visible and the second is not.
    EXPECT_EQ(settled(), (std::vector<bool>{true, true, false, false}));
    send(Events::LEVEL_FAILED.name());  // the later result wins and closes the other pop-up
    EXPECT_EQ(results(), (std::vector<bool>{false, true}));
    EXPECT_EQ(settled(), (std::vector<bool>{false, false, true, true}));
    send(Events::LEVEL_LOADED.name());
    EXPECT_EQ(results(), (std::vector<bool>{false, false}));
    EXPECT_EQ(settled(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(UIGameMenuCanvasTest, TheResultPopUpsGoThroughThePopUpManagerAndIgnoreTheBackKey) {
    frames(1);
    auto* popups = Morv::UI::PopupManager::instance();
    ASSERT_NE(popups, nullptr);
    send(Events::LEVEL_COMPLETED.name());
    send(Events::LEVEL_COMPLETED.name());  // already open: listed once
    ASSERT_EQ(popups->activePopups.size(), 1u);
    EXPECT_EQ(popups->activePopups[0]->sceneObject().name(), "Success");
    popups->CloseActivePopup();  // the player must choose Next
    EXPECT_EQ(results(), (std::vector<bool>{true, false}));
    send(Events::LEVEL_FAILED.name());
    // One entry, not two: opening the failure pop-up takes the success pop-up off the list at
    // once, without waiting for its animation.
    ASSERT_EQ(popups->activePopups.size(), 1u);
    EXPECT_EQ(popups->activePopups[0]->sceneObject().name(), "Failure");
    send(Events::LEVEL_LOADED.name());
    EXPECT_TRUE(popups->activePopups.empty());
}

TEST_F(UIGameMenuCanvasTest, NextGoesOnToTheFollowingLevelAndRetryReplaysThisOne) {
    frames(1);
    // The index wraps around the list: (12 - 1) % 2 = 1, and for level 13 below (13 - 1) % 2 = 0.
    EXPECT_EQ(LevelManager::instance()->levelIndex(), 1);  // number 12 of a list of two
    send(Events::LEVEL_COMPLETED.name());
    // emit() runs the whole chain from click to loaded level before it returns, so the new text
    // and index can be checked on the next line.
    menu->nextButton()->onClick().emit();
    EXPECT_EQ(levelText(), "Level 13");
    EXPECT_EQ(LevelManager::instance()->levelIndex(), 0);
    EXPECT_EQ(results(), (std::vector<bool>{false, false}));
    frames(1);

    send(Events::LEVEL_FAILED.name());
    menu->retryButton()->onClick().emit();
    // A retry loads again but keeps both the number and the index.
    EXPECT_EQ(levelText(), "Level 13");
    EXPECT_EQ(LevelManager::instance()->levelIndex(), 0);
    EXPECT_EQ(results(), (std::vector<bool>{false, false}));
}

TEST_F(UIGameMenuCanvasTest, TapsOnAButtonWhosePopUpIsClosingDoNothing) {
    frames(1);
    send(Events::LEVEL_COMPLETED.name());
    menu->nextButton()->onClick().emit();  // loads level 13; its pop-up scales away
    // The button is still active during the closing animation, so what stops the next clicks has
    // to be the state of its pop-up. If each click counted, the three would lead to level 15
    // instead of 13.
    ASSERT_TRUE(menu->nextButton()->sceneObject().activeInHierarchy());
    menu->nextButton()->onClick().emit();
    frames(1);
    menu->nextButton()->onClick().emit();
    EXPECT_EQ(levelText(), "Level 13");
    EXPECT_EQ(LevelManager::instance()->level(), 13);

    send(Events::LEVEL_FAILED.name());
    // Capturing starts after the earlier loads, so the log holds just what the three clicks below
    // cause.
    platform::LogCapture log;
    menu->retryButton()->onClick().emit();
    menu->retryButton()->onClick().emit();
    menu->nextButton()->onClick().emit();  // its pop-up is closed
    // A retry does not change the level number, so loads are counted by their log lines. rfind
    // with position 0 matches only at the start of a line, and each match adds 1; rewording that
    // log message would bring the count to 0.
    int loads = 0;
    for (const std::string& line : log.texts())
        loads += line.rfind("[GameManager::loadLevel] LEVEL_LOADED ", 0) == 0;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(LevelManager::instance()->level(), 13);
}

TEST_F(UIGameMenuCanvasTest, ListensOnlyWhileActive) {
    frames(1);
    ui->hide(UIMenuType::Game);
    // The hidden canvas gets no event, so its success pop-up stays closed. Showing it again
    // restores the listener, as the failure event below proves.
    send(Events::LEVEL_COMPLETED.name());
    EXPECT_EQ(results(), (std::vector<bool>{false, false}));
    ui->show(UIMenuType::Game);
    send(Events::LEVEL_FAILED.name());
    EXPECT_EQ(results(), (std::vector<bool>{false, true}));
}

TEST_F(UIGameMenuCanvasTest, TheDebugPanelShowsTheSameSavedLevel) {
    frames(1);
    auto* panel = SceneObject::findObjectOfType<ControlPanelController>();
    ASSERT_NE(panel, nullptr);
    // The controller sits on an active object and fills in its text even though the panel it
    // controls is closed.
    EXPECT_EQ(panel->levelText->text(), "Level: 12");
    EXPECT_FALSE(panel->panel->activeSelf());
}

}  // namespace
