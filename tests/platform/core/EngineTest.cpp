#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputSystem.h"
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

// What an engine holds by type belongs to that engine alone: a system left over from the last engine is
// not found through the next one, and does not stop the next one from having its own.
TEST(EngineWorld, AFreshEngineFindsNoneOfTheLastOnesSystemsOrEnabledMembers) {
    auto first = std::make_unique<Engine>();
    auto leftOver = std::make_unique<InputSystem>();
    Camera& camera = SceneObject::create("Camera").addComponent<Camera>();
    EXPECT_EQ(Engine::running<InputSystem>(), leftOver.get());
    EXPECT_EQ(Engine::enabledMembers<Camera>(), std::vector<Camera*>{&camera});
    EXPECT_THROW(InputSystem second, std::logic_error);

    first.reset();
    EXPECT_EQ(Engine::running<InputSystem>(), nullptr);
    EXPECT_TRUE(Engine::enabledMembers<Camera>().empty());
    Engine fresh;
    EXPECT_EQ(Engine::running<InputSystem>(), nullptr);
    EXPECT_TRUE(Engine::enabledMembers<Camera>().empty());
    {
        InputSystem own;
        EXPECT_EQ(Engine::running<InputSystem>(), &own);
        // The left-over one going detaches nothing of this engine.
        leftOver.reset();
        EXPECT_EQ(Engine::running<InputSystem>(), &own);
    }
    EXPECT_EQ(fresh.system<InputSystem>(), nullptr);
}

// Systems are found by their own type; detaching one that is not the attached one changes nothing.
TEST_F(EngineLoop, SystemsAreFoundByTypeAndOnlyTheAttachedOneDetaches) {
    FlakySystem a, b;
    EXPECT_EQ(engine.system<FlakySystem>(), nullptr);
    engine.attachSystem(a);
    EXPECT_EQ(engine.system<FlakySystem>(), &a);
    EXPECT_EQ(engine.system<InputSystem>(), nullptr);
    engine.detachSystem(b);
    EXPECT_EQ(engine.system<FlakySystem>(), &a);
    engine.attachSystem(b);
    EXPECT_EQ(Engine::running<FlakySystem>(), &b);
    engine.detachSystem(b);
    EXPECT_EQ(engine.system<FlakySystem>(), nullptr);
}

}  // namespace
