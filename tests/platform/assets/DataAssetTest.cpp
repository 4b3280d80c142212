/*
 * Checks data assets first in memory, then as files. The in-memory tests build records directly
 * and go through toJson, applyJson, getField and setField, comparing exact text and exact error
 * messages, so field order and wording are part of what they fix. The DataAssetFiles tests write
 * JSON into a folder, open an AssetDatabase on it and follow loading, sharing and unloading.
 * PriceTable::events is static and shared by those tests, so it has to be empty before each one
 * starts.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/json/ContentError.h"

using namespace platform;
using namespace content_test;

namespace {

// Sets every field that ProgressRecord saves. Level 1 and sound on differ from a new record's 0
// and false, which lets a test tell a reset record from a fresh one. Taking the base type lets a
// TunedRecord be passed too, with its own fields left alone.
void resetLikeASaveRecord(ProgressRecord& r) {
    r.level = 1;
    r.version = 0;
    r.firstLaunchTime = 0;
    r.initialPlayTime = 0;
    r.disableAds = false;
    r.disableHaptic = false;
    r.sound = true;
}

TEST(DataAssetJson, ResetRecordGivesTheExactText) {
    ProgressRecord record;
    resetLikeASaveRecord(record);
    const std::string expected =
        R"({"level":1,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,)"
        R"("disableHaptic":false,"sound":true})";
    EXPECT_EQ(record.toJson(), expected);
    // The length is stated apart from the text, so an edit that makes the expected string longer
    // or shorter must change this number as well.
    EXPECT_EQ(record.toJson().size(), 117u);
    // Zero and false are written out, not skipped: a new record gives the same seven members as a
    // reset one.
    EXPECT_EQ(ProgressRecord().toJson(),
              R"({"level":0,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,)"
              R"("disableHaptic":false,"sound":false})");
}

// The saved order is the inherited fields, then speed, flavor, tint and _secret. The private _note
// does not appear because it is not a saved field.
TEST(DataAssetJson, BaseFieldsFirstPersistedPrivateIncludedOthersNot) {
    TunedRecord record;
    record.level = 12;
    // Too large for 32 bits, so the text shows that the value is kept at full width.
    record.firstLaunchTime = 1703333333333;
    // Widened to double, 0.1f would print as 0.10000000149011612. The expected 0.1 requires the
    // shortest digits that still give back the float.
    record.speed = 0.1f;
    record.flavor = Flavor::Cherry;
    record.tint = {1.0f, 0.5f, 0.25f, 1.0f};
    EXPECT_EQ(
        record.toJson(),
        R"({"level":12,"version":0,"firstLaunchTime":1703333333333,"initialPlayTime":0,"disableAds":false,)"
        R"("disableHaptic":false,"sound":false,"speed":0.1,"flavor":"Cherry","tint":[1.0,0.5,0.25,1.0],)"
        R"("_secret":7})");
}

// Applying text merges into the record instead of resetting it, so the starting values must differ
// from what the text sets.
TEST(DataAssetJson, ApplyingPartialTextChangesOnlyNamedFields) {
    TunedRecord record;
    resetLikeASaveRecord(record);
    record.applyJson(R"({"level":5,"sound":false})");
    EXPECT_EQ(record.level, 5);
    EXPECT_FALSE(record.sound);
    // Neither field is named in the text, so both keep the values a new TunedRecord starts with,
    // 1.5 and 7.
    EXPECT_EQ(record.speed, 1.5f);
    EXPECT_EQ(record.secret(), 7);

    // Members naming no saved field are ignored: unknown ones, and the private field that is not saved.
    record.applyJson(
        R"({"unknown":[1,2],"_note":"changed","_secret":9,"flavor":"Chocolate","extra":{"a":1}})");
    EXPECT_EQ(record.level, 5);
    EXPECT_EQ(record.note(), "authored");
    EXPECT_EQ(record.secret(), 9);
    EXPECT_EQ(record.flavor, Flavor::Chocolate);

    // Round trip: a new record given this text must produce it again, which covers the private 9
    // and the enum name as well as the plain fields.
    const std::string text = record.toJson();
    TunedRecord copy;
    copy.applyJson(text);
    EXPECT_EQ(copy.toJson(), text);
}

// Where a case starts with a valid level of 3, the fault comes later in the text. Comparing the
// whole record before and after shows that the valid member was not applied on the way to the
// fault.
TEST(DataAssetJson, BadTextIsOneErrorAndChangesNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // 4294967296 is 2^32; cut to 32 bits it would be 0, which is also the field's starting value,
    // so the error alone reveals the overflow.
    const Case cases[] = {
        {R"({"level":3,"sound":"yes"})", "JSON text of TunedRecord: /sound: true or false"},
        {R"({"level":3,"version":1.5})", "JSON text of TunedRecord: /version: an integer (int32)"},
        {R"({"level":3,"version":4294967296})", "JSON text of TunedRecord: /version: an integer (int32)"},
        {R"({"level":3,"flavor":"Mint"})",
         "JSON text of TunedRecord: /flavor: one of Vanilla, Chocolate, Cherry (or its number)"},
        {R"({"level":3,"tint":[1,2]})",
         "JSON text of TunedRecord: /tint: an array of 4 numbers (red, green, blue, alpha)"},
        {R"([1,2])", "JSON text of TunedRecord: (document): a JSON object"},
        {R"({"level":3,)",
         "JSON text of TunedRecord: (document): well-formed JSON ([json.exception.parse_error.101]"},
        // A number too large for any field type is a fault of the text, not a crash.
        {R"({"level":1e999})",
         "JSON text of TunedRecord: (document): well-formed JSON ([json.exception.out_of_range.406]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TunedRecord record;
        const std::string before = record.toJson();
        try {
            record.applyJson(c.text);
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            // Compares just as many characters as the case gives, because the JSON library's own
            // message continues with details the table leaves out.
            EXPECT_EQ(std::string(e.what()).substr(0, std::string_view(c.message).size()), c.message);
        }
        EXPECT_EQ(record.toJson(), before);
    }
}

TEST(DataAssetFields, ReadAndWriteByName) {
    TunedRecord record;
    record.setField("level", int32_t{4});
    record.setField("firstLaunchTime", int64_t{99});
    // A double is accepted for a float field. 2.5 is exact in both types, so the comparison below
    // needs no tolerance.
    record.setField("speed", 2.5);
    record.setField("flavor", std::string("Cherry"));
    record.setField("_secret", int32_t{11});
    EXPECT_EQ(std::get<int32_t>(record.getField("level")), 4);
    EXPECT_EQ(std::get<int64_t>(record.getField("firstLaunchTime")), 99);
    EXPECT_EQ(std::get<float>(record.getField("speed")), 2.5f);
    EXPECT_EQ(std::get<std::string>(record.getField("flavor")), "Cherry");
    EXPECT_EQ(std::get<bool>(record.getField("sound")), false);
    EXPECT_EQ(record.secret(), 11);
    record.setField("flavor", int32_t{1});
    EXPECT_EQ(record.flavor, Flavor::Chocolate);
    // No enumerator has the number 7. The value is kept, but it reads back as int64 instead of a
    // name, and the JSON holds the bare number.
    record.setField("flavor", int32_t{7});
    EXPECT_EQ(std::get<int64_t>(record.getField("flavor")), 7);
    EXPECT_EQ(record.toJson().find(R"("flavor":7)") != std::string::npos, true);
}

TEST(DataAssetFields, UnknownNameOrWrongKindIsAProgrammingError) {
    TunedRecord record;
    // Turns the thrown logic_error into text so that each check fits in one comparison. A call
    // that does not throw gives "no error", which matches none of the expected messages; another
    // kind of exception escapes and fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { record.getField("levels"); }),
              "[DataAsset::getField] TunedRecord has no field 'levels'");
    // The member exists in the class, but access by name covers saved fields only, so it is
    // reported like an unknown name.
    EXPECT_EQ(message([&] { record.getField("_note"); }),
              "[DataAsset::getField] TunedRecord has no field '_note'");
    EXPECT_EQ(message([&] { record.setField("nope", true); }),
              "[DataAsset::setField] TunedRecord has no field 'nope'");
    EXPECT_EQ(message([&] { record.setField("level", std::string("3")); }),
              "[DataAsset::setField] TunedRecord.level takes an integer, not string");
    // An int64 is not refused for its type alone: the message speaks of range, and 2^40 does not
    // fit into int32.
    EXPECT_EQ(message([&] { record.setField("level", int64_t{1} << 40); }),
              "[DataAsset::setField] TunedRecord.level takes int32 in range, not int64");
    EXPECT_EQ(message([&] { record.setField("sound", int32_t{1}); }),
              "[DataAsset::setField] TunedRecord.sound takes bool, not int32");
    // Three refused writes to level and sound, and level still has its starting value.
    EXPECT_EQ(record.level, 0);
}

class DataAssetFiles : public ::testing::Test {
  protected:
    // The log outlives a single test, so entries of an earlier one would break the exact
    // comparisons.
    void SetUp() override { PriceTable::events.clear(); }
    AssetsFolder folder;
};

TEST_F(DataAssetFiles, OneSharedInstancePerPathWithTablesTurnedIntoMaps) {
    folder.put("data/Progress.json", R"({"type":"ProgressRecord","fields":{"level":3}})");
    folder.put("data/Shop/Prices.json", R"({"type":"PriceTable","fields":{"record":"data/Progress.json",
        "prices":[{"flavor":"Cherry","price":5},{"flavor":"Vanilla","price":1},{"flavor":"Cherry","price":8}]}})");
    {
        // The database lives in an inner block because its destruction disables the table still
        // loaded, and the last expected event comes from that.
        AssetDatabase assets(folder.path());
        auto table = assets.load<PriceTable>("data/Shop/Prices.json");
        EXPECT_EQ(assets.loadDataAsset("data/Shop/Prices.json"), table);
        // Two requests for the path gave one instance, and it was enabled once.
        EXPECT_EQ(table->enabledCount, 1);
        EXPECT_EQ(table->assetPath(), "data/Shop/Prices.json");
        // A later row with the same key replaces the earlier one.
        const std::vector<std::pair<Flavor, int32_t>> expected{{Flavor::Vanilla, 1}, {Flavor::Cherry, 8}};
        // The rows come out in enum order, not file order: Vanilla 1 first, then Cherry, whose 5
        // was replaced by 8.
        EXPECT_EQ(table->byFlavor, expected);
        EXPECT_EQ(table->record, assets.load<ProgressRecord>("data/Progress.json"));
        EXPECT_EQ(table->record->level, 3);
        // Saving writes the rows as they were read, both Cherry ones included, and the reference
        // as a path. The map is derived and does not appear.
        EXPECT_EQ(table->toJson(),
                  R"({"prices":[{"flavor":"Cherry","price":5},{"flavor":"Vanilla","price":1},)"
                  R"({"flavor":"Cherry","price":8}],"record":"data/Progress.json"})");

        assets.unloadDataAsset("data/Shop/Prices.json");
        EXPECT_FALSE(assets.isLoaded("data/Shop/Prices.json"));
        EXPECT_NE(assets.load<PriceTable>("data/Shop/Prices.json"), table);
    }
    EXPECT_EQ(PriceTable::events, (std::vector<std::string>{
                                      "onEnable data/Shop/Prices.json", "onDisable data/Shop/Prices.json",
                                      "onEnable data/Shop/Prices.json", "onDisable data/Shop/Prices.json"}));
}

TEST_F(DataAssetFiles, EachBadFileGivesOneClearErrorAndLoadsNothing) {
    struct Case {
        const char* text;  // nullptr: no file
        const char* message;
    };
    // A message names the file, the place inside it as a JSON pointer and what was expected there.
    // The cut-off text is 31 characters long, so its parse error is at column 32, just past the
    // end.
    const Case cases[] = {
        {nullptr, "data/Bad.json: (document): an existing, readable file"},
        {R"({"type":"PriceTable","fields":{)",
         "data/Bad.json: (document): well-formed JSON ([json.exception.parse_error.101] parse error at line "
         "1, column 32"},
        {R"({"type":"Nothing"})",
         "data/Bad.json: /type: a registered, concrete data asset type (not 'Nothing')"},
        {R"({"type":"Mover"})", "data/Bad.json: /type: a registered, concrete data asset type (not 'Mover')"},
        {R"({"type":"PriceTable","fields":{"cost":1}})",
         "data/Bad.json: /fields/cost: a field of PriceTable"},
        {R"({"type":"PriceTable","fields":{"prices":[{"flavor":"Cherry","price":"5"}]}})",
         "data/Bad.json: /fields/prices/0/price: an integer (int32)"},
        {R"({"type":"PriceTable","fields":{"prices":[{"flavour":"Cherry"}]}})",
         "data/Bad.json: /fields/prices/0/flavour: a field of content_test::FlavorPrice (flavor, price)"},
        {R"({"type":"PriceTable","fields":{"record":"data/Missing.json"}})",
         "data/Bad.json: /fields/record: the path of an existing asset file (no file 'data/Missing.json')"},
        {R"({"type":"PriceTable","fields":{"record":"../outside.json"}})",
         "data/Bad.json: /fields/record: a relative \".json\" asset path inside the assets folder (not "
         "'../outside.json')"},
        {R"({"type":"PriceTable","colour":1})", "data/Bad.json: /colour: only the members type and fields"},
        // The record it refers to loads first and is unloaded again.
        {R"({"type":"PriceTable","fields":{"record":"data/Good.json","cost":1}})",
         "data/Bad.json: /fields/cost: a field of PriceTable"},
    };
    folder.put("data/Good.json", R"({"type":"ProgressRecord"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts without the file, so a case with no text cannot pick up an earlier
        // one's. Removing a file that does not exist is no error.
        std::filesystem::remove(folder.path() + "/data/Bad.json");
        if (c.text) folder.put("data/Bad.json", c.text);
        // A new database for each case, so nothing loaded by an earlier case can hide a fault or
        // appear in the list below.
        AssetDatabase assets(folder.path());
        try {
            assets.loadDataAsset("data/Bad.json");
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string_view(c.message).size()), c.message);
        }
        EXPECT_TRUE(assets.loadedDataAssets().empty());
    }
    // No PriceTable was enabled in any case, not even the one whose record had already loaded.
    EXPECT_TRUE(PriceTable::events.empty());
}

}  // namespace
