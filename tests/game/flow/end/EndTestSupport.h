#pragma once
// The level end on its own: the stack tests' world (dispatcher, physics, a runner object with its stack,
// frames of 0.02 s) with a Character on the runner, the game's four cameras standing still at known
// places under the camera parent, the camera manager and the command manager (packSize 4 from the
// authored configuration), a listener counting the level events, and a score platform built from a
// column of blocks given by each test. The platform stands at z 100; its target point is 2 units in
// front of it, the authored head 8 units in, and its trigger covers z 104..106 (x -2..2, y 0..2).

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/core/MorvExtensions.h"
#include "game/cameras/CameraManager.h"
#include "game/flow/end/CommandManager.h"
#include "game/flow/end/ScoreBlock.h"
#include "game/flow/end/ScorePlatform.h"
#include "game/runner/Character.h"
#include "game/runner/Head.h"
#include "game/shared/Events.h"
#include "platform/animator/Animator.h"
#include "platform/animator/StringHash.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/stack/StackTestSupport.h"

namespace end_test {

// Counts the level events it hears, with the frame of the last result.
class LevelEvents : public platform::Component {
  public:
    int ended = 0, completed = 0, failed = 0;
    std::vector<std::string> order;
    void onEnable() override {
        Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &LevelEvents::onEnded);
        Morv::MorvExtensions::addListener(this, Events::LEVEL_COMPLETED, &LevelEvents::onCompleted);
        Morv::MorvExtensions::addListener(this, Events::LEVEL_FAILED, &LevelEvents::onFailed);
    }
    void onEnded(platform::SceneObject*, LevelEndEvent&) { ++ended; }
    void onCompleted(platform::SceneObject* sender, LevelEndEvent&) {
        ++completed;
        order.push_back("completed from " + sender->name());
    }
    void onFailed(platform::SceneObject* sender, LevelEndEvent&) {
        ++failed;
        order.push_back("failed from " + sender->name());
    }
};

// A block object at height `y` (its box 2 x 1 x 1), named `name`, worth `multiplier`.
inline std::string block(const std::string& name, float y, bool premium = false, int multiplier = 1) {
    return R"({"name": ")" + name + R"(", "transform": {"position": [0, )" + std::to_string(y) +
           R"(, 0]}, "components": [{"type": "ScoreBlock", "fields": {"_type": ")" +
           (premium ? "Premium" : "Normal") + R"(", "_multiplier": )" + std::to_string(multiplier) +
           R"(, "_box": "Column/)" + name +
           R"(/Box"}}], "children": [{"name": "Box", "transform": {"scale": [2, 1, 1]}}]})";
}

class EndTest : public stack_test::StackTest {
  protected:
    EndTest() {
        using platform::Instantiator;
        const std::string cameras = R"({"name": "Cameras", "tag": "CameraParentTag", "children": [)" +
                                    camera("Main", "Main", "[0, 0, 0]") + "," +
                                    camera("Transition", "Transition", "[0, 0, 0]", true) + "," +
                                    camera("EndGame", "EndGame", "[0, 0, 10]") + "," +
                                    camera("EndGameComplete", "EndGameComplete", "[0, 10, 0]") + "]}";
        cameraParentTemplate = stack_test::parseTemplate(cameras, "tests/Cameras.json");
        Instantiator::instantiate(*cameraParentTemplate);
        managersTemplate = stack_test::parseTemplate(
            R"({"name": "Managers", "components": [{"type": "CameraManager"},
                {"type": "CommandManager", "fields": {"_configSO": "data/flow/ConfigSO.json"}}]})",
            "tests/Managers.json");
        platform::SceneObject& managers = Instantiator::instantiate(*managersTemplate);
        cameraManager = managers.getComponent<CameraManager>();
        commandManager = managers.getComponent<CommandManager>();
        cameraManager->initialize();
        events = &platform::SceneObject::create("Listener").addComponent<LevelEvents>();
        runner->transform().setPosition({3.0f, 0.0f, 80.0f});
        character = &runner->addComponent<Character>();
    }

    // The platform with `blocks` (block objects) below "Column", listed in _blocks by `listed` (names).
    ScorePlatform& makePlatform(const std::vector<std::string>& blocks,
                                const std::vector<std::string>& listed) {
        std::string objects, names;
        for (const std::string& b : blocks) objects += (objects.empty() ? "" : ",") + b;
        for (const std::string& n : listed)
            names += (names.empty() ? "\"" : ", \"") + std::string("Column/") + n + "\"";
        platformTemplate = stack_test::parseTemplate(
            R"({"name": "Platform", "layer": "TrackObject", "components": [
                {"type": "ScorePlatform", "fields": {"_targetPosition": "Target", "_head": "Head",
                  "_blocks": [)" +
                names + R"(]}},
                {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 5], "size": [4, 2, 2]}}],
              "children": [{"name": "Target", "transform": {"position": [0, 0, 2]}},
                {"template": "templates/runner/Head.json", "name": "Head", "transform": {"position": [0, 0, 8]}},
                {"name": "Column", "transform": {"position": [0, 0, 12]}, "children": [)" +
                objects + "]}]}",
            "tests/Platform.json");
        platformObject = &platform::Instantiator::instantiate(*platformTemplate);
        platformObject->transform().setPosition({0.0f, 0.0f, 100.0f});
        return *platformObject->getComponent<ScorePlatform>();
    }
    ScorePlatform& platform() { return *platformObject->getComponent<ScorePlatform>(); }
    Head& head() { return *platform().head(); }
    float headY() { return head().transform().position().y; }
    // The head's animator state, by name among the head's four animations and "idle".
    std::string headState() {
        const int hash =
            head().sceneObject().getComponentInChildren<platform::Animator>()->currentState(0).nameHash;
        for (const char* name : {"idle", "open_mounth", "chewing", "smile", "sad"})
            if (platform::stringToHash(name) == hash) return name;
        return "?";
    }
    ScoreBlock& blockNamed(const std::string& name) {
        return *platformObject->transform().find("Column/" + name)->sceneObject().getComponent<ScoreBlock>();
    }
    CameraType currentCamera() { return cameraManager->currentCamera()->type(); }

    // Steps until `done` holds, at most `limit` frames; the frames taken (limit + 1 when it never held).
    template <typename Done>
    int stepUntil(Done done, int limit) {
        for (int taken = 1; taken <= limit; ++taken) {
            step();
            if (done()) return taken;
        }
        return limit + 1;
    }

    // What the end of the last road does: stop and announce the level's end.
    void reachRoadEnd() { character->onEndRoad(); }
    // The runner's collider, as the runner template has it, on the runner's layer.
    void giveRunnerACollider() {
        runner->setLayer(platform::Physics::layer("Runner"));
        runner->addComponent<platform::Rigidbody>().isKinematic = true;
        runner->addComponent<platform::CapsuleCollider>();
    }
    // The runner, with its collider, into the platform's trigger.
    void runnerIntoTrigger() {
        runner->transform().setPosition({0.0f, 0.0f, 105.0f});
        step(2);
    }

    std::shared_ptr<const platform::Template> cameraParentTemplate, managersTemplate, platformTemplate;
    CameraManager* cameraManager = nullptr;
    CommandManager* commandManager = nullptr;
    LevelEvents* events = nullptr;
    Character* character = nullptr;
    platform::SceneObject* platformObject = nullptr;

  private:
    static std::string camera(const std::string& name, const std::string& type, const std::string& position,
                              bool transition = false) {
        return R"({"name": ")" + name + R"(", "transform": {"position": )" + position +
               R"(}, "components": [{"type": "Camera"}, {"type": "AudioListener"},
               {"type": "Morv.BaseCamera<CameraType>", "fields": {"_type": ")" +
               type + R"(", "_isTransitionCamera": )" + (transition ? "true" : "false") + "}}]}";
    }
};

}  // namespace end_test
