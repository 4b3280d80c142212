// The evolve gate: its display models from the evolve table, and each node served once through real
// contacts.

#include "game/track/EvolveGate.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/shared/EvolveGateSO.h"
#include "tests/game/track/TrackTestSupport.h"

namespace {

using platform::LogLevel;

class EvolveGateTest : public track_test::TrackTest {
  protected:
    // Fills the mounts from the full table; a test that needs another table places the gate itself
    // and calls initialize.
    EvolveGate& gate(float z) {
        EvolveGate& g = placed<EvolveGate>("EvolveGate", {0.0f, 0.0f, z});
        g.initialize(evolveTable);
        return g;
    }
    // Reads the object's own flag, not that of its parents. The path starts at the gate and must
    // exist, because the result of find is used unchecked.
    bool active(EvolveGate& g, const char* path) {
        return g.transform().find(path)->sceneObject().activeSelf();
    }
    // Keeps only the lines the stack logs when a node enters a gate, in order, so the result tells
    // which nodes were served, how often and in what sequence.
    std::vector<std::string> gatePasses(const platform::LogCapture& logs) {
        std::vector<std::string> out;
        for (const std::string& line : logs.texts(LogLevel::Info))
            if (line.starts_with("[StackSystem::onGateEnter]")) out.push_back(line);
        return out;
    }
};

TEST_F(EvolveGateTest, EachMountShowsItsEntrysDisplayModelAtTheAuthoredPlacement) {
    EvolveGate& g = gate(20.0f);
    const char* models[] = {"CornetModel", "Evolve1Model", "Evolve2Model"};
    // An ASSERT, because the loop below indexes three mounts.
    ASSERT_EQ(g.mockItemParents().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        platform::Transform& mount = *g.mockItemParents()[i];
        ASSERT_EQ(mount.childCount(), 2) << "the plinth and the model";
        platform::Transform& model = mount.child(1);
        EXPECT_EQ(model.sceneObject().name(), models[i]);
        // The values are local to the mount: zero offset and unit scale mean that the model takes
        // its placement from the mount alone.
        EXPECT_EQ(model.localPosition(), glm::vec3(0.0f));
        EXPECT_EQ(model.localScale(), glm::vec3(1.0f));
    }
}

TEST_F(EvolveGateTest, ATableShorterThanTheMountsFailsAtTheFirstMissingEntryAfterFillingTheOthers) {
    auto shortTable = std::make_shared<EvolveGateSO>();
    shortTable->stackItemSOList = {evolveTable->stackItemSOList[0], evolveTable->stackItemSOList[1]};
    // Called by hand because this table is built in the test and not loaded as an asset; the
    // lookup by index depends on it.
    shortTable->onEnable();
    EvolveGate& g = placed<EvolveGate>("EvolveGate", {0.0f, 0.0f, 20.0f});
    try {
        g.initialize(shortTable);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "[EvolveGateSO::bringStackItemSOByIndex] Index:2 is not found in dictionary!");
    }
    // Child counts of 2, 2 and 1: the first two mounts got their model beside the plinth before
    // the error, and they keep it, since a failed initialize does not undo its work.
    EXPECT_EQ(g.mockItemParents()[0]->childCount(), 2);
    EXPECT_EQ(g.mockItemParents()[1]->childCount(), 2);
    EXPECT_EQ(g.mockItemParents()[2]->childCount(), 1);
}

TEST_F(EvolveGateTest, ThreeNodesEvolveOnceEachTheDisableListGoesAtTheFirstAndARepeatChangesNothing) {
    EvolveGate& g = gate(20.0f);
    auto nodes = addRow(3);
    ASSERT_TRUE(active(g, "Glass") && active(g, "Arrows"));
    platform::LogCapture logs;

    // The front node (N2) reaches the gate first: the disable list goes with it, before the others.
    drive(15.0f, 15.7f);
    // With 1.8 between nodes and the root at 15.7, N2 stands near 19.3 and N1 near 17.5, so only
    // N2 has reached the gate at 20.
    ASSERT_EQ(nodes[2]->evolveLevel(), EvolveLevel::Evolve1);
    EXPECT_EQ(nodes[1]->evolveLevel(), EvolveLevel::Initial);
    EXPECT_FALSE(active(g, "Glass"));
    EXPECT_FALSE(active(g, "Arrows"));
    drive(18.0f, 24.0f);
    for (StackNode* node : nodes) EXPECT_EQ(node->evolveLevel(), EvolveLevel::Evolve1) << node->name();
    EXPECT_EQ(gatePasses(logs),
              (std::vector<std::string>{"[StackSystem::onGateEnter] N2", "[StackSystem::onGateEnter] N1",
                                        "[StackSystem::onGateEnter] N0"}));
    EXPECT_EQ(medium(), 3);

    // The first node comes back through the gate: it is not served again.
    drive(14.0f, 24.0f);
    // A second service would have raised the node to Evolve2, so the unchanged level shows the
    // repeat was ignored, as do the log and feedback counts.
    EXPECT_EQ(nodes[0]->evolveLevel(), EvolveLevel::Evolve1);
    EXPECT_EQ(gatePasses(logs).size(), 3u);
    EXPECT_EQ(medium(), 3);
}

TEST_F(EvolveGateTest, ANodeAtTheLastLevelIsServedOnceAndKeepsItsItem) {
    gate(20.0f);
    StackNode& node = add(CollectableType::Evolve2);
    step(30);
    // Kept to compare by identity later: the same pointer means the item was not replaced by an
    // equal one.
    StackItem* item = node.stackItem();
    platform::LogCapture logs;
    drive(16.0f, 24.0f);
    drive(14.0f, 24.0f);
    EXPECT_EQ(node.evolveLevel(), EvolveLevel::Evolve2);
    EXPECT_EQ(node.stackItem(), item);
    // Two drives give one line and one feedback, so a node that has no further level still counts
    // as served.
    EXPECT_EQ(gatePasses(logs), std::vector<std::string>{"[StackSystem::onGateEnter] " + node.name()});
    EXPECT_EQ(medium(), 1);
}

}  // namespace
