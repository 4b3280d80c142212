/*
 * Checks that a plain state object saves as an empty JSON object with a fixed byte form, and that
 * unloading its data asset resets it once. The counting subclass is registered under its type
 * name, which the JSON asset gives, so the asset database can create it.
 */
#include "game/data/GameStateSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/Reflect.h"
#include "platform/storage/NrbfString.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// Counts its resets, to show when the game state asks for one.
class CountingGameStateSO : public GameStateSO {
  public:
    // Static, so it can be read without the instance; it also outlives a single test, so a test
    // sets it to zero before loading.
    static inline int resets = 0;
    void reset() override { ++resets; }
};

}  // namespace

GELATOWER_REFLECT(CountingGameStateSO, GameStateSO) {}

// This file's classes, registered when the test program starts (support/TestTypes.h).
[[maybe_unused]] const bool typesRegistered = [] {
    GELATOWER_REGISTER(CountingGameStateSO);
    return true;
}();

namespace {

TEST(GameStateSO, SavesAsTheEmptyObject) {
    GameStateSO state;
    EXPECT_EQ(state.toJson(), "{}");
    EXPECT_EQ(state.className(), "GameStateSO");
    const std::vector<uint8_t> expected = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06,
                                           0x01, 0x00, 0x00, 0x00, 0x02, 0x7B, 0x7D, 0x0B};
    EXPECT_EQ(platform::NrbfString::write(state.toJson()), expected);
}

TEST(GameStateSO, ResetsWhenUnloaded) {
    storage_test::TempDir root;
    root.put("data/State.json", R"({"type": "CountingGameStateSO", "fields": {}})");
    platform::AssetDatabase assets(root.path());
    CountingGameStateSO::resets = 0;
    auto state = assets.load<GameStateSO>("data/State.json");
    // The count must stay 0 after the load and reach 1 with the unload, although the test still
    // holds `state`.
    EXPECT_EQ(CountingGameStateSO::resets, 0);
    assets.unloadDataAsset("data/State.json");
    EXPECT_EQ(CountingGameStateSO::resets, 1);
}

}  // namespace
