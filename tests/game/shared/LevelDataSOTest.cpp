/*
 * Checks the table that gives each item kind its template and colour, once loaded from JSON files
 * in a temporary folder and once built in memory. Loading leaves the table ready for look-ups,
 * while the table built by hand needs buildCache after its list is filled.
 */
#include "game/shared/LevelDataSO.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/assets/AssetDatabase.h"
#include "tests/platform/storage/TempDir.h"

namespace {

TEST(LevelDataSO, LoadingKeysTheListByKindAndTheLaterEntryWins) {
    storage_test::TempDir root;
    root.put("templates/A.json", R"({"name": "A"})");
    root.put("templates/B.json", R"({"name": "B"})");
    root.put("data/Items.json", R"({"type": "LevelDataSO", "fields": {"itemDataList": [
        {"componentType": "Cream", "stackItem": "templates/A.json", "color": [1, 0, 0, 1]},
        {"componentType": "Chocolate", "stackItem": "templates/A.json"},
        {"componentType": "Cream", "stackItem": "templates/B.json", "color": [0, 1, 0, 1]}]}})");
    platform::AssetDatabase assets(root.path());
    auto table = assets.load<LevelDataSO>("data/Items.json");

    // Cream is listed first with A and red, then with B and green; B and green must come back
    // together, from one entry.
    const ItemData& cream = table->bringItemData(ItemComponentType::Cream);
    EXPECT_EQ(cream.stackItem.path, "templates/B.json");
    EXPECT_TRUE(cream.stackItem);
    EXPECT_EQ(cream.color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(table->bringItemData(ItemComponentType::Chocolate).stackItem.path, "templates/A.json");
}

TEST(LevelDataSO, AKindWithoutAnEntryThrowsWithTheKindNamed) {
    LevelDataSO table;
    table.itemDataList.push_back(ItemData{ItemComponentType::Cream, {}, {}, {}});
    table.buildCache();
    EXPECT_NO_THROW(table.bringItemData(ItemComponentType::Cream));
    try {
        table.bringItemData(ItemComponentType::OnePiece);
        // FAIL returns from the test instead of throwing, so the handler below sees only the
        // look-up's own exception.
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "[LevelDataSO::bringItemData] Type:OnePiece is not found in dictionary!");
    }
}

}  // namespace
