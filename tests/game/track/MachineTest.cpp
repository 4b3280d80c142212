// Machines through real contacts: every passing cone is offered the machine's topping, the cone decides,
// and each offer gives the node's medium haptic; the machine's entry comes from the level's item table.

#include "game/track/Machine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/stack/CornetStackItem.h"
#include "game/track/ChocolateMachine.h"
#include "game/track/CreamMachine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/track/TrackTestSupport.h"
#include "tests/platform/storage/TempDir.h"

namespace {

class MachineTest : public track_test::TrackTest {
  protected:
    // The cast to a reference throws std::bad_cast when the item is not a cone, so asking this of
    // an evolved item is an error and not a plain false.
    bool has(StackNode* node, ItemComponentType type) {
        return dynamic_cast<CornetStackItem&>(*node->stackItem()).bringComponent(type).collected();
    }
};

TEST_F(MachineTest, ConeWithCreamTakesChocolateABareConeIsRefusedAndEachContactGivesOneMediumHaptic) {
    auto table = itemTable();
    Machine& machine = placed<ChocolateMachine>("ChocolateMachine", {0.0f, 0.0f, 20.0f});
    machine.initialize(table);
    auto nodes = addRow(2);
    // The cream goes straight onto the front cone without a machine, so nodes[1] can take
    // chocolate and nodes[0] stays bare. The haptic count of 0 below shows that this step adds
    // none to the later total.
    gelatower(nodes[1]).addComponent(ItemComponentType::Cream,
                                     table->bringItemData(ItemComponentType::Cream));
    ASSERT_TRUE(has(nodes[1], ItemComponentType::Cream));
    ASSERT_EQ(medium(), 0);

    drive(14.0f, 23.0f);

    EXPECT_TRUE(has(nodes[1], ItemComponentType::Chocolate));
    EXPECT_FALSE(has(nodes[0], ItemComponentType::Chocolate));
    EXPECT_FALSE(has(nodes[0], ItemComponentType::Cream));
    // Two cones passed and one took the topping, yet there are two haptics: the feedback belongs
    // to the offer, not to its acceptance.
    EXPECT_EQ(haptics->played, std::vector(2, Morv::HapticFeedbackType::FeedbackMedium));
    auto* chocolate = dynamic_cast<CornetStackItem&>(*nodes[1]->stackItem())
                          .bringComponent(ItemComponentType::Chocolate)
                          .componentItem();
    ASSERT_NE(chocolate, nullptr);
    EXPECT_EQ(chocolate->sceneObject().name(), "Chocolate");
}

TEST_F(MachineTest, AnEvolvedItemHearsTheOfferButTakesNothingAndOtherCollidersAreIgnored) {
    Machine& machine = placed<CreamMachine>("CreamMachine", {0.0f, 0.0f, 20.0f});
    machine.initialize(itemTable());
    add(CollectableType::Evolve1);
    step(30);
    // A collider without a MachineDelegate above it (a prop on the default layer) touches first.
    auto& prop = platform::SceneObject::create("Prop");
    // Kinematic, so the prop stays where it is put and does not fall away from the machine.
    prop.addComponent<platform::Rigidbody>().isKinematic = true;
    prop.addComponent<platform::BoxCollider>();
    prop.transform().setPosition({0.0f, 1.0f, 20.0f});
    step(2);
    EXPECT_TRUE(haptics->played.empty());

    StackItem& item = *row()[0]->stackItem();
    // Counts every transform under the item; a topping hung anywhere below it would raise the
    // number.
    const size_t parts = item.sceneObject().getComponentsInChildren<platform::Transform>().size();
    drive(16.0f, 23.0f);
    EXPECT_EQ(medium(), 1) << "the offer reached the node";
    EXPECT_EQ(row()[0]->stackItem(), &item);
    EXPECT_EQ(item.sceneObject().getComponentsInChildren<platform::Transform>().size(), parts)
        << "no topping on an evolved item";
}

TEST_F(MachineTest, TheLaterEntryOfAKindIsTheMachinesEntry) {
    auto table = itemTable();
    // A copy and not a reference: changing its kind leaves the OnePiece entry alone, and push_back
    // cannot invalidate it when the list grows.
    ItemData second = table->bringItemData(ItemComponentType::OnePiece);
    second.componentType = ItemComponentType::Chocolate;
    table->itemDataList.push_back(second);
    // The lookup was built before the new entry was added, so it is built again before the machine
    // asks for Chocolate.
    table->buildCache();
    Machine& machine = placed<ChocolateMachine>("ChocolateMachine", {0.0f, 0.0f, 20.0f});
    machine.initialize(table);
    // Cherry is the template of the copied OnePiece entry, so finding it under Chocolate proves
    // the added entry won over the original one.
    EXPECT_EQ(machine.itemData().stackItem.path, "templates/stack/toppings/Cherry.json");
}

TEST_F(MachineTest, AKindMissingFromTheTableFailsNamingTheKindAndTheTablesFile) {
    storage_test::TempDir folder;
    // The table does hold an entry, for Cream, so the failure comes from the missing kind and not
    // from an empty list.
    folder.put("data/Items.json", R"({"type": "LevelDataSO", "fields": {"itemDataList": [
        {"componentType": "Cream", "stackItem": null}]}})");
    platform::AssetDatabase database(folder.path());
    auto table = database.load<LevelDataSO>("data/Items.json");
    Machine& machine = placed<ChocolateMachine>("ChocolateMachine", {0.0f, 0.0f, 20.0f});
    try {
        machine.initialize(table);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The path in the message is relative to the database root, so the temporary folder's own
        // name does not enter the comparison.
        EXPECT_STREQ(
            e.what(),
            "[LevelDataSO::bringItemData] Type:Chocolate is not found in dictionary of data/Items.json!");
    }
}

}  // namespace
