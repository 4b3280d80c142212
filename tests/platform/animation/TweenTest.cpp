#include <gtest/gtest.h>

#include "platform/animation/Animations.h"
#include "platform/animation/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class Tweens : public testing_support::EngineTest {
  protected:
    SceneObject& object = SceneObject::create("Target");
    Transform& t = object.transform();
};

TEST_F(Tweens, MovesFromTheCurrentValueWithAnEaseAndCompletesOnce) {
    int completed = 0;
    t.setLocalPosition({0, 0, 0});
    Tween::moveLocal(t, {10, 0, 0}, 1.0f).ease(Ease::InQuad).onComplete([&] { ++completed; });
    frames(1, 0.25f);
    EXPECT_NEAR(t.localPosition().x, 10 * 0.0625f, 1e-4f);
    frames(1, 0.25f);
    EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-4f);
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine.animations().runningCount(), 0u);
}

TEST_F(Tweens, DelayThenExplicitStartValue) {
    t.setLocalScale(glm::vec3(5));
    Tween::scale(t, glm::vec3(2), 1.0f).from(glm::vec3(0)).delay(0.5f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(t.localScale().x, 5.0f) << "nothing moves during the delay";
    frames(2, 0.25f);  // the delay ends, then 0.25 s of run
    EXPECT_NEAR(t.localScale().x, 0.5f, 1e-4f);
}

TEST_F(Tweens, RestartAndPingPongLoops) {
    float value = -1;
    int completed = 0;
    Tween::value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).loops(2, LoopType::PingPong).onComplete([&] {
        ++completed;
    });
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
    AnimationHandle forever = Tween::value(0.0f, 1.0f, 0.5f, [&](float v) {
                                  if (v < v2) ++restarts;
                                  v2 = v;
                              }).loops(-1);
    frames(30, 0.1f);
    EXPECT_GE(restarts, 4);
    EXPECT_TRUE(Tween::isRunning(forever));
    EXPECT_THROW(Tween::value(0.0f, 1.0f, 1.0f, [](float) {}).loops(0), std::logic_error);
}

TEST_F(Tweens, RealTimeRunsAtTimeScaleZeroGameTimeWaits) {
    struct Caller : Component {
        std::function<void()> once;
        void update() override { std::exchange(once, nullptr)(); }
    };
    float game = 0, real = 0;
    bool called = false;
    Caller& caller = object.addComponent<Caller>();
    caller.once = [&] {
        Tween::value(0.0f, 1.0f, 1.0f, [&](float v) { game = v; });
        Tween::value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).realtime();
        Tween::delayedCall(0.0f, [&] { called = true; }).realtime();
    };
    Time::setTimeScale(0.0f);
    frames(1, 0.1f);
    EXPECT_FALSE(called) << "a zero-delay call made during a frame waits for the next frame";
    EXPECT_EQ(real, 0.0f);
    caller.setEnabled(false);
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
    EXPECT_EQ(Tween::stopAll(t), 2);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(t.localPosition().x, 1.0f);
    EXPECT_EQ(engine.animations().runningCount(), 1u);

    Tween::rotateEuler(t, {0, 90, 0}, 1.0f).onComplete([&] { ++completions; });
    EXPECT_EQ(Tween::stopAll(t, true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Tweens, DestroyedTargetEndsQuietly) {
    int completions = 0;
    Tween::move(t, {0, 5, 0}, 1.0f).onComplete([&] { ++completions; });
    Tween::delayedCall(
        0.5f, [&] { ++completions; }, &object);
    frames(1);
    Object::destroyImmediate(&object);
    frames(60, 0.05f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.animations().runningCount(), 0u);
}

}  // namespace
