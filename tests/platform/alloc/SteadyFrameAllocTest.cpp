// Steady frames must not touch the heap.

#include <gtest/gtest.h>

#include "platform/animation/Animations.h"
#include "platform/animation/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/Transform.h"
#include "support/AllocationCounter.h"

using namespace platform;

namespace {

// Touches the transform from each of the three step callbacks: a local move, a world-position read
// and a rotation, so the allocation count covers them all.
struct Mover : Component {
    void update() override {
        transform().setLocalPosition(transform().localPosition() + glm::vec3(0, 0, 0.01f));
    }
    void lateUpdate() override { (void)transform().position(); }
    void fixedUpdate() override { transform().rotate({0, 1, 0}); }
};

// Never returns, so each of the 50 tasks is still running when the test counts them. Every round
// waits once on time and once on the next frame, which puts both kinds of resume inside the
// counted window: 100 frames last about 1.67 s against a 0.1 s wait.
Task C_Pulse(Transform& t) {
    while (true) {
        co_await seconds(0.1);
        t.setLocalScale(t.localScale() * 1.0001f);
        co_await nextFrame();
    }
}

TEST(SteadyFrames, HundredFramesWithComponentsAnimationsAndTasksAllocateNothing) {
    Engine engine;
    for (int i = 0; i < 50; ++i) {
        SceneObject& parent = SceneObject::create("Parent");
        parent.addComponent<Mover>();
        SceneObject& child = SceneObject::create("Child", &parent.transform());
        Mover& mover = child.addComponent<Mover>();
        // Both animations loop without end, so none can finish during the count: 50 rounds of two
        // give the 100 expected below.
        Tween::moveLocal(child.transform(), {0, 1, 0}, 0.5f)
            .ease(Ease::OutBack)
            .loops(-1, LoopType::PingPong);
        Tween::scale(parent.transform(), glm::vec3(2), 0.3f).loops(-1);
        mover.startTask(C_Pulse(child.transform()));
    }
    for (int i = 0; i < 10; ++i) engine.step(1.0f / 60.0f);  // warm-up: starts, first resumes

    testing_support::startCountingAllocations();
    for (int i = 0; i < 100; ++i) engine.step(1.0f / 60.0f);
    EXPECT_EQ(testing_support::stopCountingAllocations(), 0);
    EXPECT_EQ(platform::Animations::of(engine).runningCount(), 100u);
    EXPECT_EQ(engine.tasks().runningCount(), 50u);
}

}  // namespace
