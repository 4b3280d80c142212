// A level's set-up of its track objects: every active machine gets the item table, every active evolve
// gate the evolve table; a table that cannot serve them stops the set-up with the table's error.

#include "game/flow/Level.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/flow/LevelGenerator.h"
#include "game/shared/LevelSO.h"
#include "game/track/EvolveGate.h"
#include "game/track/Machine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tests/game/flow/FlowContent.h"

namespace {

using flow_test::road;
using platform::AssetDatabase;
using platform::SceneObject;

// Builds a level through a LevelGenerator from assets that each test varies: load takes the
// entries of the item table and of the evolve table as JSON text. An error raised during set-up
// comes out of load as an exception, so the failing cases wrap that call in a try block.
class LevelTest : public flow_test::FlowTest {
  protected:
    LevelTest() {
        assets.put("templates/Model.json", R"({"name": "Model"})");
        // All three items share one mock template, so a mount is judged by whether it gained a
        // child, not by which item it received.
        for (const char* kind : {"Cornet", "Evolve1", "Evolve2"})
            assets.put(std::string("data/items/") + kind + ".json",
                       std::string(R"({"type": "StackItemSO", "fields": {"type": ")") + kind +
                           R"(", "gateMockTemplate": "templates/Model.json"}})");
    }
    // A level with a cream and a chocolate machine (one more, switched off) and an evolve gate of three
    // mounts, its LevelSO with the given item table entries and evolve table entries.
    Level& load(const std::string& items, const std::string& evolveEntries) {
        // The switched-off machine is of kind OnePiece, which none of the item tables in these
        // tests lists. If set-up served inactive machines too, its lookup would fail and even the
        // complete tables would raise an error.
        const std::string track = R"(, {"name": "Track", "children": [
            {"name": "Cream", "components": [{"type": "CreamMachine", "fields": {"_type": "Cream"}}]},
            {"name": "Choc", "components": [{"type": "ChocolateMachine", "fields": {"_type": "Chocolate"}}]},
            {"name": "Off", "active": false, "components": [{"type": "ProductionMachine", "fields": {"_type": "OnePiece"}}]},
            {"name": "Gate", "components": [{"type": "EvolveGate", "fields": {"_type": "Evolve",
               "_mockItemParents": ["Track/Gate/A", "Track/Gate/B", "Track/Gate/C"]}}],
             "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})";
        putLevel("Track", road("A", 0, 50), "", track);
        assets.put("data/Level.json",
                   R"({"type": "LevelSO", "fields": {"levelTemplate": "templates/Track.json",
            "evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Items.json"}})");
        assets.put("data/Items.json",
                   R"({"type": "LevelDataSO", "fields": {"itemDataList": [)" + items + "]}}");
        assets.put("data/Evolve.json",
                   R"({"type": "EvolveGateSO", "fields": {"stackItemSOList": [)" + evolveEntries + "]}}");
        return generator.loadLevel(AssetDatabase::shared().load<LevelSO>("data/Level.json"));
    }
    // Searches the scene for the level because load returns nothing when set-up throws, while the
    // partly filled level is still there to inspect.
    platform::Transform& mount(const char* name) {
        return *SceneObject::findObjectOfType<Level>()->transform().find(std::string("Track/Gate/") + name);
    }
    LevelGenerator& generator = SceneObject::create("Generator").addComponent<LevelGenerator>();
};

const char* kItems = R"({"componentType": "Cream", "stackItem": "templates/Model.json"},
                        {"componentType": "Chocolate", "stackItem": "templates/Model.json"})";
// One entry for each mount of the gate, matched by position: index 0 serves A, 1 serves B and 2
// serves C.
const char* kThree = R"("data/items/Cornet.json", "data/items/Evolve1.json", "data/items/Evolve2.json")";

TEST_F(LevelTest, ActiveMachinesGetTheItemTableAndEvolveGatesTheEvolveTable) {
    Level& level = load(kItems, kThree);
    // Stops the test when the count is wrong, since the loop below would pass without checking
    // anything on an empty list.
    ASSERT_EQ(level.machines().size(), 2u) << "the switched-off machine is not listed";
    for (const auto& machine : level.machines())
        EXPECT_EQ(machine->itemData().stackItem.path, "templates/Model.json")
            << machine->sceneObject().name();
    // The mounts start without children in the track, so a count of 1 means exactly one mock was
    // placed on each.
    for (const char* name : {"A", "B", "C"}) EXPECT_EQ(mount(name).childCount(), 1) << name;
}

TEST_F(LevelTest, AMachineKindMissingFromTheItemTableStopsTheSetUpNamingTheKindAndTheTable) {
    try {
        // Only Cream is listed, so the lookup for the active Chocolate machine is the one that
        // throws. The evolve table is complete, which leaves the item table as the sole cause.
        load(R"({"componentType": "Cream", "stackItem": "templates/Model.json"})", kThree);
        // Reached only when load returns normally; without it the test would pass if no exception
        // came.
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(
            e.what(),
            "[LevelDataSO::bringItemData] Type:Chocolate is not found in dictionary of data/Items.json!");
    }
}

TEST_F(LevelTest, AnEvolveTableShorterThanAGatesMountsStopsTheSetUpAfterFillingTheMountsBefore) {
    try {
        // Two entries for three mounts: indexes 0 and 1 are found, and index 2, wanted for C,
        // throws.
        load(kItems, R"("data/items/Cornet.json", "data/items/Evolve1.json")");
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "[EvolveGateSO::bringStackItemSOByIndex] Index:2 is not found in dictionary!");
    }
    // Mounts are filled one after another and nothing is rolled back, so A and B keep their mocks
    // after the error and C stays empty.
    EXPECT_EQ(mount("A").childCount(), 1);
    EXPECT_EQ(mount("B").childCount(), 1);
    EXPECT_EQ(mount("C").childCount(), 0);
}

}  // namespace
