// The row: adding, following, cutting, reordering, rejoining and the queries, with the authored node
// template, settings and evolve table.

#include "game/stack/StackSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/stack/StackItem.h"
#include "platform/core/Log.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

using platform::LogLevel;
using stack_test::Pick;

// Drives one StackSystem through the shared fixture: a test builds a row with addRow, changes it
// through one or two calls, then compares row(), nodeCount() and thrownNodes() with what it
// expects. addRow runs 30 frames, so the pick-up pulses are over before the part under test
// begins. Row changes show at once, but a destroyed node lives until a frame has run, so tests
// step before they look at a Ref. The settings are the same shared object the stack reads, so
// writing to them changes the stack's behaviour.
class StackSystemTest : public stack_test::StackTest {};

TEST_F(StackSystemTest, EmptyStackAnswersWithItsFallbacks) {
    stackRoot().setPosition({1.0f, 0.5f, 7.0f});
    EXPECT_EQ(stack->nodeCount(), 0);
    EXPECT_EQ(stack->calculateStackValue(), 1.0f);
    EXPECT_EQ(stack->bulletPosition(), glm::vec3(1.0f, 0.5f, 7.0f));
    EXPECT_EQ(stack->bringLastItemPos(), glm::vec3(1.0f, 0.5f, 7.0f));
    EXPECT_EQ(stack->bringLastItemLocalPos(), glm::vec3(0.0f));
    EXPECT_EQ(stack->bringLastItem(), nullptr);
    // With no last node the target is one spacing, 1.8, and not 7 + 1.8: this value is local to
    // the stack parent, while the positions above are in world space.
    EXPECT_FLOAT_EQ(stack->bringNextTargetZ(), 1.8f);
    EXPECT_EQ(stack->stackParent().sceneObject().name(), "_STACK_PARENT");
    // The stack parent is a root of the scene and not a child of the moving stack, so nodes follow
    // only because the system moves them.
    EXPECT_EQ(stack->stackParent().parent(), nullptr);
}

TEST_F(StackSystemTest, NodesHangUnderTheStackParentOneSlotApartAlongZ) {
    stackRoot().setPosition({0.0f, 0.0f, 10.0f});
    std::vector<float> values;
    stack->initialize(evolveTable, [&](float value) { values.push_back(value); });
    auto nodes = addRow(3);

    ASSERT_EQ(stack->nodeCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nodes[i]->transform().parent(), &stack->stackParent());
        // With the root at z = 10 the nodes stand at 10, 11.8 and 13.6; the first one sits on the
        // root itself.
        EXPECT_FLOAT_EQ(nodes[i]->position().z, 10.0f + 1.8f * i);
        EXPECT_EQ(nodes[i]->value(), 1);
    }
    // An empty row counts as 1 and so does a row of one node, which is why 1 stands twice before 2
    // and 3.
    EXPECT_EQ(values, (std::vector<float>{1, 1, 2, 3}));
    EXPECT_EQ(stack->bringLastItem(), nodes[2]);
    EXPECT_FLOAT_EQ(stack->bringNextTargetZ(), nodes[2]->localPosition().z + 1.8f);
    EXPECT_EQ(stack->bulletPosition(), nodes[2]->position() + glm::vec3(0.0f, 0.0f, 1.8f));
}

// Each node closes a share of the gap to the one before it, and node 0 to the root. With 0.5 and
// the root at x = 4, node 0 goes to 2 and node 1 then goes halfway to that new place, to 1. A
// second application in the same frame would put node 0 at 3. The factors 3 and -1 behave as 1 and
// 0.
TEST_F(StackSystemTest, FollowFactorIsClampedAndAppliedOncePerFrame) {
    struct Case {
        float smoothTime;
        float node0, node1;  // x after one frame with the root moved from 0 to 4
    };
    for (Case c : {Case{1.0f, 4.0f, 4.0f}, Case{0.0f, 0.0f, 0.0f}, Case{0.5f, 2.0f, 1.0f},
                   Case{3.0f, 4.0f, 4.0f}, Case{-1.0f, 0.0f, 0.0f}}) {
        stack->destroyAllNodes();
        stackRoot().setPosition({0.0f, 0.0f, 0.0f});
        // The settings outlive the row, so the factor of the previous case has to be put back
        // before addRow lets the new nodes settle at x = 0.
        settings->smoothTime = 1.0f;
        addRow(2);
        settings->smoothTime = c.smoothTime;
        stackRoot().setPosition({4.0f, 2.0f, 5.0f});
        step();
        auto nodes = row();
        EXPECT_FLOAT_EQ(nodes[0]->position().x, c.node0) << c.smoothTime;
        EXPECT_FLOAT_EQ(nodes[1]->position().x, c.node1) << c.smoothTime;
        // The root moves by 2 in y and by 4 in x, so the same factor gives half the x value.
        EXPECT_FLOAT_EQ(nodes[0]->position().y, c.node0 / 2.0f) << c.smoothTime;
        // Spacing along z is rigid whatever the factor.
        EXPECT_FLOAT_EQ(nodes[0]->position().z, 5.0f) << c.smoothTime;
        EXPECT_FLOAT_EQ(nodes[1]->position().z, 6.8f) << c.smoothTime;
    }
}

// Of four nodes, the one at index cut goes, those behind it stay and the 3 - cut nodes ahead are
// thrown. Cutting index 1 keeps N0 and throws N2 and N3; cutting the last one throws nothing.
TEST_F(StackSystemTest, CutThrowsEveryNodeAheadAndDestroysTheCutOne) {
    struct Case {
        int cut, thrown;
    };
    for (Case c : {Case{1, 2}, Case{3, 0}, Case{0, 3}}) {
        // This also clears the thrown nodes of the previous case, which would otherwise be counted
        // again below.
        stack->destroyAllNodes();
        step();
        auto nodes = addRow(4);
        // The Ref turns false when its node is destroyed; the plain pointer in nodes must not be
        // followed after the next step.
        platform::Ref<StackNode> cut(nodes[c.cut]);

        stack->onRequestDestroy(*nodes[c.cut]);

        EXPECT_EQ(stack->nodeCount(), c.cut) << c.cut;
        ASSERT_EQ(static_cast<int>(stack->thrownNodes().size()), c.thrown) << c.cut;
        for (int i = 0; i < c.thrown; ++i) {
            EXPECT_EQ(stack->thrownNodes()[i].get(), nodes[c.cut + 1 + i]);
            EXPECT_TRUE(nodes[c.cut + 1 + i]->inFlight());
        }
        for (int i = 0; i < c.cut; ++i) EXPECT_EQ(row()[i], nodes[i]);
        step();
        EXPECT_FALSE(cut) << "the cut node is gone after the frame";
    }
}

TEST_F(StackSystemTest, CutOfAThrownNodeThrowsNothingMore) {
    auto nodes = addRow(3);
    stack->onRequestDestroy(*nodes[1]);
    ASSERT_EQ(stack->thrownNodes().size(), 1u);
    // N2 is already in the thrown list, so the cut takes it from there and the row keeps N0.
    stack->onRequestDestroy(*nodes[2]);
    EXPECT_EQ(stack->nodeCount(), 1);
    EXPECT_TRUE(stack->thrownNodes().empty());
}

// The sort compares each slot with every later one and exchanges at once. From 1, 2, 3 it goes to
// 2, 1, 3, then 3, 1, 2, then 3, 2, 1, and the three log lines below follow exactly these steps. A
// sort with another order of exchanges would give the same row but other lines.
TEST_F(StackSystemTest, RemovalReordersSoThatValuesNeverIncreaseTowardsTheFront) {
    auto nodes = addRow(4);
    const int values[] = {1, 2, 3, 9};
    std::vector<glm::vec3> slots;
    for (int i = 0; i < 4; ++i) {
        nodes[i]->updateStackValue(values[i]);
        slots.push_back(nodes[i]->localPosition());
    }
    platform::LogCapture logs;

    stack->removeStackNode(*nodes[3]);

    EXPECT_EQ(logs.texts(LogLevel::Info),
              (std::vector<std::string>{"Reorder:: 'N0' with 'N1'", "Reorder:: 'N1' with 'N2'",
                                        "Reorder:: 'N0' with 'N1'"}));
    EXPECT_EQ(row(), (std::vector<StackNode*>{nodes[2], nodes[1], nodes[0]}));
    // No frame has run since the removal, so the exchange itself must swap the local positions
    // along with the order.
    EXPECT_EQ(nodes[2]->localPosition(), slots[0]);
    EXPECT_EQ(nodes[1]->localPosition(), slots[1]);
    EXPECT_EQ(nodes[0]->localPosition(), slots[2]);
    EXPECT_EQ(stack->calculateStackValue(), 6.0f);
}

// Only a strictly smaller value gives way to a later one. All nodes are worth 1 here, so removing
// N1 just closes the gap.
TEST_F(StackSystemTest, EqualValuesKeepTheirOrderWithoutALogLine) {
    auto nodes = addRow(4);
    platform::LogCapture logs;
    stack->removeStackNode(*nodes[1]);
    EXPECT_TRUE(logs.texts().empty());
    EXPECT_EQ(row(), (std::vector<StackNode*>{nodes[0], nodes[2], nodes[3]}));
}

TEST_F(StackSystemTest, RejoiningNodeTakesTheSlotAfterTheLastAndPulsesAgain) {
    auto nodes = addRow(4);
    // Cutting the first node empties the row and throws the other three, so N2 has to come back
    // from the thrown list, which then holds two.
    stack->onRequestDestroy(*nodes[0]);
    step(30);
    ASSERT_EQ(stack->nodeCount(), 0);
    add().setName("Fresh");
    step(30);

    stack->onAddNode(*nodes[2]);

    EXPECT_EQ(row(), (std::vector<StackNode*>{row()[0], nodes[2]}));
    EXPECT_EQ(stack->thrownNodes().size(), 2u);
    // The pulse from N2's first pick-up ended within addRow, so being busy now can only come from
    // rejoining.
    EXPECT_TRUE(nodes[2]->busy());
    step();
    EXPECT_FLOAT_EQ(nodes[2]->position().z, stackRoot().position().z + 1.8f);
}

TEST_F(StackSystemTest, InitializeEmptiesTheRowAndLeavesThrownNodesOnTheRoad) {
    auto nodes = addRow(3);
    stack->onRequestDestroy(*nodes[1]);
    platform::Ref<StackNode> first(nodes[0]), thrown(nodes[2]);

    // At this point N0 is in the row, N1 is cut and N2 is thrown. Only the row is emptied, unlike
    // with destroyAllNodes, which takes the thrown nodes too.
    stack->initialize(evolveTable);
    step();

    EXPECT_EQ(stack->nodeCount(), 0);
    EXPECT_FALSE(first);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(stack->thrownNodes().size(), 1u);
}

TEST_F(StackSystemTest, DestroyLowestNodeTakesTheFirstNodeOfThatValue) {
    auto nodes = addRow(3);
    nodes[0]->updateStackValue(5);
    platform::Ref<StackNode> second(nodes[1]), third(nodes[2]);

    // No node is worth 7, so nothing happens: the value has to match exactly. For 1, N1 and N2
    // both match and the one nearer the root goes, while N2 ahead of it is not thrown.
    stack->destroyLowestNode(7);
    EXPECT_EQ(stack->nodeCount(), 3);
    stack->destroyLowestNode(1);
    step();
    EXPECT_EQ(stack->nodeCount(), 2);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
}

TEST_F(StackSystemTest, DestroyAllNodesTakesTheRowAndTheThrownNodes) {
    auto nodes = addRow(3);
    stack->onRequestDestroy(*nodes[0]);
    std::vector<float> values;
    stack->initialize(evolveTable, [&](float value) { values.push_back(value); });
    values.clear();
    addRow(2);
    // Drops the reports made while adding, so that any value seen later would come from
    // destroyAllNodes, which must report none.
    values.clear();

    stack->destroyAllNodes();
    step();

    EXPECT_EQ(stack->nodeCount(), 0);
    EXPECT_TRUE(stack->thrownNodes().empty());
    EXPECT_EQ(stack->stackParent().childCount(), 0);
    EXPECT_TRUE(values.empty());
    stack->destroyLowestNode(1);  // the score platform's later requests find nothing
}

TEST_F(StackSystemTest, TypeMissingFromTheEvolveTableLeavesTheStackUnchanged) {
    auto nodes = addRow(2);
    auto table = std::make_shared<EvolveGateSO>();
    table->stackItemSOList = {evolveTable->stackItemSOList[0]};
    // Must run after the list is filled, since it prepares the look-up by type.
    table->onEnable();
    stack->initialize(table);
    add();
    // Taken before the failing call and compared without a frame between, so a node created before
    // the look-up threw would show as one child too many.
    const int children = stack->stackParent().childCount();

    try {
        stack->addStackNode(Pick(CollectableType::Evolve1));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "[EvolveGateSO::bringStackItemSO] Type:Evolve1 is not found in dictionary!");
    }
    EXPECT_EQ(stack->nodeCount(), 1);
    EXPECT_EQ(stack->stackParent().childCount(), children);
}

TEST_F(StackSystemTest, GateEnterLogsTheNodesName) {
    auto nodes = addRow(1);
    platform::LogCapture logs;
    stack->onGateEnter(*nodes[0]);
    EXPECT_EQ(logs.texts(), (std::vector<std::string>{"[StackSystem::onGateEnter] N0"}));
}

TEST_F(StackSystemTest, NodeDestroyedFromOutsideLeavesTheRow) {
    auto nodes = addRow(3);
    platform::Object::destroy(&nodes[1]->sceneObject());
    // Two frames give the destruction time to take effect and the row time to close up, with N2
    // moving from slot 2 to slot 1.
    step(2);
    EXPECT_EQ(row(), (std::vector<StackNode*>{nodes[0], nodes[2]}));
    EXPECT_FLOAT_EQ(nodes[2]->position().z, stackRoot().position().z + 1.8f);
}

TEST_F(StackSystemTest, DestroyingTheStackSystemTakesItsNodes) {
    auto nodes = addRow(2);
    // The stack parent has no parent of its own, so destroying the runner does not reach it
    // through the hierarchy; the StackSystem has to destroy it.
    platform::Ref<platform::Transform> parent(&stack->stackParent());
    platform::Object::destroy(runner);
    step();
    EXPECT_FALSE(parent);
}

}  // namespace
