// Animator: transitions by trigger, cross-fade blending, speed, disabling; the hash; controller problems.

#include "platform/animator/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/animator/SkinnedMeshRenderer.h"
#include "platform/animator/StringHash.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

using namespace platform;
using nlohmann::json;

namespace {

// "low" holds Body at y = 0 and "high" at y = 10, each a 1 s loop; "open" fires on a trigger with a
// 0.5 s fade; "spin" turns Body about y from 0 to 90 degrees over 1 s.
const char* kController = R"({
  "parameters": [{"name": "open", "type": "trigger"}, {"name": "level", "type": "int"},
                 {"name": "fast", "type": "float"}, {"name": "on", "type": "bool"}],
  "clips": [
    {"name": "low", "length": 1, "curves": [{"path": "Body", "property": "position", "keys": [[0, 0, 0, 0]]}]},
    {"name": "high", "length": 1, "curves": [{"path": "Body", "property": "position", "keys": [[0, 0, 10, 0]]}]},
    {"name": "spin", "curves": [{"path": "Body", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]}
  ],
  "layers": [{"name": "Base", "defaultState": "low",
    "states": [{"name": "low", "clip": "low"}, {"name": "high", "clip": "high"}, {"name": "spin", "clip": "spin"},
               {"name": "done", "clip": "low", "loop": false}],
    "transitions": [
      {"from": "low", "to": "high", "duration": 0.5, "conditions": [{"parameter": "open", "mode": "if"}]},
      {"from": "any", "to": "done", "conditions": [{"parameter": "level", "mode": "greater", "threshold": 2}]},
      {"from": "high", "to": "low", "exitTime": 3, "duration": 0}
    ]}]
})";

class AnimatorTest : public testing_support::EngineTest {
  protected:
    // Builds the controller again for each test and expects the loader to report nothing. Body
    // must be a child of the animator's object under exactly this name, because the clips address
    // it by the path "Body".
    AnimatorTest() {
        std::vector<std::string> problems;
        controller = AnimatorController::fromJson(json::parse(kController), "test.json", problems);
        EXPECT_THAT(problems, testing::IsEmpty());
        SceneObject& root = SceneObject::create("Character");
        body = &SceneObject::create("Body", &root.transform()).transform();
        animator = &root.addComponent<Animator>();
        animator->setController(controller);
    }
    std::shared_ptr<const AnimatorController> controller;
    // Plain pointers to objects that the scene holds; the fixture does not delete them.
    Transform* body;
    Animator* animator;
};

// The hash is computed as 32 unsigned bits and returned as an int, so results with the top bit set
// are negative: 0xe40c292c becomes -468965076. The casts bring the expected values into the same
// form.
TEST(StringHashTest, IsThe32BitFnv1a) {
    EXPECT_EQ(stringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(stringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(stringToHash("foobar"), static_cast<int>(0xbf9cf968u));
    EXPECT_NE(stringToHash("dead"), stringToHash("victory"));
}

TEST_F(AnimatorTest, TriggerStartsAFadeThatBlendsHalfwayAndIsConsumed) {
    frames(1);
    EXPECT_FLOAT_EQ(body->localPosition().y, 0.0f);
    animator->setTrigger("open");
    // Calling evaluate directly advances the animator by an exact time without running an engine
    // frame. A quarter second of a 0.5 s fade gives weight 0.5, so Body is at half of 0 plus half
    // of 10.
    animator->evaluate(0.25f);  // the transition starts and runs a quarter second of its half second
    EXPECT_TRUE(animator->isInTransition(0));
    EXPECT_NEAR(body->localPosition().y, 5.0f, 1e-4f);
    // The trigger is reset when the transition starts, not when the fade ends, so one call cannot
    // fire it twice.
    EXPECT_FALSE(animator->getTrigger("open"));
    animator->evaluate(0.25f);
    EXPECT_FALSE(animator->isInTransition(0));
    // With the fade's 0.5 s used up the target has become the current state, and Body follows its
    // clip alone.
    EXPECT_EQ(animator->currentState(0).nameHash, stringToHash("high"));
    EXPECT_FLOAT_EQ(body->localPosition().y, 10.0f);
}

TEST_F(AnimatorTest, ConditionsOnIntsAndExitTimes) {
    animator->play("high");
    // The exit time is in normalized time, which keeps counting past 1 as the clip loops. With a
    // clip of 1 s, 2.9 s is 2.9 loops, still short of 3.
    animator->evaluate(2.9f);
    EXPECT_EQ(animator->currentState(0).nameHash, stringToHash("high"));
    animator->evaluate(0.2f);  // reaches normalized time 3.1; the next evaluation sees the exit time passed
    animator->evaluate(0.0f);
    EXPECT_EQ(animator->currentState(0).nameHash, stringToHash("low"));
    // Unlike a trigger, an int is not reset by the transition it causes. The condition stays true
    // in the later evaluation too, so only the rule about an any-state transition's own target
    // keeps "done" from starting over.
    animator->setInteger("level", 3);
    animator->evaluate(0.1f);
    EXPECT_EQ(animator->currentState(0).nameHash, stringToHash("done"));
    animator->evaluate(0.1f);  // an any-state transition does not restart its own target
    // Both steps of 0.1 s count, so the evaluation that made the switch also advanced the new
    // state.
    EXPECT_NEAR(animator->currentState(0).normalizedTime, 0.2f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeBlendsRotationHalfway) {
    // The fade length of 0.2 and the offset of 0.5 are both seconds here; the 0 between them is
    // the layer.
    animator->crossFadeInFixedTime("spin", 0.2f, 0, 0.5f);  // into spin at 45 degrees
    // Takes up the request without advancing time, so the next step of 0.1 s is exactly half of
    // the fade.
    animator->evaluate(0.0f);
    animator->evaluate(0.1f);
    // Halfway through the fade: spin is at 0.6 s (54 degrees), blended half with the rest rotation.
    const float y = Transform::toEuler(body->localRotation()).y;
    EXPECT_NEAR(y, 27.0f, 0.05f);
    // The fade is over and spin counts in full: 0.7 s at 90 degrees a second is 63 degrees. The
    // tolerance leaves room for the way through a quaternion and back to Euler angles.
    animator->evaluate(0.1f);
    EXPECT_NEAR(Transform::toEuler(body->localRotation()).y, 63.0f, 0.05f);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndPlaySetsNormalizedTime) {
    // The last argument is a normalized start time. At double speed 0.125 s counts as 0.25 s,
    // which brings the state from 0.25 to 0.5, or 45 degrees. The spin clip states no length, and
    // these numbers hold because it lasts until its last key at 1 s.
    animator->play("spin", 0, 0.25f);
    animator->speed = 2.0f;
    animator->evaluate(0.125f);
    EXPECT_NEAR(animator->currentState(0).normalizedTime, 0.5f, 1e-5f);
    EXPECT_NEAR(Transform::toEuler(body->localRotation()).y, 45.0f, 0.05f);
    animator->play("spin");  // already playing: keeps its time
    EXPECT_NEAR(animator->currentState(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, DisabledAnimatorStopsEvaluating) {
    animator->play("spin");
    frames(6);  // 0.1 s
    const float before = animator->currentState(0).normalizedTime;
    animator->setEnabled(false);
    // Half a second that would show clearly in the normalized time if the disabled animator still
    // ran.
    frames(30);
    EXPECT_FLOAT_EQ(animator->currentState(0).normalizedTime, before);
    animator->setEnabled(true);
    frames(6);
    // Resumes where it stopped: only the 0.1 s since enabling is added, with no restart and no
    // catching up.
    EXPECT_NEAR(animator->currentState(0).normalizedTime, before + 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownNamesAndWrongTypesAreRefusedWithAWarning) {
    LogCapture capture;
    animator->setTrigger("missing");
    // The parameter exists but is an int, which gives a different warning from an unknown name.
    animator->setFloat("level", 1.0f);
    // The warning for a state carries the hash of the name and not the name itself, so the
    // expected text is built from stringToHash.
    animator->play("nowhere");
    EXPECT_THAT(capture.texts(LogLevel::Warning),
                testing::ElementsAre("[Animator::setTrigger] Parameter missing does not exist",
                                     "[Animator::setFloat] Parameter level is of another type",
                                     "[Animator::play] Character has no state with hash " +
                                         std::to_string(stringToHash("nowhere"))));
    // None of the refused calls changed anything: the layer is still in its default state.
    EXPECT_EQ(animator->currentState(0).nameHash, stringToHash("low"));
}

// One controller text with the full list of problems it must produce, in the order they are
// reported.
struct ControllerCase {
    // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* json;
    std::vector<std::string> problems;
};

class ControllerProblemTest : public testing::TestWithParam<ControllerCase> {};

TEST_P(ControllerProblemTest, EachProblemNamesTheFileAndField) {
    // Compares whole lists, so an additional problem fails the case as surely as a missing one.
    // "a.json" is just the label put in front of each line; no file is opened here.
    EXPECT_EQ(validateAnimatorController(json::parse(GetParam().json), "a.json"), GetParam().problems);
}

// Apart from its one mistake each text is as small as the validator accepts; a state without a
// clip, for instance, raises no problem. BadKey gives two lines because the malformed key is not
// counted, which leaves its curve without any.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerProblemTest,
    testing::Values(
        ControllerCase{"NoLayers", "{}", {"a.json: /layers: expected an array"}},
        ControllerCase{"UnknownDefaultState",
                       R"({"layers": [{"defaultState": "x", "states": [{"name": "a"}]}]})",
                       {"a.json: /layers/0/defaultState: expected a name from \"states\", got \"x\""}},
        ControllerCase{"UnknownClip",
                       R"({"layers": [{"defaultState": "a", "states": [{"name": "a", "clip": "z"}]}]})",
                       {"a.json: /layers/0/states/0/clip: expected a name from \"clips\""}},
        ControllerCase{"BadKey",
                       R"({"clips": [{"name": "c", "curves": [{"property": "position", "keys": [[0, 1]]}]}],
                           "layers": [{"defaultState": "a", "states": [{"name": "a"}]}]})",
                       {"a.json: /clips/0/curves/0/keys/0: expected [time, x, y, z]",
                        "a.json: /clips/0/curves/0/keys: expected at least one key"}},
        ControllerCase{"UnknownConditionParameter",
                       R"({"layers": [{"defaultState": "a", "states": [{"name": "a"}, {"name": "b"}],
                           "transitions": [{"from": "a", "to": "b", "conditions": [{"parameter": "p", "mode": "if"}]}]}]})",
                       {"a.json: /layers/0/transitions/0/conditions/0/parameter: expected a name from "
                        "\"parameters\", got \"p\""}},
        ControllerCase{"TransitionThatWouldAlwaysFire",
                       R"({"layers": [{"defaultState": "a", "states": [{"name": "a"}, {"name": "b"}],
                           "transitions": [{"from": "a", "to": "b"}]}]})",
                       {"a.json: /layers/0/transitions/0: expected conditions or an exitTime, or the "
                        "transition would fire every frame"}},
        ControllerCase{"BadParameterType",
                       R"({"parameters": [{"name": "p", "type": "vector"}],
                           "layers": [{"defaultState": "a", "states": [{"name": "a"}]}]})",
                       {"a.json: /parameters/0/type: expected \"float\", \"int\", \"bool\" or \"trigger\""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorControllerFileTest, ShippedControllersAreSound) {
    // Reads the controller from the source tree, so an edit to that asset that breaks its names or
    // fields fails here.
    EXPECT_THAT(validateAnimatorControllerFile(GELATOWER_SOURCE_DIR "/assets/animators/Character.json"),
                testing::IsEmpty());
    LogCapture capture;
    // A file that cannot be read gives an empty result and a single log line, not an exception.
    EXPECT_FALSE(AnimatorController::loadFile("/nonexistent/x.json"));
    EXPECT_THAT(capture.texts(),
                testing::ElementsAre("[AnimatorController::loadFile] /nonexistent/x.json: (document): an "
                                     "existing, readable file"));
}

// The parser throws on a number too large for a double even when asked not to; that must stay one
// problem line, not end the program.
TEST(AnimatorControllerFileTest, ANumberTooLargeToHoldIsOneProblemNamingTheFile) {
    const storage_test::TempDir folder;
    const std::string path = folder.file("controller_huge.json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the validator opens it.
    std::ofstream(path) << R"({"clips": [{"name": "a", "length": 1e999}]})";
    // The text in brackets is the JSON library's own exception message, so a change of its wording
    // in the library would show up here.
    const std::string problem = path +
                                ": (document): well-formed JSON ([json.exception.out_of_range.406] number "
                                "overflow parsing '1e999')";
    EXPECT_THAT(validateAnimatorControllerFile(path), testing::ElementsAre(problem));
    LogCapture capture;
    EXPECT_FALSE(AnimatorController::loadFile(path));
    // Loading reports the same line as validating, with only the name of the function put in
    // front.
    EXPECT_THAT(capture.texts(), testing::ElementsAre("[AnimatorController::loadFile] " + problem));
    std::remove(path.c_str());
}

TEST(SkinnedMeshRendererTest, WeightsByIndexClampTo0To100) {
    // This test has no fixture, so it makes the engine itself before it creates an object.
    Engine engine;
    SkinnedMeshRenderer& mesh = SceneObject::create("machine").addComponent<SkinnedMeshRenderer>();
    // The count sets the valid indices, here 0 and 1. A weight that is too large is clamped, 140
    // to 100, but an index outside the range throws.
    mesh.setBlendShapeCount(2);
    mesh.setBlendShapeWeight(0, 55.5f);
    mesh.setBlendShapeWeight(1, 140.0f);
    EXPECT_FLOAT_EQ(mesh.blendShapeWeight(0), 55.5f);
    EXPECT_FLOAT_EQ(mesh.blendShapeWeight(1), 100.0f);
    try {
        mesh.setBlendShapeWeight(2, 1.0f);
        // Reached only if the call did not throw. The exception is caught by hand because its
        // message is checked as well as its type.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[SkinnedMeshRenderer::setBlendShapeWeight] Blend shape 2 is outside 0..1");
    }
}

}  // namespace
