// A node's item and evolve level, the pick-up pulse and the throw, with the authored templates.

#include "game/stack/StackNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stack/CornetStackItem.h"
#include "game/stack/Evolve1StackItem.h"
#include "game/stack/Evolve2StackItem.h"
#include "game/stack/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

using platform::LogLevel;

class StackNodeTest : public stack_test::StackTest {};

// The item class a level shows.
std::string itemClass(const StackNode& node) {
    // The casts also accept a null item, which ends in "?" like an unknown class.
    StackItem* item = node.stackItem();
    if (dynamic_cast<CornetStackItem*>(item)) return "Cornet";
    if (dynamic_cast<Evolve1StackItem*>(item)) return "Evolve1";
    if (dynamic_cast<Evolve2StackItem*>(item)) return "Evolve2";
    return "?";
}

TEST_F(StackNodeTest, CollectableTypeGivesTheStartLevelAndEvolvingStopsAtTheLastEntry) {
    struct Case {
        CollectableType type;
        std::vector<std::string> levels;  // item after creation, then after each evolve step
    };
    // The first name is the item after creation, so a case has one evolve step fewer than names: a
    // Cornet takes three steps, and the third finds no further entry.
    for (const Case& c : {Case{CollectableType::Cornet, {"Cornet", "Evolve1", "Evolve2", "Evolve2"}},
                          Case{CollectableType::Evolve1, {"Evolve1", "Evolve2", "Evolve2"}},
                          Case{CollectableType::Evolve2, {"Evolve2", "Evolve2"}}}) {
        StackNode& node = add(c.type);
        std::vector<std::string> seen{itemClass(node)};
        for (size_t i = 1; i < c.levels.size(); ++i) {
            StackItem* before = node.stackItem();
            node.updateStackItem();
            seen.push_back(itemClass(node));
            // Two equal names in a row mean the level did not change. The pointer comparison then
            // shows that the item was not rebuilt as a copy of the same class.
            if (seen.back() == seen[seen.size() - 2]) {
                EXPECT_EQ(node.stackItem(), before) << "past the last entry nothing changes";
                EXPECT_FALSE(node.stackItem()->pulsing());
            } else {
                EXPECT_TRUE(node.stackItem()->pulsing()) << "the new item plays the gate pulse";
            }
            // 0.6 s ends the pulse, so that pulsing() in the next round can only come from that
            // round.
            step(30);
        }
        EXPECT_EQ(seen, c.levels);
        EXPECT_EQ(node.evolveLevel(), EvolveLevel::Evolve2);
        EXPECT_EQ(node.stackItem()->sceneObject().layer(), Layers::STACK_ITEM());
        EXPECT_EQ(node.stackItem()->transform().parent(), &node.transform());
    }
}

TEST_F(StackNodeTest, EvolvingDestroysTheOldItemWithItsToppings) {
    StackNode& node = add();
    platform::Ref<platform::SceneObject> cone(&node.stackItem()->sceneObject());
    // Parented to the cone, so it has to go with the cone; the Ref shows this directly, which the
    // child count of the node would not.
    platform::SceneObject& topping = platform::SceneObject::create("Topping", &cone->transform());
    platform::Ref<platform::SceneObject> held(&topping);

    node.updateStackItem();
    step();

    EXPECT_FALSE(cone);
    EXPECT_FALSE(held);
    EXPECT_EQ(node.sceneObject().transform().childCount(), 2) << "the explosion effect and the new item";
}

TEST_F(StackNodeTest, SecondPulseWhileBusyIsRefusedWithOneLogLine) {
    StackNode& node = add();
    node.setName("N0");
    const glm::vec3 rest = node.transform().localScale();
    const float y0 = node.position().y;
    step(10);  // 0.2 s: the top of the pulse
    // add() already started a pulse. At its top x is doubled, y is 1 and the node is raised by
    // 1.5.
    EXPECT_NEAR(node.transform().localScale().x, rest.x * 2.0f, 1e-3f);
    EXPECT_NEAR(node.transform().localScale().y, 1.0f, 1e-3f);
    EXPECT_NEAR(node.position().y, y0 + 1.5f, 0.02f);

    platform::LogCapture logs;
    node.nodePickedAnimation();
    EXPECT_EQ(
        logs.entries(),
        (std::vector<platform::LogEntry>{{LogLevel::Info, "[StackNode::nodePickedAnimation] Entity: N0"}}));
    EXPECT_TRUE(node.busy());

    step(11);  // 0.42 s: past 2 x 0.2 + 0.016
    EXPECT_FALSE(node.busy());
    EXPECT_NEAR(node.transform().localScale().x, rest.x, 1e-4f);
    node.nodePickedAnimation();
    // Only a refused pulse logs, so the count stays at 1 when this one is accepted.
    EXPECT_EQ(logs.entries().size(), 1u);
    EXPECT_TRUE(node.busy());
}

TEST_F(StackNodeTest, BusyTimeRunsOnRealTime) {
    StackNode& node = add();
    // With the scale at 0 game time stands still, yet 22 steps of 0.02 s, 0.44 s, outlast the busy
    // time of 0.416 s. The scale is shared state, so it is set back at the end.
    platform::Time::setTimeScale(0.0f);
    step(22);
    EXPECT_FALSE(node.busy());
    platform::Time::setTimeScale(1.0f);
}

TEST_F(StackNodeTest, ThrownNodeLandsAtTheDrawnXAtItsFirstHeight) {
    stackRoot().setPosition({0.5f, 0.25f, 3.0f});
    auto nodes = addRow(2);
    StackNode& node = *nodes[1];
    const glm::vec3 start = node.position();
    // The seed is set twice: the first draw tells the test which x the throw will pick, and the
    // second seed makes the throw draw that same number. This holds only while the throw's x is
    // the next number drawn.
    platform::Random::seed(42);
    const float drawn = platform::Random::range(-3.5f, 3.5f);
    platform::Random::seed(42);

    stack->onRequestDestroy(*nodes[0]);
    ASSERT_TRUE(node.inFlight());
    platform::Collider* collider = node.stackItem()->getComponent<platform::Collider>();
    // In flight the collider is off, so the item touches nothing; it comes back on landing, while
    // the layer stays the thrown one until the node rejoins.
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(node.stackItem()->sceneObject().layer(), Layers::THROWN_STACK_ITEM());
    for (int i = 0; i < node.stackItem()->sceneObject().childCount(); ++i)
        EXPECT_EQ(node.stackItem()->sceneObject().childObject(i).layer(), Layers::THROWN_STACK_ITEM());
    float highest = start.y;
    step(5);
    node.throwForward();  // ignored in flight: no second draw
    // The limit of 30 steps keeps a node that never lands from hanging the test; the assertion
    // after the loop then fails.
    for (int i = 0; i < 30 && node.inFlight(); ++i) {
        highest = std::max(highest, node.position().y);
        step();
    }

    ASSERT_FALSE(node.inFlight());
    EXPECT_FLOAT_EQ(node.position().x, drawn);
    EXPECT_FLOAT_EQ(node.position().y, 0.25f);
    // About 20 units: the steps, velocity after position, overshoot the exact arc by a step or two.
    EXPECT_GT(node.position().z - start.z, 20.0f);
    EXPECT_LT(node.position().z - start.z, 23.5f);
    EXPECT_NEAR(highest - start.y, 0.1f, 0.05f);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(node.stackItem()->sceneObject().layer(), Layers::THROWN_STACK_ITEM());
    const glm::vec3 landed = node.position();
    step(30);
    EXPECT_EQ(node.position(), landed) << "a landed node stays until it is touched";
}

}  // namespace
