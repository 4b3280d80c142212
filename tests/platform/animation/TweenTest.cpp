/*
 * Checks animations by stepping an engine by fixed amounts and comparing what they wrote with
 * values worked out by hand. The fixture supplies a target object, its transform and an owner
 * component; a test starts animations on them, chains options onto the builder, runs frames(count,
 * seconds) and reads the target or a captured local. An animation started between frames takes its
 * first step in the next one, so two frames of 0.25 s stand for 0.5 s of run. Without an ease the
 * progress is linear. Several tests also read the engine's running count, to show that ended
 * animations are gone and not just idle.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/animation/Animations.h"
#include "platform/animation/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Stands for the component whose life bounds a value animation or a delayed call, which have no
// target of their own. Its type name is part of a log line expected further down, so renaming it
// changes that text.
struct Owner : Component {};

class Tweens : public testing_support::EngineTest {
  protected:
    // Declared first because the transform and the owner below are initialised from it. The name
    // "Target" also appears in expected log lines.
    SceneObject& object = SceneObject::create("Target");
    Transform& t = object.transform();
    Owner& owner = object.addComponent<Owner>();
};

TEST_F(Tweens, MovesFromTheCurrentValueWithAnEaseAndCompletesOnce) {
    int completed = 0;
    t.setLocalPosition({0, 0, 0});
    // InQuad squares the progress: after 0.25 s x is 10 * 0.25 * 0.25 = 0.625, and after 0.5 s it
    // is 10 * 0.25 = 2.5.
    Tween::moveLocal(t, {10, 0, 0}, 1.0f).ease(Ease::InQuad).onComplete([&] { ++completed; });
    frames(1, 0.25f);
    EXPECT_NEAR(t.localPosition().x, 10 * 0.0625f, 1e-4f);
    frames(1, 0.25f);
    EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-4f);
    // The first of these frames already passes the end at 1 s; the second shows that neither the
    // value nor the completion count changes afterwards.
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(platform::Animations::of(engine).runningCount(), 0u);
}

TEST_F(Tweens, DelayThenExplicitStartValue) {
    t.setLocalScale(glm::vec3(5));
    // The explicit start of 0 is not written while the delay lasts, so the scale still reads 5
    // after the first frame. At 0.75 s in all, 0.25 s of the run has passed, a quarter of the way
    // from 0 to 2.
    Tween::scale(t, glm::vec3(2), 1.0f).from(glm::vec3(0)).delay(0.5f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(t.localScale().x, 5.0f) << "nothing moves during the delay";
    frames(2, 0.25f);  // the delay ends, then 0.25 s of run
    EXPECT_NEAR(t.localScale().x, 0.5f, 1e-4f);
}

TEST_F(Tweens, RestartAndPingPongLoops) {
    float value = -1;
    int completed = 0;
    // With PingPong a loop is one leg, so two loops are 0 to 1 and back, 2 s in all. The value is
    // 0.75 at 0.75 s, 0.75 again at 1.25 s, 0.25 at 1.75 s and 0 at 2 s. The completion comes
    // once, after the last leg and not at the turn.
    Tween::value(
        0.0f, 1.0f, 1.0f, [&](float v) { value = v; }, owner)
        .loops(2, LoopType::PingPong)
        .onComplete([&] { ++completed; });
    frames(3, 0.25f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    frames(2, 0.25f);  // second leg, 0.25 s in: heading back
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    frames(2, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_EQ(completed, 0);
    frames(1, 0.25f);
    EXPECT_NEAR(value, 0.0f, 1e-5f);
    EXPECT_EQ(completed, 1);

    int restarts = 0;
    float v2 = 0;
    AnimationHandle forever = Tween::value(
                                  0.0f, 1.0f, 0.5f,
                                  [&](float v) {
                                      // Within one run the value only rises, so a drop marks the
                                      // start of another run. 3 s of 0.5 s runs leave room for
                                      // more than the four restarts asked for, which keeps
                                      // rounding at the run ends from mattering.
                                      if (v < v2) ++restarts;
                                      v2 = v;
                                  },
                                  owner)
                                  .loops(-1);
    frames(30, 0.1f);
    EXPECT_GE(restarts, 4);
    EXPECT_TRUE(Tween::isRunning(forever));
    // A count of -1 loops for ever, while 0 would mean no run at all and is refused with an
    // exception.
    EXPECT_THROW(Tween::value(
                     0.0f, 1.0f, 1.0f, [](float) {}, owner)
                     .loops(0),
                 std::logic_error);
}

TEST_F(Tweens, RealTimeRunsAtTimeScaleZeroGameTimeWaits) {
    struct Caller : Component {
        std::function<void()> once;
        // Empties the member before calling what it held, so the action runs a single time.
        // Calling the emptied function would throw std::bad_function_call, which is why the test
        // disables this component after the first frame.
        void update() override { std::exchange(once, nullptr)(); }
    };
    float game = 0, real = 0;
    bool called = false;
    Caller& caller = object.addComponent<Caller>();
    // Started from inside update so that all three begin in the middle of a frame; the checks
    // after that frame rely on it.
    caller.once = [&] {
        Tween::value(
            0.0f, 1.0f, 1.0f, [&](float v) { game = v; }, owner);
        Tween::value(
            0.0f, 1.0f, 1.0f, [&](float v) { real = v; }, owner)
            .realtime();
        Tween::delayedCall(
            0.0f, [&] { called = true; }, owner)
            .realtime();
    };
    Time::setTimeScale(0.0f);
    frames(1, 0.1f);
    EXPECT_FALSE(called) << "a zero-delay call made during a frame waits for the next frame";
    EXPECT_EQ(real, 0.0f);
    caller.setEnabled(false);
    // Two frames of 0.25 s put the real-time animation at 0.5 although the time scale is zero; the
    // game-time one has not moved.
    frames(2, 0.25f);
    EXPECT_TRUE(called);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    EXPECT_EQ(game, 0.0f);
}

TEST_F(Tweens, StoppingForATargetWithAndWithoutCompleting) {
    SceneObject& other = SceneObject::create("Other");
    int completions = 0;
    Tween::moveLocal(t, {1, 0, 0}, 1.0f).onComplete([&] { ++completions; });
    Tween::scale(t, glm::vec3(3), 1.0f).onComplete([&] { ++completions; });
    Tween::moveLocal(other.transform(), {4, 0, 0}, 1.0f);
    frames(2, 0.1f);
    // Counts only what was stopped on this transform, the move and the scale. Their completions do
    // not run, and the move on the other object stays as the one still running.
    EXPECT_EQ(Tween::stopAll(t), 2);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(t.localPosition().x, 1.0f);
    EXPECT_EQ(platform::Animations::of(engine).runningCount(), 1u);

    Tween::rotateEuler(t, {0, 90, 0}, 1.0f).onComplete([&] { ++completions; });
    // Passing true finishes instead of dropping. No frame has run since the rotation was started,
    // so the 90 degrees and the completion both come from this call.
    EXPECT_EQ(Tween::stopAll(t, true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Tweens, DestroyedTargetEndsQuietly) {
    int completions = 0;
    Tween::move(t, {0, 5, 0}, 1.0f).onComplete([&] { ++completions; });
    Tween::delayedCall(
        0.5f, [&] { ++completions; }, owner);
    frames(1);
    // The object takes its transform and its owner component with it, so both animations lose what
    // they depend on. The fixture's references dangle from here on and must not be used again.
    Object::destroyImmediate(&object);
    // 3 s, well past the ends at 1 s and 0.5 s, so a survivor would have shown up in the count.
    frames(60, 0.05f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(platform::Animations::of(engine).runningCount(), 0u);
}

TEST_F(Tweens, SingleAxisMovesLeaveTheOtherAxesToWhoeverSetsThem) {
    // Another behaviour drives x and z every frame (a stack node following its row) while the animation
    // hops y; the world form does the same under a moved parent.
    struct Follower : Component {
        float x = 0.0f;
        void lateUpdate() override {
            x += 1.0f;
            const glm::vec3 p = transform().localPosition();
            // Writes back the y it has just read, so this component never disturbs the animated
            // axis. If the animation wrote whole positions, it would in turn undo the x and z set
            // here.
            transform().setLocalPosition({x, p.y, -x});
        }
    };
    object.addComponent<Follower>();
    SceneObject& child = SceneObject::create("Child", &t);
    t.setPosition({0, 10, 0});
    int done = 0;
    // From 0 to 2 over 1 s: y is 1.5 after three frames of 0.25 s, while the follower has counted
    // x up to 3 and z down to -3.
    Tween::moveLocalY(t, 2.0f, 1.0f).from(0.0f).onComplete([&] { ++done; });
    Tween::moveY(child.transform(), 20.0f, 1.0f);
    Tween::moveLocalX(child.transform(), 3.0f, 1.0f).from(1.0f);
    frames(3, 0.25f);
    EXPECT_NEAR(t.localPosition().y, 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(t.localPosition().z, -3.0f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 4.0f);
    EXPECT_EQ(done, 1);
    // The world y of the child started at 10 (its parent's) and ends at 20 wherever the parent went; its
    // local x ran alone on its own axis.
    EXPECT_NEAR(child.transform().position().y, 20.0f, 1e-4f);
    // The local x went from 1 to 3 although another animation was moving the same child in world
    // y. With the parent at x = 4 after four frames, the world x is 7.
    EXPECT_NEAR(child.transform().localPosition().x, 3.0f, 1e-5f);
    EXPECT_NEAR(child.transform().position().x, 3.0f + t.position().x, 1e-4f);
}

TEST_F(Tweens, AnchoredPositionAndAlphaOfGroupsAndGraphics) {
    RectTransform& rect = RectTransform::create("Panel");
    rect.setAnchoredPosition({100, 50});
    CanvasGroup& group = rect.sceneObject().addComponent<CanvasGroup>();
    Image& image = rect.sceneObject().addComponent<Image>();
    image.setColor({1, 0, 0, 1});
    // Starts from the position set above, (100, 50), so halfway to (0, 250) is (50, 150).
    Tween::anchoredPosition(rect, {0, 250}, 1.0f);
    Tween::alpha(group, 0.0f, 1.0f);
    // The explicit start replaces the image's alpha of 1: halfway from 0 to 0.5 is 0.25. The group
    // has no explicit start and goes down from its current alpha.
    Tween::alpha(image, 0.5f, 1.0f).from(0.0f);
    frames(2, 0.25f);
    EXPECT_NEAR(rect.anchoredPosition().x, 50.0f, 1e-4f);
    EXPECT_NEAR(rect.anchoredPosition().y, 150.0f, 1e-4f);
    EXPECT_NEAR(group.alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(image.color().a, 0.25f, 1e-5f);
    EXPECT_EQ(image.color().r, 1.0f) << "only the alpha of the colour moves";

    // One axis of a rectangle: y is set by hand every frame and stays as set.
    Tween::anchoredPositionX(rect, -100.0f, 1.0f).from(0.0f);
    // The animation of the whole position still had 0.5 s to run and writes y as well. These two
    // frames let it finish, so the loop below can hold y at 7 with only the x animation left; that
    // one reaches -100 after the loop's two frames.
    frames(2, 0.25f);
    for (int i = 0; i < 2; ++i) {
        rect.setAnchoredPosition({rect.anchoredPosition().x, 7.0f});
        frames(1, 0.25f);
    }
    EXPECT_NEAR(rect.anchoredPosition().x, -100.0f, 1e-4f);
    EXPECT_EQ(rect.anchoredPosition().y, 7.0f);
}

TEST_F(Tweens, StopAllOnAnObjectStopsItsTransformAndComponentAnimationsOnly) {
    RectTransform& rect = RectTransform::create("Widget");
    SceneObject& widget = rect.sceneObject();
    Owner& widgetOwner = widget.addComponent<Owner>();
    CanvasGroup& group = widget.addComponent<CanvasGroup>();
    float value = 0.0f;
    int completions = 0;
    Tween::moveLocal(widget.transform(), {5, 0, 0}, 1.0f).onComplete([&] { ++completions; });
    Tween::alpha(group, 0.0f, 1.0f);
    Tween::value(
        0.0f, 1.0f, 1.0f, [&](float v) { value = v; }, widgetOwner);
    Tween::delayedCall(
        0.5f, [&] { ++completions; }, widgetOwner);
    AnimationHandle elsewhere = Tween::moveLocal(t, {1, 0, 0}, 1.0f);
    frames(2, 0.1f);
    // The four are the move on the transform, the fade on the group, and the value and the delayed
    // call that belong to the owner component.
    EXPECT_EQ(Tween::stopAll(widget), 4);
    // Another 2 s would bring anything still running to its end. Instead the value stays at 0.2
    // and x at 5 * 0.2 = 1, where the first two frames left them.
    frames(20, 0.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_NEAR(widget.transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_EQ(t.localPosition().x, 1.0f) << "another object's animation ran on";
    EXPECT_FALSE(Tween::isRunning(elsewhere));
}

TEST_F(Tweens, AnOwnerDestroyedOrQueuedForDestructionEndsItsValuesAndCallsQuietly) {
    SceneObject& other = SceneObject::create("Other");
    Owner& doomed = other.addComponent<Owner>();
    float value = 0.0f;
    int calls = 0;
    // Each action adds a different power of ten, so the sum tells which of them ran: 100 and 1000
    // belong to the doomed owner, 1 and 10 to the surviving one.
    Tween::value(
        0.0f, 1.0f, 1.0f, [&](float v) { value = v; }, doomed)
        .onComplete([&] { calls += 100; });
    Tween::delayedCall(
        0.35f, [&] { calls += 1000; }, doomed);
    // A delayed call keeps its action in the same place as onComplete, so the later onComplete
    // replaces it and the total is 10, not 11.
    Tween::delayedCall(
        0.35f, [&] { ++calls; }, owner)
        .onComplete([&] { calls += 10; });
    frames(2, 0.1f);
    Object::destroy(&doomed);  // queued: gone for the rest of this frame already
    frames(10, 0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_EQ(calls, 10) << "only the surviving owner's call ran, and the builder's last action won";
    EXPECT_EQ(platform::Animations::of(engine).runningCount(), 0u);
}

TEST_F(Tweens, DeactivatingAnObjectEndsItsAnimationsAsItEndsItsTasks) {
    SceneObject& panel = SceneObject::create("Panel");
    Owner& panelOwner = panel.addComponent<Owner>();
    SceneObject& child = SceneObject::create("Child", &panel.transform());
    int completions = 0;
    Tween::scale(child.transform(), glm::vec3(3), 1.0f).onComplete([&] { ++completions; });
    Tween::delayedCall(
        0.5f, [&] { ++completions; }, panelOwner);
    frames(2, 0.1f);
    // Reaches down the hierarchy: it ends the scale on the child as well as the call owned by the
    // panel's own component, at once and without waiting for a frame.
    panel.setActive(false);
    EXPECT_EQ(platform::Animations::of(engine).runningCount(), 0u);
    panel.setActive(true);
    frames(20, 0.1f);
    EXPECT_EQ(completions, 0) << "reactivating restarts nothing";
    // 0.2 s of a 1 s scale from 1 to 3 gives 1.4, which is kept through the deactivation and the 2
    // s after it.
    EXPECT_NEAR(child.transform().localScale().x, 1.4f, 1e-5f);

    // Starting on an inactive object is refused as starting a task there is.
    LogCapture capture;
    panel.setActive(false);
    // A refused start still returns a builder that takes further options; only the handle made
    // from it is empty. The child is inactive through its parent alone, and that is enough.
    AnimationHandle refused = Tween::moveLocal(child.transform(), {1, 1, 1}, 1.0f).ease(Ease::InQuad);
    EXPECT_FALSE(refused);
    EXPECT_EQ(capture.texts(LogLevel::Error),
              std::vector<std::string>{"[Animations::add] Cannot animate 'Child': the object is inactive"});
}

TEST_F(Tweens, AThrowingSetterOrCompletionIsLoggedOnceAndTheLoopGoesOn) {
    LogCapture capture;
    int later = 0;
    AnimationHandle failing = Tween::value(
        0.0f, 1.0f, 1.0f,
        [](float v) {
            // First true in the second frame, when the value is about 0.2.
            if (v > 0.15f) throw std::runtime_error("bad value");
        },
        owner);
    // Ends in the first frame, one frame before the setter above throws, so "bad end" comes first
    // in the log although this animation was started second.
    Tween::moveLocalX(t, 1.0f, 0.1f).onComplete([] { throw std::runtime_error("bad end"); });
    Tween::delayedCall(
        0.3f, [&] { ++later; }, owner);
    frames(10, 0.1f);
    // Comparing the whole list over ten frames shows one line for each throw. The two prefixes
    // tell a failed completion from a failed setter.
    EXPECT_EQ(capture.texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[Engine::onComplete] platform::Transform on 'Target' threw: bad end",
                  "[Engine::animation] (anonymous namespace)::Owner on 'Target' threw: bad value"}));
    EXPECT_FALSE(Tween::isRunning(failing)) << "a setter that threw ends its animation";
    EXPECT_EQ(later, 1);
    // The end value is written before the completion runs, so it holds even though the completion
    // threw.
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
}

}  // namespace
