/*
 * Checks which object each level camera follows after a level load, and when it keeps the target
 * it has. A scene of three cameras is written as JSON into a scratch folder and instantiated;
 * runners and heads are then created by the tests. A dispatched level-loaded event makes the
 * cameras look for their targets, and a stepped frame moves them, so positions are read only after
 * both. The expected place is the target's position plus the shared offset.
 */
#include "game/cameras/LevelCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "game/cameras/EndGameCamera.h"
#include "game/cameras/EndGameCompleteCamera.h"
#include "game/cameras/MainCamera.h"
#include "game/runner/Character.h"
#include "game/runner/Head.h"
#include "game/shared/Events.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::SceneObject;
using platform::Transform;

// The three level cameras, each following with all axes tracked and offset (0, 3, -6), with optional
// authored targets; a plain object "Other"; the runner and head are added by each test.
class LevelCameraTest : public testing_support::EngineTest {
  protected:
    // Declared before the asset database that reads from it, so the folder outlives the database.
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;

    // levelLoaded() dereferences the dispatcher instance, so one must exist before a test body
    // runs.
    void SetUp() override { SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>(); }

    // The targets are pasted into the JSON as they stand: null means no target, and an object's
    // name must bring its own quotes.
    void build(const std::string& mainTarget = "null", const std::string& completeTarget = "null") {
        auto camera = [](const std::string& name, const std::string& type, const std::string& kind,
                         const std::string& target) {
            return R"({"name": ")" + name +
                   R"(", "components": [{"type": "Camera"}, {"type": "AudioListener"},
                {"type": ")" +
                   type + R"(", "fields": {"_type": ")" + kind + R"(", "_followTarget": )" + target +
                   R"(, "_followX": true, "_followY": true, "_followZ": true, "_positionOffset": [0, 3, -6]}}]})";
        };
        // "End" is always built without a target, so what it follows must come from a lookup.
        content.put("scenes/S.json",
                    R"({"objects": [{"name": "Other", "transform": {"position": [-5, 0, 0]}}, )" +
                        camera("Main", "MainCamera", "Main", mainTarget) + ", " +
                        camera("End", "EndGameCamera", "EndGame", "null") + ", " +
                        camera("Complete", "EndGameCompleteCamera", "EndGameComplete", completeTarget) +
                        "]}");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        roots = platform::Instantiator::instantiateScene(*assets->parseScene("scenes/S.json"),
                                                         engine.activeScene(), *assets);
    }

    static SceneObject& runner(const glm::vec3& at) {
        SceneObject& o = SceneObject::create("Runner");
        o.transform().setPosition(at);
        o.addComponent<Character>();
        return o;
    }
    static SceneObject& head(const glm::vec3& at) {
        SceneObject& o = SceneObject::create("Head");
        o.transform().setPosition(at);
        o.addComponent<Head>();
        return o;
    }
    static void levelLoaded() {
        // The event carries a null payload, so the cameras have to find their targets in the
        // scene.
        Morv::Dispatcher::instance()->dispatch(nullptr, LevelLoadedEvent(Events::LEVEL_LOADED, nullptr),
                                               false);
    }
    glm::vec3 at(const std::string& name) const {
        for (SceneObject* root : roots)
            if (root->name() == name) return root->transform().position();
        // A missing name is recorded as a failure and the origin returned, so the test runs on;
        // cameraOn() has no reference to return and throws instead.
        ADD_FAILURE() << "no " << name;
        return {};
    }
    template <typename C>
    C& cameraOn(const std::string& name) const {
        for (SceneObject* root : roots)
            if (root->name() == name) return *root->getComponent<C>();
        throw std::logic_error("no " + name);
    }

    std::vector<SceneObject*> roots;
    // Must equal _positionOffset in build(). A target at (1, 0, 10) puts its camera at (1, 3, 4);
    // such small whole numbers are exact in floats, so the tests compare with EXPECT_EQ.
    const glm::vec3 offset{0, 3, -6};
};

TEST_F(LevelCameraTest, TheRunnerCamerasFindTheRunnerOnALevelLoadAndFollowIt) {
    build();
    SceneObject& first = runner({1, 0, 10});
    head({0, 4, 50});
    // Stopped on purpose: the load must start the following again as well as find the runner.
    cameraOn<MainCamera>("Main").stopFollow();
    levelLoaded();
    frames(1);
    EXPECT_EQ(at("Main"), glm::vec3(1, 0, 10) + offset);  // following again too
    EXPECT_EQ(at("End"), glm::vec3(1, 0, 10) + offset);
    // This camera follows the head, not the runner: (0, 4, 50) gives (0, 7, 44).
    EXPECT_EQ(at("Complete"), glm::vec3(0, 4, 50) + offset);

    first.transform().setPosition({2, 0, 20});
    // No event this time: a target once found is followed frame by frame.
    frames(1);
    EXPECT_EQ(at("Main"), glm::vec3(2, 0, 20) + offset);

    // A runner that is gone is looked up again.
    platform::Object::destroyImmediate(&first);
    runner({7, 0, 0});
    // The old runner was destroyed at once, so this lookup can find only the new one.
    levelLoaded();
    frames(1);
    EXPECT_EQ(at("Main"), glm::vec3(7, 0, 0) + offset);
    EXPECT_EQ(at("End"), glm::vec3(7, 0, 0) + offset);
}

TEST_F(LevelCameraTest, AnAuthoredTargetIsKeptButTheHeadIsLookedUpOnEveryLevelLoad) {
    build("\"Other\"", "\"Other\"");
    runner({1, 0, 10});
    SceneObject& oldHead = head({0, 4, 50});
    levelLoaded();
    frames(1);
    // The authored target wins over the runner standing in the scene, while the "Complete" camera
    // below drops its authored target for the head.
    EXPECT_EQ(at("Main"), glm::vec3(-5, 0, 0) + offset);
    EXPECT_EQ(at("Complete"), glm::vec3(0, 4, 50) + offset);

    // The next level brings a new head while the old one still stands.
    head({0, 4, 80});
    // Gone before the event goes out, so the lookup meets a single head.
    platform::Object::destroyImmediate(&oldHead);
    levelLoaded();
    frames(1);
    EXPECT_EQ(at("Complete"), glm::vec3(0, 4, 80) + offset);
}

TEST_F(LevelCameraTest, WithoutARunnerOrWhileDisabledALevelLoadLeavesTheCameraAlone) {
    build();
    const glm::vec3 before = at("Main");
    levelLoaded();  // no runner in the scene yet
    frames(1);
    EXPECT_EQ(at("Main"), before);

    runner({1, 0, 10});
    auto& main = cameraOn<MainCamera>("Main");
    // Disabled only while the event is sent. It is enabled again before the frame runs, so an
    // unmoved camera shows that the load was ignored, not that following was paused.
    main.setEnabled(false);
    levelLoaded();
    main.setEnabled(true);
    frames(1);
    EXPECT_EQ(at("Main"), before);
    // The enabled camera did move, which proves that the event went out and the runner could be
    // found.
    EXPECT_EQ(at("End"), glm::vec3(1, 0, 10) + offset);
}

}  // namespace
