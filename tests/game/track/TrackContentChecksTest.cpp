// The validator names a level whose machines or evolve gates its tables cannot serve, before a player
// reaches its set-up.

#include <gtest/gtest.h>

#include "platform/validation/ContentValidator.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// The tables the levels below draw on, with the gaps the test needs. Cone and Cup carry a display
// model in gateMockTemplate and Bare carries none. Evolve2 lists two items; Evolve3 lists three,
// with Bare last at index 2. Items.json has entries for Cream and Particle, both with a stackItem
// but without an item, and has no entry for Chocolate.
void putTables(storage_test::TempDir& folder) {
    folder.put("templates/Model.json", R"({"name": "Model"})");
    folder.put(
        "data/items/Cone.json",
        R"({"type": "StackItemSO", "fields": {"type": "Cornet", "gateMockTemplate": "templates/Model.json"}})");
    folder.put(
        "data/items/Cup.json",
        R"({"type": "StackItemSO", "fields": {"type": "Evolve1", "gateMockTemplate": "templates/Model.json"}})");
    folder.put("data/items/Bare.json", R"({"type": "StackItemSO", "fields": {"type": "Evolve2"}})");
    folder.put("data/Evolve2.json", R"({"type": "EvolveGateSO", "fields": {"stackItemSOList":
        ["data/items/Cone.json", "data/items/Cup.json"]}})");
    folder.put("data/Evolve3.json", R"({"type": "EvolveGateSO", "fields": {"stackItemSOList":
        ["data/items/Cone.json", "data/items/Cup.json", "data/items/Bare.json"]}})");
    folder.put("data/Items.json", R"({"type": "LevelDataSO", "fields": {"itemDataList": [
        {"componentType": "Cream", "stackItem": "templates/Model.json"},
        {"componentType": "Particle", "stackItem": "templates/Model.json"}]}})");
}

// A level template with the given track objects below "Track", ending at a bare score platform.
void putLevel(storage_test::TempDir& folder, const std::string& name, const std::string& track) {
    // The name is both the file name and the root object's name, so object paths in the messages
    // start with it, as in Machines/Track/Choc. The track text goes into the JSON array as it is,
    // so a caller with several objects must join them with commas itself.
    folder.put("templates/" + name + ".json", R"({"name": ")" + name +
                                                  R"(", "components": [{"type": "Level"}],
        "children": [{"name": "End", "components": [{"type": "Head"},
          {"type": "ScorePlatform", "fields": {"_targetPosition": "End", "_head": "End"}}]},
          {"name": "Track", "children": [)" + track +
                                                  "]}]}");
}
// Items.json is the same for all levels, so two levels can differ only in their template and their
// evolve table. Both are passed as bare names; folder and extension are added here.
void putLevelSO(storage_test::TempDir& folder, const std::string& name, const std::string& level,
                const std::string& evolve) {
    folder.put(
        "data/levels/" + name + ".json",
        R"({"type": "LevelSO", "fields": {"starThresholds": [0.5, 0.8], "levelTemplate": "templates/)" +
            level + R"(.json", "evolveGateSO": "data/)" + evolve +
            R"(.json", "levelDataSO": "data/Items.json"}})");
}

const char* kCream =
    R"({"name": "Cream", "components": [{"type": "CreamMachine", "fields": {"_type": "Cream"}}]})";
// Inactive in the template, yet the message expected for level B names it: the check must also
// cover machines that are switched off.
const char* kChocolate =
    R"({"name": "Choc", "active": false, "components": [{"type": "ChocolateMachine", "fields": {"_type": "Chocolate"}}]})";
// Its kind does have a table entry, but a particle machine needs that entry's item as well as its
// stackItem, which is what level C lacks.
const char* kSprinkler =
    R"({"name": "Sprinkler", "components": [{"type": "ParticleMachine", "fields": {"_type": "Particle"}}]})";
// Three mounts, to be held against the length of the evolve table: Evolve2 is one short, while
// Evolve3 is long enough.
const char* kGate = R"({"name": "Gate", "components": [{"type": "EvolveGate", "fields": {"_type": "Evolve",
    "_mockItemParents": ["Track/Gate/A", "Track/Gate/B", "Track/Gate/C"]}}],
    "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})";

TEST(TrackContentChecks, TheValidatorNamesMissingMachineKindsAndShortEvolveTables) {
    storage_test::TempDir folder;
    putTables(folder);
    putLevel(folder, "Sound", std::string(kCream));
    putLevel(folder, "Machines", std::string(kCream) + "," + kChocolate);
    putLevel(folder, "Sprinkles", kSprinkler);
    putLevel(folder, "Gates", std::string(kCream) + "," + kGate);
    // The case without a fault: Items.json serves its cream machine and it has no gate, so the
    // two-entry table is enough and no message is expected.
    putLevelSO(folder, "A", "Sound", "Evolve2");
    putLevelSO(folder, "B", "Machines", "Evolve2");
    putLevelSO(folder, "C", "Sprinkles", "Evolve3");
    putLevelSO(folder, "D", "Gates", "Evolve2");
    putLevelSO(folder, "E", "Gates", "Evolve3");
    // The whole list is compared, so an extra message or another order fails too. Level C uses
    // Evolve3 with its bare entry but has no gate, and is expected to be reported for its machine
    // alone.
    EXPECT_EQ(
        platform::validateContent(folder.path()),
        (std::vector<std::string>{
            "data/levels/B.json: /fields/levelDataSO: an item for every machine of templates/Machines.json "
            "(data/Items.json has no Chocolate, for object Machines/Track/Choc)",
            "data/levels/C.json: /fields/levelDataSO: an item for every machine of templates/Sprinkles.json "
            "(the Particle entry of data/Items.json has no item, for object Sprinkles/Track/Sprinkler)",
            "data/levels/D.json: /fields/evolveGateSO: a display model for every evolve gate mount of "
            "templates/Gates.json (data/Evolve2.json has 2 entries, for object Gates/Track/Gate with 3 "
            "mounts)",
            "data/levels/E.json: /fields/evolveGateSO: a display model for every evolve gate mount of "
            "templates/Gates.json (entry 2 of data/Evolve3.json has no gateMockTemplate, for object "
            "Gates/Track/Gate)",
        }));
}

}  // namespace
