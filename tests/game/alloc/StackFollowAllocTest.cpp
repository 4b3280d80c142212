// A row of authored stack nodes following a swaying root, physics running: steady frames allocate nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/shared/EvolveGateSO.h"
#include "game/shared/ICollectable.h"
#include "game/stack/StackSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/TemplateParser.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/AllocationCounter.h"

namespace {

// The least a node needs to be stacked: a fixed value and type, with no scene object behind it.
struct Cone : ICollectable {
    float value() const override { return 1.0f; }
    CollectableType type() const override { return CollectableType::Cornet; }
};

// Sways its object sideways and moves it forward, as the road controller moves the stack root.
struct Sway : platform::Component {
    // Both the angle of the sway and the distance travelled: each update adds 0.05 to z, while x
    // swings between -2 and 2.
    float phase = 0.0f;
    void update() override {
        phase += 0.05f;
        transform().setPosition({2.0f * std::sin(phase), 0.0f, phase});
    }
};

// Builds a stack of 200 nodes, lets it settle, then counts allocations over 100 frames in which
// the root keeps moving, so the nodes have something to follow.
TEST(StackFollow, SteadyFramesOfASwayingRowAllocateNothing) {
    platform::AssetDatabase& assets = platform::AssetDatabase::shared();
    platform::Engine engine;
    platform::PhysicsSystem physics(assets.physicsSettings());
    engine.addSystem(physics);
    std::vector<std::string> chain;
    auto runner = platform::TemplateParser::parse(assets, "tests/Runner.json",
                                                  R"({"name": "Stack", "components": [{"type": "StackSystem",
            "fields": {"_stackSystemSO": "data/stack/StackSystemSO.json"}}]})",
                                                  false, chain);
    platform::SceneObject& root = platform::Instantiator::instantiate(*runner);
    root.addComponent<Sway>();
    auto& stack = *root.getComponent<StackSystem>();
    // The row is set up with its gate data before the first node is added.
    stack.initialize(assets.load<EvolveGateSO>("data/track/EvolveGateSO.json"));
    for (int i = 0; i < 200; ++i) stack.addStackNode(Cone());
    for (int i = 0; i < 40; ++i) engine.step(1.0f / 60.0f);  // pulses over, physics pair lists grown

    // Counting starts after the 40 warm-up frames, so one-time growth of buffers stays out of the
    // result.
    testing_support::startCountingAllocations();
    for (int i = 0; i < 100; ++i) engine.step(1.0f / 60.0f);
    EXPECT_EQ(testing_support::stopCountingAllocations(), 0);
    // A row that had lost its nodes could also pass the zero check, so the full count is
    // confirmed.
    EXPECT_EQ(stack.nodeCount(), 200);

    stack.destroyAllNodes();
    engine.step(1.0f / 60.0f);
    // The physics system is declared after the engine and so destroyed first; removing it keeps
    // the engine from holding a system that is gone.
    engine.removeSystem(physics);
}

}  // namespace
