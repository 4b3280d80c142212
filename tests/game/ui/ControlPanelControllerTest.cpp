/*
 * Runs the debug panel inside a small game scene and checks its text, its visibility and the save
 * file it writes. The fixture loads a boot scene first and then the game scene, with the save
 * record taken from the same asset database the scenes use, so a test can change the record and
 * watch the panel follow. Input is scripted and takes effect only as frames are stepped. The last
 * tests follow a scene reload through the scene manager, which replaces the controller, and the
 * cases where that reload is refused.
 */
#include "game/ui/ControlPanelController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "framework/data/SaveFile.h"
#include "framework/haptics/HapticManager.h"
#include "framework/scenes/SceneManager.h"
#include "game/data/Database.h"
#include "game/ui/ControlPanelButton.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"
#include "tests/framework/data/DataDirectory.h"
#include "tests/framework/scenes/SceneRig.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::Key;
using platform::SceneObject;

// The save database and the debug panel sharing one progress record, as the game's scenes hold them, after
// a boot scene with the scene manager and its transition agent.
constexpr const char* kScene = R"({"objects": [
  {"name": "Database", "components": [{"type": "Database", "fields": {"_saveData": ["data/DataSO.json"]}}]},
  {"name": "Debug", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
    {"type": "ControlPanelController", "fields": {"data": "data/DataSO.json", "levelText": "Debug/Panel/Level",
      "skipAdstoggle": "Debug/Panel/SkipAds", "panel": "Debug/Panel", "hapticText": "Debug/Panel/Haptic"}}],
   "children": [{"name": "Panel", "components": [{"type": "RectTransform"}], "children": [
     {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Haptic", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "-"}}]},
     {"name": "SkipAds", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"}]},
     {"name": "LevelUp", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
       {"type": "ControlPanelButton", "fields": {"_controller": "Debug", "_action": "IncreaseLevel",
                                                 "_amount": 3}}]}]}]}]})";

class ControlPanelControllerTest : public testing_support::EngineTest {
  protected:
    data_test::DataDirectory data;
    storage_test::TempDir content;
    // Built from content.path(), so content has to be declared before it. The loader in turn works
    // on assets and is declared later, which means it is destroyed first.
    platform::AssetDatabase assets{content.path()};
    platform::ScriptedInput script;
    platform::InputSystem input{&script};
    std::unique_ptr<platform::SceneLoader> loader;
    ControlPanelController* controller = nullptr;
    std::shared_ptr<DataSO> save;

    // Registered here and removed in the destructor body, before the input member itself goes
    // away.
    ControlPanelControllerTest() { engine.addSystem(input); }
    ~ControlPanelControllerTest() override { engine.removeSystem(input); }

    void SetUp() override {
        platform::Screen::resetState();  // 540 x 960: the upper half is y > 480
        content.put("data/DataSO.json", R"({"type": "DataSO", "fields": {"level": 12, "version": 1}})");
        content.put("scenes/Game.json", kScene);
        content.put("scenes/Boot.json", scenes_test::kBootScene);
        // Loaded through the database the scene loader also uses, so this is the record that the
        // Database and the panel hold, not a copy.
        save = assets.load<DataSO>("data/DataSO.json");
        loader = std::make_unique<platform::SceneLoader>(engine, assets);
        // Boot comes first because it brings the scene manager and the transition agent, which the
        // reload tests still need once Game has been loaded.
        loader->loadScene("Boot");
        loader->loadScene("Game");
        controller = SceneObject::findObjectOfType<ControlPanelController>();
        // This has to precede the first frame, whose refresh copies the level into the text and
        // into the save file.
        save->level = 12;  // the database's start-up reset the record; a saved game says 12
        frames(1);         // start: counter, refresh, panel hidden
    }

    // Paths start below the controller's own object, as in "Panel/LevelUp", and must exist, since
    // the result of find is used at once.
    SceneObject& object(const std::string& path) const {
        return controller->transform().find(path)->sceneObject();
    }
    bool shown() const { return controller->panel->activeSelf(); }
    std::string levelText() const { return controller->levelText->text(); }
    // Reads the saved file as raw text, so the tests see what has been written out and not just
    // the record in memory. They look for JSON fragments in it.
    std::string savedText() const {
        return Morv::SaveFile::readText(Morv::SaveFile::path("DataSO", 0)).value;
    }

    // Fingers get the ids 1, 2, 3 and so on, which the tests use again to lift them. No frame runs
    // between the calls, so all of them go down in the same frame.
    void holdFingers(std::initializer_list<glm::vec2> positions) {
        int id = 0;
        for (glm::vec2 p : positions) script.touchDown(script.nextFrame(), ++id, p);
    }
};

TEST_F(ControlPanelControllerTest, StartsHiddenShowingTheSavedLevelAndSavesIt) {
    EXPECT_FALSE(shown());
    EXPECT_TRUE(controller->sceneObject().activeSelf());
    EXPECT_EQ(levelText(), "Level: 12");
    EXPECT_NE(savedText().find(R"("level":12)"), std::string::npos);  // the first refresh saved
    // Changed in memory only; toggle() refreshes the panel, and that refresh writes the new level
    // out.
    save->level = 13;
    controller->toggle();
    EXPECT_NE(savedText().find(R"("level":13)"), std::string::npos);  // and so does every later one
}

TEST_F(ControlPanelControllerTest, WhileOpenItShowsTheLastHapticFeedbackAndItsTime) {
    auto& haptics = SceneObject::create("Haptics").addComponent<Morv::HapticManager>();
    // Feedback is still recorded without a backend, and the record is what the panel shows.
    haptics.setBackend(nullptr);
    Morv::HapticManager::Feedback(Morv::HapticFeedbackType::FeedbackHeavy);
    frames(1);
    // The dash is the text given in the scene above, so finding it proves that nothing has written
    // to the field.
    EXPECT_EQ(controller->hapticText->text(), "-");  // hidden: not refreshed
    controller->toggle();
    frames(1);
    char expected[64];
    // The expected line takes its time from the manager's own record, so the test does not depend
    // on when the feedback came.
    std::snprintf(expected, sizeof expected, "Last haptic: FeedbackHeavy at %.2f s",
                  haptics.lastFeedback().time);
    EXPECT_EQ(controller->hapticText->text(), expected);
    // Half a second passes, so the second feedback carries a later time than the first.
    frames(30);
    Morv::HapticManager::Feedback(Morv::HapticFeedbackType::FeedbackError);
    frames(1);
    std::snprintf(expected, sizeof expected, "Last haptic: FeedbackError at %.2f s",
                  haptics.lastFeedback().time);
    EXPECT_EQ(controller->hapticText->text(), expected);
    EXPECT_NE(haptics.lastFeedback().time, 0.0f);
}

TEST_F(ControlPanelControllerTest, WithoutHapticsYetItSaysNone) {
    controller->toggle();
    frames(1);
    EXPECT_EQ(controller->hapticText->text(), "Last haptic: none");
}

TEST_F(ControlPanelControllerTest, ThreeFingersOnTheUpperHalfToggleThePanelEverySixtyFrames) {
    holdFingers({{100, 600}, {270, 700}, {440, 900}});
    // The panel toggles on the 60th held frame and the count starts over: with the fingers still
    // down it opens on frame 60 and closes on frame 120.
    frames(59);
    EXPECT_FALSE(shown());
    frames(1);
    EXPECT_TRUE(shown());
    frames(59);
    EXPECT_TRUE(shown());
    frames(1);
    EXPECT_FALSE(shown());
}

TEST_F(ControlPanelControllerTest, OtherGesturesNeverOpenIt) {
    struct Case {
        const char* what;
        std::initializer_list<glm::vec2> fingers;
    };
    // On the 960 pixel high screen the middle line is y = 480. A finger exactly on it does not
    // belong to the upper half, and a fourth finger spoils the gesture as well.
    for (const Case& c : {Case{"two fingers", {{100, 600}, {300, 700}}},
                          Case{"one of three on the middle line", {{100, 600}, {300, 480}, {400, 700}}},
                          Case{"one of three on the lower half", {{100, 600}, {300, 100}, {400, 700}}},
                          Case{"four fingers", {{100, 600}, {200, 700}, {300, 800}, {400, 900}}}}) {
        holdFingers(c.fingers);
        frames(150);
        EXPECT_FALSE(shown()) << c.what;
        // The ids run from 1 as in holdFingers. The frame after the loop delivers the lifts, so
        // the next case starts with its own fingers only.
        for (int id = 1; id <= static_cast<int>(c.fingers.size()); ++id)
            script.touchUp(script.nextFrame(), id, {0, 0});
        frames(1);
    }
}

TEST_F(ControlPanelControllerTest, LiftingAFingerRestartsTheCount) {
    holdFingers({{100, 600}, {270, 700}, {440, 900}});
    frames(40);
    script.touchUp(script.nextFrame(), 3, {440, 900});
    frames(2);  // the lifted touch still counts in the frame it ends
    script.touchDown(script.nextFrame(), 3, {440, 900});
    // A count that had survived the lift would stand above 40 and reach 60 well within these 59
    // frames, so a closed panel here proves that it went back to zero.
    frames(59);
    EXPECT_FALSE(shown());
    frames(1);
    EXPECT_TRUE(shown());
}

TEST_F(ControlPanelControllerTest, F1TogglesItOnDesktop) {
    // The key acts in the frame it goes down. Releasing it changes nothing, so closing the panel
    // takes a second press.
    script.keyDown(script.nextFrame(), Key::F1);
    frames(1);
    EXPECT_TRUE(shown());
    script.keyUp(script.nextFrame(), Key::F1);
    frames(5);
    EXPECT_TRUE(shown());
    script.keyDown(script.nextFrame(), Key::F1);
    frames(1);
    EXPECT_FALSE(shown());
}

TEST_F(ControlPanelControllerTest, TheLevelButtonAndTheSkipAdsToggleChangeTheSaveData) {
    // Switched on directly, not through toggle(), whose refresh would already have saved.
    object("Panel").setActive(true);
    // The button passes its _amount of 3 to the controller's IncreaseLevel action, so 12 becomes
    // 15 in the record, in the text and in the file.
    object("Panel/LevelUp").getComponent<ControlPanelButton>()->press();
    EXPECT_EQ(save->level, 15);
    EXPECT_EQ(levelText(), "Level: 15");
    EXPECT_NE(savedText().find(R"("level":15)"), std::string::npos);

    object("Panel/SkipAds").getComponent<platform::Toggle>()->setIsOn(true);
    EXPECT_TRUE(save->disableAds);
    // The toggle changes the record only; the file keeps the old flag until something refreshes
    // the panel, here increaseGold.
    EXPECT_NE(savedText().find(R"("disableAds":false)"), std::string::npos);  // saved at the next refresh
    controller->increaseGold(100);
    EXPECT_NE(savedText().find(R"("disableAds":true)"), std::string::npos);
    EXPECT_EQ(save->level, 15);

    // A refresh shows the saved flag on the toggle without feeding it back.
    save->disableAds = false;
    controller->updateData();
    EXPECT_FALSE(object("Panel/SkipAds").getComponent<platform::Toggle>()->isOn());
}

TEST_F(ControlPanelControllerTest, ResetSaveWipesTheRecordSavesItAndReloadsTheSceneThroughTheSceneManager) {
    controller->increaseLevel(5);
    EXPECT_NE(savedText().find(R"("level":17)"), std::string::npos);
    // The reference dies with the object it points to, which is how the test can tell that the
    // reload replaced the controller.
    platform::Ref<ControlPanelController> before(controller);
    Morv::SceneManager* manager = Morv::SceneManager::instance();
    ASSERT_NE(manager, nullptr);
    platform::LogCapture log;
    controller->resetSave();
    EXPECT_EQ(save->level, 1);
    // The comma belongs to the match: without it, "level":1 would also be found in the earlier
    // "level":17.
    EXPECT_NE(savedText().find(R"("level":1,)"), std::string::npos);
    // Behind the manager's default transition: covered at once, the load running.
    EXPECT_TRUE(manager->isLoading());
    EXPECT_EQ(manager->currentScene().sceneName, "Game");
    EXPECT_EQ(manager->prevScene().sceneName, "Main");
    auto* agent = SceneObject::findObjectOfType<Morv::TransitionAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->transitionImage()->enabled());
    // The parse runs on a worker thread; the manager is idle once it has uncovered the screen again.
    for (int frame = 0; frame < 500 && manager->isLoading(); ++frame) {
        // The sleep gives the worker real time, since stepped frames alone could run out before
        // the parse is done. The limit of 500 frames turns a stuck load into a failed check below
        // instead of an endless loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frames(1);
    }
    EXPECT_FALSE(manager->isLoading());
    EXPECT_FALSE(agent->transitionImage()->enabled());
    EXPECT_FALSE(before.alive());
    // The old controller pointer is dead after the reload, so the new one has to be looked up.
    auto* after = SceneObject::findObjectOfType<ControlPanelController>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->levelText->text(), "Level: 1");
    EXPECT_FALSE(after->panel->activeSelf());
    // The line ends in a measured load time, so only its beginning is compared; rfind with
    // position 0 matches at the start alone.
    bool reported = false;
    for (const std::string& line : log.texts())
        reported |= line.rfind("[SceneManager::onSceneLoadingComplete] Scenename: Game Load Cost: ", 0) == 0;
    EXPECT_TRUE(reported) << testing::PrintToString(log.texts());
}

TEST_F(ControlPanelControllerTest, ASecondReloadDuringTheFirstIsRefusedByTheSceneManager) {
    // hidePanel also reloads the scene. The first call starts a load and no frame runs before the
    // second, so the manager is still busy. The log capture begins between the two and holds only
    // the second call's message.
    controller->hidePanel();
    platform::LogCapture log;
    controller->hidePanel();
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"[SceneManager::loadSceneAsync] There is an active scene "
                                                     "operation. Cannot execute operations concurrently."}));
}

TEST_F(ControlPanelControllerTest, WithoutASceneManagerTheReloadIsRefusedWithAWarning) {
    // Destroyed at once rather than at the end of a frame, so instance() is already null when
    // hidePanel asks for it.
    platform::Object::destroyImmediate(&Morv::SceneManager::instance()->sceneObject());
    ASSERT_EQ(Morv::SceneManager::instance(), nullptr);
    platform::Ref<ControlPanelController> before(controller);
    platform::LogCapture log;
    controller->hidePanel();
    EXPECT_FALSE(shown());
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "[ControlPanelController::reloadActiveScene] No scene manager is running."}));
    // A reload that had been started after all would get these frames to replace the controller.
    frames(5);
    EXPECT_TRUE(before.alive());  // the scene runs on
}

}  // namespace
