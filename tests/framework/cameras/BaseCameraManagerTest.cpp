/*
 * Checks a manager that shows one of several cameras and moves the picture from one to another.
 * initialize registers the children of a tagged parent by kind, and the other calls work on what
 * it registered. switchCamera makes the destination current at once, but during a blend the
 * picture comes from a transition camera, stepped after each frame; when the blend ends, the
 * destination is shown and the callback runs. Blends queue and run one at a time. Push and pop
 * work apart from this: they turn camera objects on and off and keep a stack.
 */
#include "framework/cameras/BaseCameraManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CameraRig.h"
#include "framework/cameras/AudioListener.h"
#include "framework/core/Dispatcher.h"
#include "platform/animation/Ease.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"

namespace camera_test {
namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Transform;

// 1/64 is exact in binary, so 32 steps add up to exactly 0.5 s and a blend ends on a step that can
// be counted. With 1/60, rounding could shift the end by one step.
constexpr float kStep = 1.0f / 64.0f;  // a frame length that sums to whole seconds exactly

// Moves its object one unit along +x in every update.
class Mover : public platform::Component {
  protected:
    void update() override { transform().translate({1.0f, 0.0f, 0.0f}); }
};

// Under the camera parent: Near (kind Near, 40 degrees, at the origin), Blend (the transition camera,
// 60 degrees) and Far (kind Far, 80 degrees, at (10, 0, 0) turned a quarter about y), then `extra`.
// The manager's object comes after the parent.
class ManagerTest : public CameraRig {
  protected:
    void SetUp() override { SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>(); }

    // `extra` is the JSON of further children, put last; `farFields` goes inside Far's fields and
    // so has to begin with a comma. Blend stands at height 5, off the line between Near and Far,
    // so a test can tell that a blend starts from the camera left behind and not from where Blend
    // stood.
    void build(const std::string& extra = "", const std::string& farFields = "") {
        std::string children =
            camera("Near", R"({"_type": "Near"})", 40.0f) + ",\n" +
            camera("Blend", R"({"_type": "Blend", "_isTransitionCamera": true})", 60.0f, "[0, 5, 0]") +
            ",\n" + camera("Far", R"({"_type": "Far")" + farFields + "}", 80.0f, "[10, 0, 0]", "[0, 90, 0]");
        if (!extra.empty()) children += ",\n" + extra;
        load({R"({"name": "Runner", "transform": {"position": [10, 0, 0]}})",
              R"({"name": "Cameras", "tag": "CameraParentTag", "children": [)" + children + "]}",
              R"({"name": "Manager", "components": [{"type": "TestCameraManager"}]})"});
    }
    TestCameraManager& manager() { return *object("Manager").getComponent<TestCameraManager>(); }
    TestCameraManager& initialized(const std::string& extra = "", const std::string& farFields = "") {
        build(extra, farFields);
        manager().initialize();
        return manager();
    }

    static platform::Camera& cameraOf(const std::string& name) {
        return *object("Cameras/" + name).getComponent<platform::Camera>();
    }
    static Transform& placeOf(const std::string& name) { return object("Cameras/" + name).transform(); }
    // Names of the cameras under the parent whose output is on; each listener must match its camera.
    static std::vector<std::string> outputs() {
        std::vector<std::string> on;
        for (Transform* child : object("Cameras").transform().children()) {
            const SceneObject& o = child->sceneObject();
            auto* camera = o.getComponent<platform::Camera>();
            auto* listener = o.getComponent<Morv::AudioListener>();
            if (!camera || !listener) continue;
            EXPECT_EQ(camera->enabled(), listener->enabled()) << o.name();
            if (camera->enabled()) on.push_back(o.name());
        }
        return on;
    }
    using Names = std::vector<std::string>;

    // Records which camera each callback received.
    std::vector<std::string> calls;
    // Entries read label:object name, in the order of the calls, so one comparison covers which
    // callback ran, how often and with which camera.
    TestCameraManager::CameraCallback record(const std::string& label) {
        return [this, label](FollowCamera& camera) {
            calls.push_back(label + ":" + camera.sceneObject().name());
        };
    }
};

// The message must match in full. An exception type derived from E is caught too, so a
// std::out_of_range passes as std::logic_error and only the text tells them apart; an unrelated
// type leaves the function and fails the test.
template <typename E>
void expectThrowWith(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "expected a throw: " << message;
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST_F(ManagerTest, InitializeRegistersTheChildrenInOrderAndShowsOnlyTheFirst) {
    build(camera("Far 2", R"({"_type": "Far"})"));
    platform::LogCapture log;
    manager().initialize();
    EXPECT_EQ(log.texts(), (Names{"Camera: Near added list.", "Camera: Blend added list.",
                                  "Camera: Far added list.", "Camera: Far 2 added list."}));
    // Both cameras of kind Far stay in the list; it is the lookup by kind that is limited to one.
    ASSERT_EQ(manager().cameras().size(), 4u);
    EXPECT_EQ(manager().cameras()[3].get(), &follow("Cameras/Far 2"));
    EXPECT_EQ(outputs(), Names{"Near"});
    EXPECT_EQ(manager().activeCamera(), &cameraOf("Near"));
    // A later camera of one kind replaces the earlier one.
    EXPECT_EQ(&manager().bringCamera(Kind::Far), &follow("Cameras/Far 2"));
    EXPECT_EQ(&manager().bringCamera(Kind::Blend), &follow("Cameras/Blend"));
}

TEST_F(ManagerTest, InitializeRefusesAChildWithoutACameraOrAMissingParentAndChangesNothing) {
    build(R"({"name": "Prop"})");
    expectThrowWith<std::logic_error>(
        [&] { manager().initialize(); },
        "[CameraManager::initialize] 'Prop' under the camera parent carries no camera!");
    // Prop is the last child. The three before it still have their output on, so the children are
    // checked before any output is changed.
    EXPECT_EQ(outputs(), (Names{"Near", "Blend", "Far"}));
    EXPECT_EQ(manager().currentCamera(), nullptr);
    clear();

    load({R"({"name": "Manager", "components": [{"type": "TestCameraManager"}]})"});
    expectThrowWith<std::logic_error>([&] { manager().initialize(); },
                                      "[CameraManager::initialize] No object tagged 'CameraParentTag' was "
                                      "active when the manager was created!");
}

TEST_F(ManagerTest, InitializingAgainKeepsEveryCameraWorking) {
    TestCameraManager& m = initialized();
    m.switchCamera(Kind::Far, 0.0f);
    m.initialize();
    frames(1);
    EXPECT_EQ(outputs(), Names{"Near"});
    for (const char* name : {"Near", "Blend", "Far"})
        EXPECT_NE(object(std::string("Cameras/") + name).getComponent<FollowCamera>(), nullptr);
    m.switchCamera(Kind::Far, 0.0f);
    EXPECT_EQ(outputs(), Names{"Far"});
}

TEST_F(ManagerTest, SwitchesThatBlendNothingNeverCallTheCallback) {
    struct Case {
        const char* what;
        Kind kind;
        float duration;
        Names shown;
    };
    const Case cases[] = {
        {"instant to another camera", Kind::Far, 0.0f, {"Far"}},
        {"instant with a negative duration", Kind::Far, -1.0f, {"Far"}},
        {"to the current camera with a duration", Kind::Near, 1.0f, {"Near"}},
        {"instant to the current camera", Kind::Near, 0.0f, {"Near"}},
    };
    TestCameraManager& m = initialized();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts Near back as the current camera, since two of the rows leave Far current.
        m.initialize();
        m.switchCamera(c.kind, c.duration, Ease::Linear, record("cb"));
        EXPECT_EQ(outputs(), c.shown);
        EXPECT_EQ(m.activeCamera(), &cameraOf(c.shown.front()));
        EXPECT_EQ(m.pendingTransitions(), 0u);
        // 70 frames of 1/60 s are about 1.17 s, longer than the longest duration in the table, so
        // a blend started by mistake would have called back by now.
        frames(70);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(ManagerTest, WithNoCurrentCameraASwitchShowsAtOnceAndCallsBack) {
    TestCameraManager& m = initialized();
    platform::Object::destroyImmediate(&object("Cameras/Near"));
    // Nothing is left to blend from, so the 1 s duration has no effect. Unlike an instant switch
    // between two cameras, this path does run the callback.
    m.switchCamera(Kind::Far, 1.0f, Ease::Linear, record("cb"));
    EXPECT_EQ(calls, Names{"cb:Far"});
    EXPECT_EQ(outputs(), Names{"Far"});
    EXPECT_EQ(m.activeCamera(), &cameraOf("Far"));
    EXPECT_EQ(m.pendingTransitions(), 0u);
}

TEST_F(ManagerTest, AHalfSecondLinearBlendEndsInTheStepItsProgressReachesOne) {
    TestCameraManager& m = initialized();
    // Each step adds (1/64) / 0.5 = 1/32 of progress, so x is 10/32 after one step and 5 after 16,
    // and the blend is still running after 31.
    m.switchCamera(Kind::Far, 0.5f, Ease::Linear, record("cb"));
    // Current at once; only the transition camera shows; nothing moves before the after-frame step.
    EXPECT_EQ(m.activeCamera(), &cameraOf("Far"));
    EXPECT_EQ(outputs(), Names{"Blend"});
    EXPECT_EQ(m.pendingTransitions(), 1u);
    // The blend is queued but not begun; busy turns true in the after-frame step that takes it up.
    EXPECT_FALSE(m.busy());

    frames(1, kStep);  // the step that starts the blend also advances it: 1/32
    EXPECT_TRUE(m.busy());
    expectNear(placeOf("Blend").position(), {10.0f / 32.0f, 0, 0});

    frames(15, kStep);  // half way
    expectNear(placeOf("Blend").position(), {5, 0, 0});
    EXPECT_FLOAT_EQ(cameraOf("Blend").fieldOfView, 60.0f);
    EXPECT_NEAR(angleBetween(placeOf("Blend").rotation(), placeOf("Near").rotation()), 45.0f, 1e-2f);

    frames(15, kStep);
    EXPECT_TRUE(m.busy());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(outputs(), Names{"Blend"});

    frames(1, kStep);  // progress 32/32
    EXPECT_EQ(calls, Names{"cb:Far"});
    EXPECT_FALSE(m.busy());
    EXPECT_EQ(m.pendingTransitions(), 0u);
    EXPECT_EQ(outputs(), Names{"Far"});
    EXPECT_EQ(placeOf("Blend").position(), placeOf("Far").position());
    EXPECT_FLOAT_EQ(cameraOf("Blend").fieldOfView, 80.0f);
    EXPECT_LT(angleBetween(placeOf("Blend").rotation(), placeOf("Far").rotation()), 1e-2f);
}

TEST_F(ManagerTest, ABlendBetweenMovingCamerasStillEndsWhenItsProgressReachesOne) {
    TestCameraManager& m =
        initialized("", R"(, "_target": "Runner", "_followX": true, "_followY": true, "_followZ": true)");
    object("Runner").addComponent<Mover>();
    m.switchCamera(Kind::Far, 0.5f, Ease::InOutCubic, record("cb"));
    // Far keeps moving, yet the count is the same as for still cameras: 31 steps leave the blend
    // open and step 32 closes it.
    frames(31, kStep);
    EXPECT_TRUE(calls.empty());
    frames(1, kStep);
    EXPECT_EQ(calls, Names{"cb:Far"});
    // Exact equality shows that the last step used Far's place in this frame, x = 41, and not x =
    // 10, where it stood at the switch.
    EXPECT_EQ(placeOf("Blend").position(), placeOf("Far").position());
    // Far steps in every update before the runner moves on: 31 of the runner's 32 moves.
    EXPECT_FLOAT_EQ(placeOf("Far").position().x, 10.0f + 31.0f);
}

TEST_F(ManagerTest, OvershootingEasesDoNotOvershoot) {
    TestCameraManager& m = initialized();
    // These eases leave the range 0 to 1 on the way: InBack first dips below 0, and OutBack passes
    // 1 before it settles. The blend has to keep its position, field of view and turn between
    // those of the two cameras all the same.
    for (Ease ease : {Ease::OutBack, Ease::InBack, Ease::InOutBack, Ease::OutElastic, Ease::InElastic}) {
        SCOPED_TRACE(platform::toString(ease));
        // Without this the second round would find Far current, and a switch to the current camera
        // blends nothing and never calls back.
        m.initialize();
        calls.clear();
        m.switchCamera(Kind::Far, 0.5f, ease, record("cb"));
        // The callback ends the loop. 40 frames of 1/60 s are about 0.67 s, so the 0.5 s blend has
        // time to finish and a stuck one cannot hang the test.
        for (int i = 0; i < 40 && calls.empty(); ++i) {
            frames(1);
            const Transform& blend = placeOf("Blend");
            EXPECT_GE(blend.position().x, 0.0f);
            EXPECT_LE(blend.position().x, 10.0f);
            EXPECT_GE(cameraOf("Blend").fieldOfView, 40.0f);
            EXPECT_LE(cameraOf("Blend").fieldOfView, 80.0f);
            EXPECT_LE(angleBetween(blend.rotation(), placeOf("Near").rotation()), 90.01f);
            EXPECT_LE(angleBetween(blend.rotation(), placeOf("Far").rotation()), 90.01f);
        }
        EXPECT_EQ(calls, Names{"cb:Far"});
        EXPECT_EQ(outputs(), Names{"Far"});
    }
}

TEST_F(ManagerTest, TwoSwitchesInOneFrameQueueAndTheSecondIsCurrentAtOnce) {
    TestCameraManager& m = initialized();
    m.switchCamera(Kind::Far, 0.5f, Ease::Linear, record("first"));
    m.switchCamera(Kind::Near, 0.5f, Ease::Linear, record("second"));
    EXPECT_EQ(m.activeCamera(), &cameraOf("Near"));
    EXPECT_EQ(m.pendingTransitions(), 2u);
    EXPECT_EQ(outputs(), Names{"Blend"});

    // All 32 steps go to the first blend. The second does not start in the frame that ends the
    // first, so the manager is idle for one frame with a blend still pending.
    frames(32, kStep);
    EXPECT_EQ(calls, Names{"first:Far"});
    EXPECT_FALSE(m.busy());
    EXPECT_EQ(m.pendingTransitions(), 1u);
    EXPECT_EQ(outputs(), Names{"Far"});  // the first destination shows for one frame

    frames(1, kStep);  // the second starts from the camera current when it was asked for
    EXPECT_TRUE(m.busy());
    EXPECT_EQ(outputs(), Names{"Blend"});
    expectNear(placeOf("Blend").position(), {10.0f - 10.0f / 32.0f, 0, 0});

    frames(31, kStep);
    EXPECT_EQ(calls, (Names{"first:Far", "second:Near"}));
    EXPECT_EQ(outputs(), Names{"Near"});
    EXPECT_EQ(m.pendingTransitions(), 0u);
}

TEST_F(ManagerTest, PushAndPopWorkOnActivation) {
    TestCameraManager& m = initialized();
    SceneObject& near = object("Cameras/Near");
    SceneObject& far = object("Cameras/Far");

    // The current kind: on the stack, still current and active; further pushes do nothing until a pop.
    m.pushCamera(Kind::Near);
    EXPECT_TRUE(near.activeSelf());
    EXPECT_EQ(m.currentCamera(), &follow("Cameras/Near"));
    // Near is on the stack, so this push is dropped and adds no entry: the single pop below
    // empties the stack, which the throw at the end of the test confirms.
    m.pushCamera(Kind::Far);
    EXPECT_EQ(m.currentCamera(), &follow("Cameras/Near"));
    EXPECT_TRUE(far.activeSelf());
    m.popCamera();
    EXPECT_TRUE(near.activeSelf());
    EXPECT_EQ(m.currentCamera(), &follow("Cameras/Near"));

    // Now the stack is empty and the push takes effect. Far was active already, since initialize
    // switches outputs and not objects, so the change to see is that Near goes inactive.
    m.pushCamera(Kind::Far);
    EXPECT_FALSE(near.activeSelf());
    EXPECT_TRUE(far.activeSelf());
    EXPECT_EQ(m.activeCamera(), &cameraOf("Far"));
    EXPECT_EQ(outputs(), Names{"Near"});  // outputs are not touched
    // A pop turns the popped object off, even though Far was active before it was pushed, and
    // makes Near active and current again.
    m.popCamera();
    EXPECT_FALSE(far.activeSelf());
    EXPECT_TRUE(near.activeSelf());
    EXPECT_EQ(m.currentCamera(), &follow("Cameras/Near"));

    expectThrowWith<std::logic_error>(
        [&] { m.popCamera(); },
        "[CameraManager::popCamera] The camera stack is empty: pop only what was pushed!");
    EXPECT_TRUE(near.activeSelf());
}

TEST_F(ManagerTest, UnknownAndDestroyedKindsThrowWithNothingChanged) {
    TestCameraManager& m = initialized();
    const std::string unknown = "[CameraManager::bringCamera] 'Spare' camera is not registered!";
    expectThrowWith<std::out_of_range>([&] { m.bringCamera(Kind::Spare); }, unknown);
    // The text names bringCamera because a push looks its camera up there, before it touches the
    // stack or an object.
    expectThrowWith<std::out_of_range>([&] { m.pushCamera(Kind::Spare); }, unknown);
    EXPECT_TRUE(object("Cameras/Near").activeSelf());
    EXPECT_EQ(m.currentCamera(), &follow("Cameras/Near"));
    EXPECT_THROW(m.popCamera(), std::logic_error);  // the failed push left the stack empty

    // The kind stays registered when its object is destroyed, so the lookup gets further and fails
    // with another type and message.
    platform::Object::destroyImmediate(&object("Cameras/Far"));
    const std::string gone = "[CameraManager::bringCamera] 'Far' camera cannot be found!";
    expectThrowWith<std::runtime_error>([&] { m.bringCamera(Kind::Far); }, gone);
    expectThrowWith<std::runtime_error>([&] { m.switchCamera(Kind::Far, 1.0f, Ease::Linear, record("cb")); },
                                        gone);
    EXPECT_EQ(outputs(), Names{"Near"});
    EXPECT_EQ(m.pendingTransitions(), 0u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ManagerTest, ChangeCameraBlendsForOneSecondWhileTheManagerIsEnabled) {
    TestCameraManager& m = initialized();
    Morv::Dispatcher& dispatcher = *Morv::Dispatcher::instance();
    // The event is handled inside dispatch: Far is current before a frame has run. The event
    // carries no duration; the manager itself blends for 1 s, which is 64 steps of 1/64 s.
    dispatcher.dispatch(nullptr, Morv::Event<Kind>("ChangeCamera", Kind::Far), false);
    EXPECT_EQ(m.activeCamera(), &cameraOf("Far"));
    frames(63, kStep);
    EXPECT_TRUE(m.busy());
    frames(1, kStep);
    EXPECT_FALSE(m.busy());
    EXPECT_EQ(outputs(), Names{"Far"});

    m.setEnabled(false);
    dispatcher.dispatch(nullptr, Morv::Event<Kind>("ChangeCamera", Kind::Near), false);
    EXPECT_EQ(m.activeCamera(), &cameraOf("Far"));
    EXPECT_EQ(m.pendingTransitions(), 0u);
}

}  // namespace
}  // namespace camera_test
