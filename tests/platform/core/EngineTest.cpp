/*
 * Checks that an exception in one system's hook stays contained. Two systems and a component run
 * in the same engine for two frames, and one of the systems throws in fixedStep and render. The
 * error log, the call counts and the component's updates together show that everything else kept
 * running.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// A system whose hooks throw on demand, and count the calls that got through.
struct FlakySystem : EngineSystem {
    std::vector<std::string> failing;
    int calls = 0;
    void hook(const char* name) {
        // The count rises before the throw, so a failing hook is counted too and flaky reaches the
        // same 8 as steady.
        ++calls;
        for (const std::string& f : failing)
            if (f == name) throw std::runtime_error(std::string(name) + " failed");
    }
    void beginFrame() override { hook("beginFrame"); }
    void fixedStep(float) override { hook("fixedStep"); }
    void render() override { hook("render"); }
    void endFrame() override { hook("endFrame"); }
};

struct Counter : Component {
    int updates = 0;
    void update() override { ++updates; }
};

class EngineLoop : public testing_support::EngineTest {};

TEST_F(EngineLoop, ASystemHookThatThrowsIsLoggedOnceAndTheFrameAndTheOtherSystemsGoOn) {
    FlakySystem flaky;
    FlakySystem steady;
    flaky.failing = {"fixedStep", "render"};
    engine.addSystem(flaky);
    engine.addSystem(steady);
    Counter& counter = SceneObject::create("Counter").addComponent<Counter>();
    LogCapture capture;
    // Errors come in frame order, the fixed step before the render, and each throw is logged anew
    // in the second frame.
    engine.step(0.02f);  // one fixed step
    engine.step(0.02f);
    EXPECT_EQ(capture.texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[Engine::fixedStep] (anonymous namespace)::FlakySystem threw: fixedStep failed",
                  "[Engine::render] (anonymous namespace)::FlakySystem threw: render failed",
                  "[Engine::fixedStep] (anonymous namespace)::FlakySystem threw: fixedStep failed",
                  "[Engine::render] (anonymous namespace)::FlakySystem threw: render failed"}));
    EXPECT_EQ(steady.calls, 8) << "each of four hooks, twice";
    EXPECT_EQ(flaky.calls, 8);
    EXPECT_EQ(counter.updates, 2);
    // Both systems are locals that end before the fixture's engine, so they are removed first.
    engine.removeSystem(flaky);
    engine.removeSystem(steady);
}

}  // namespace
