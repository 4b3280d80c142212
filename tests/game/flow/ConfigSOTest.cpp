/*
 * Loads a ConfigSO from JSON and checks which character entry bringCharacter() picks for a type,
 * including a type with no entry.
 */
#include "game/flow/ConfigSO.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "tests/platform/storage/TempDir.h"

namespace {

TEST(ConfigSO, BringsTheFirstEntryOfTheChosenType) {
    storage_test::TempDir root;
    root.put("templates/First.json", R"({"name": "First"})");
    root.put("templates/Second.json", R"({"name": "Second"})");
    root.put("data/Config.json", R"({"type": "ConfigSO", "fields": {"type": "Stickman", "infos": [
        {"type": "Man", "characterTemplate": "templates/Second.json"},
        {"type": "Stickman", "characterTemplate": "templates/First.json"},
        {"type": "Stickman", "characterTemplate": "templates/Second.json"}]}})");
    platform::AssetDatabase assets(root.path());
    auto config = assets.load<ConfigSO>("data/Config.json");

    // The JSON gives no packSize, so this is the default.
    EXPECT_EQ(config->packSize, 4);
    // Without an argument the asset's own type, Stickman, is looked up. Entries 1 and 2 both match
    // and the earlier one wins, which gives First.json.
    ASSERT_NE(config->bringCharacter(), nullptr);
    EXPECT_EQ(config->bringCharacter()->characterTemplate.path, "templates/First.json");
    ASSERT_NE(config->bringCharacter(CharacterType::Man), nullptr);
    EXPECT_EQ(config->bringCharacter(CharacterType::Man)->characterTemplate.path, "templates/Second.json");
    EXPECT_EQ(config->bringCharacter(CharacterType::Hand), nullptr);
}

}  // namespace
