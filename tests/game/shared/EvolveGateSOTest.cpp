// The evolve table: look-ups by type and by index, their error messages, and the authored table.

#include "game/shared/EvolveGateSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"

namespace {

// Only the type is filled in, so the look-up tests can compare entries by pointer without loading
// a template.
std::shared_ptr<StackItemSO> entry(CollectableType type) {
    auto item = std::make_shared<StackItemSO>();
    item->type = type;
    return item;
}

// Fills the list before calling onEnable by hand, since creating the gate with make_unique never
// runs it on a filled list.
std::unique_ptr<EvolveGateSO> table(std::vector<std::shared_ptr<StackItemSO>> entries) {
    auto gate = std::make_unique<EvolveGateSO>();
    gate->stackItemSOList = std::move(entries);
    gate->onEnable();
    return gate;
}

// Catches only std::out_of_range, so an exception of another type escapes and fails the test. A
// call that returns gives "no error", which equals none of the expected messages.
std::string messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "no error";
}

// The level comes from the place in the list: Cornet at 0 is Initial and Evolve2 at 2 is Evolve2.
TEST(EvolveGateSO, TypeGivesItsEntryAndThePositionAsTheLevel) {
    auto cone = entry(CollectableType::Cornet), sundae = entry(CollectableType::Evolve1),
         cake = entry(CollectableType::Evolve2);
    auto gate = table({cone, sundae, cake});

    auto [first, initial] = gate->bringStackItemSO(CollectableType::Cornet);
    EXPECT_EQ(first, cone);
    EXPECT_EQ(initial, EvolveLevel::Initial);
    auto [second, evolved] = gate->bringStackItemSO(CollectableType::Evolve2);
    EXPECT_EQ(second, cake);
    EXPECT_EQ(evolved, EvolveLevel::Evolve2);
    EXPECT_EQ(gate->bringInitialStackItemSO(), cone);
    EXPECT_EQ(gate->bringStackItemSOByIndex(1), sundae);
}

// The level follows the position, not the type: the winning Evolve1 entry sits at 2, so its level
// is Evolve2.
TEST(EvolveGateSO, LaterEntryOfTheSameTypeWinsAndGivesItsOwnPosition) {
    auto early = entry(CollectableType::Evolve1), late = entry(CollectableType::Evolve1);
    auto gate = table({entry(CollectableType::Cornet), early, late});

    auto [found, level] = gate->bringStackItemSO(CollectableType::Evolve1);
    EXPECT_EQ(found, late);
    EXPECT_EQ(level, EvolveLevel::Evolve2);
}

// The same pointer stands at 1 and 2 and the level is 1. The test above has two distinct entries
// of one type, so there the later one's own position counts.
TEST(EvolveGateSO, SameEntryListedTwiceTakesItsFirstPosition) {
    auto cone = entry(CollectableType::Cornet), sundae = entry(CollectableType::Evolve1);
    auto gate = table({cone, sundae, sundae});
    EXPECT_EQ(gate->bringStackItemSO(CollectableType::Evolve1).second, EvolveLevel::Evolve1);
}

TEST(EvolveGateSO, MissingTypeNamesItInTheMessage) {
    // The null entry must neither break onEnable nor the look-up that follows.
    auto gate = table({entry(CollectableType::Cornet), nullptr});
    EXPECT_EQ(messageOf([&] { gate->bringStackItemSO(CollectableType::Evolve2); }),
              "[EvolveGateSO::bringStackItemSO] Type:Evolve2 is not found in dictionary!");
    EXPECT_EQ(messageOf([&] { gate->bringStackItemSO(CollectableType::None); }),
              "[EvolveGateSO::bringStackItemSO] Type:None is not found in dictionary!");
}

TEST(EvolveGateSO, IndexOutsideTheListNamesItInTheMessage) {
    auto gate = table({entry(CollectableType::Cornet), entry(CollectableType::Evolve1)});
    // With two entries, 2 is the first index past the end; -1 must be refused too and keep its
    // sign in the message.
    for (int index : {2, 3, -1})
        EXPECT_EQ(messageOf([&] { gate->bringStackItemSOByIndex(index); }),
                  "[EvolveGateSO::bringStackItemSOByIndex] Index:" + std::to_string(index) +
                      " is not found in dictionary!");
    auto empty = table({});
    // The initial item is fetched as index 0, hence the by-index message.
    EXPECT_EQ(messageOf([&] { empty->bringInitialStackItemSO(); }),
              "[EvolveGateSO::bringStackItemSOByIndex] Index:0 is not found in dictionary!");
}

TEST(EvolveGateSO, AuthoredTableIsTheConeThenTwoEvolvedDesserts) {
    platform::AssetDatabase assets(GELATOWER_SOURCE_DIR "/assets");
    auto gate = assets.load<EvolveGateSO>("data/track/EvolveGateSO.json");
    ASSERT_EQ(gate->stackItemSOList.size(), 3u);
    const CollectableType order[] = {CollectableType::Cornet, CollectableType::Evolve1,
                                     CollectableType::Evolve2};
    // The loop index is both the list position and the expected level, so reordering the authored
    // entries fails here.
    for (int i = 0; i < 3; ++i) {
        auto [item, level] = gate->bringStackItemSO(order[i]);
        EXPECT_EQ(static_cast<int>(level), i);
        EXPECT_TRUE(item->itemTemplate) << i;
        EXPECT_TRUE(item->gateMockTemplate) << i;
    }
}

}  // namespace
