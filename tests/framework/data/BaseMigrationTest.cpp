// Migration steps and the migration manager on their own: conversions, the base step's error, and runs
// with and without a holder.

#include "framework/data/BaseMigration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/data/DBMigrationManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"
#include "tests/platform/storage/TempDir.h"
#include "tests/support/EngineTest.h"

namespace {

// V110 and V120 each append a different mark, so the migrated text spells out which steps ran and
// in what order: "x" through V110 and then V120 becomes "x!?".
class V110 : public Morv::BaseMigration {
  public:
    std::string migration(const std::string& json, const std::string&) override { return json + "!"; }
};
class V120 : public Morv::BaseMigration {
  public:
    std::string migration(const std::string& json, const std::string&) override { return json + "?"; }
};
// Forgets to override migration.
class V130 : public Morv::BaseMigration {};

}  // namespace

GELATOWER_REFLECT(V110, Morv::BaseMigration) {}
GELATOWER_REFLECT(V120, Morv::BaseMigration) {}
GELATOWER_REFLECT(V130, Morv::BaseMigration) {}

// This file's classes, registered when the test program starts (support/TestTypes.h).
[[maybe_unused]] const bool typesRegistered = [] {
    // The lambda runs during static initialisation, before main. The scenes built by manager()
    // name the steps by these type names, so a step has to be registered before a holder that
    // carries it is instantiated.
    GELATOWER_REGISTER(V110);
    GELATOWER_REGISTER(V120);
    GELATOWER_REGISTER(V130);
    return true;
}();

namespace {

using platform::FieldValue;
using platform::Json;

TEST(BaseMigration, ToDoubleConvertsNumbersTextAndNothing) {
    // An empty value and a JSON null both count as 0, text may carry outer spaces or a plus sign,
    // and a JSON string is converted like plain text. 1 << 40 lies beyond 32 bits, so a conversion
    // that passes through int32_t would show here.
    struct Case {
        FieldValue value;
        double expected;
    } cases[] = {
        {FieldValue{}, 0.0},
        {FieldValue{int32_t{-7}}, -7.0},
        {FieldValue{int64_t{1} << 40}, 1099511627776.0},
        {FieldValue{2.5f}, 2.5},
        {FieldValue{0.125}, 0.125},
        {FieldValue{std::string(" 42.5 ")}, 42.5},
        {FieldValue{std::string("+3")}, 3.0},
        {FieldValue{Json(nullptr)}, 0.0},
        {FieldValue{Json(12)}, 12.0},
        {FieldValue{Json("1e3")}, 1000.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Morv::BaseMigration::ToDouble(c.value), c.expected);

    // Empty text is refused although an empty value gives 0, and a bool is not taken for 0 or 1.
    for (const FieldValue& bad : {FieldValue{std::string("abc")}, FieldValue{std::string("")},
                                  FieldValue{true}, FieldValue{Json::array()}})
        EXPECT_THROW(Morv::BaseMigration::ToDouble(bad), std::invalid_argument);
}

// Builds the manager from scene JSON, so that its holder template arrives through the field
// _versionTemplate as it would from authored content.
class MigrationRun : public testing_support::EngineTest {
  protected:
    // Declared before the database, so it is destroyed after it: the folder outlives the object
    // that reads from it.
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;

    // A manager whose holder carries `steps` (a JSON array of components), or none when `steps` is empty.
    Morv::DBMigrationManager& manager(const std::string& steps) {
        // With no fields given, _versionTemplate stays unset and the manager has no holder.
        std::string fields = "{}";
        if (!steps.empty()) {
            content.put("templates/Holder.json", R"({"name": "Versions", "components": )" + steps + "}");
            fields = R"({"_versionTemplate": "templates/Holder.json"})";
        }
        content.put("scenes/M.json",
                    R"({"objects": [{"name": "Migrations", "components": [{"type": "Morv.DBMigrationManager",
                        "fields": )" +
                        fields + "}]}]}");
        // The scene and template files are written first, since parsing and instantiating read
        // them. A second call in one test would replace this database.
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        auto scene = assets->parseScene("scenes/M.json");
        // The scene file has a single root object, so index 0 is the one that carries the manager.
        platform::SceneObject& object =
            *platform::Instantiator::instantiateScene(*scene, engine.activeScene(), *assets).at(0);
        return *object.getComponent<Morv::DBMigrationManager>();
    }
};

TEST_F(MigrationRun, WithoutAHolderFilesPassThroughUnchanged) {
    Morv::DBMigrationManager& m = manager("");
    // Capture starts after manager() has built the scene, because the test compares the complete
    // list of lines and building may log some of its own.
    platform::LogCapture log;
    m.initialize(1);
    EXPECT_TRUE(m.versionMigrationList().empty());
    EXPECT_FALSE(m.runtimeGeneratedVersionTemplate());
    // With an empty step list the input comes back as it was, though migrate still logs it.
    EXPECT_EQ(m.migrate("{\"a\":1}", "DataSO"), "{\"a\":1}");
    m.release();
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"[DBMigrationManager::migrate] Original Data: '{\"a\":1}'",
                                        "[DBMigrationManager::release] Released."}));
}

TEST_F(MigrationRun, EachRunStartsFreshAndReleaseDestroysTheHolder) {
    // The steps are authored in descending order, so finding V110 first below shows that the list
    // is sorted by version and not by component order.
    Morv::DBMigrationManager& m = manager(R"([{"type": "V120"}, {"type": "V110"}])");
    // 110 and 120 both lie above 100, so both steps are picked.
    m.initialize(100);
    ASSERT_EQ(m.versionMigrationList().size(), 2u);
    EXPECT_EQ(m.versionMigrationList()[0]->versionName(), "V110");
    // toString gives the name of the holder object, not that of the step's class.
    EXPECT_EQ(m.versionMigrationList()[0]->toString(), "Versions");
    EXPECT_EQ(m.versionMigrationList()[1]->compareTo(*m.versionMigrationList()[0]), 1);
    EXPECT_EQ(m.migrate("x", "DataSO"), "x!?");
    // The Ref is taken before release, because afterwards the manager no longer leads to the
    // holder; alive() then tells that the object was destroyed.
    platform::Ref<platform::SceneObject> holder = m.runtimeGeneratedVersionTemplate();
    m.release();
    EXPECT_FALSE(holder.alive());
    EXPECT_TRUE(m.versionMigrationList().empty());

    m.initialize(115);  // 115 picks only V120
    // One step, not three: the list is built anew and nothing is left over from the first run.
    ASSERT_EQ(m.versionMigrationList().size(), 1u);
    EXPECT_EQ(m.migrate("x", "DataSO"), "x?");
    m.release();
}

TEST_F(MigrationRun, AStepThatDoesNotOverrideFailsEveryFile) {
    Morv::DBMigrationManager& m = manager(R"([{"type": "V130"}])");
    m.initialize(100);
    // The error comes from the base class but names the concrete step, which is how a maintainer
    // finds the class that lacks its override.
    try {
        m.migrate("{}", "DataSO");
        // Reached when migrate returns normally, which would mean that the unfinished step went
        // unnoticed.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "[BaseMigration::migration] Not implemented: step 'V130' must override migration");
    }
    // The manager can still be released after a step has thrown.
    m.release();
}

TEST(DBMigrationManager, ReadAllTextReadsAWholeFileAndNamesAMissingOne) {
    storage_test::TempDir dir;
    // The text holds a two-byte UTF-8 character and a line feed, so a read that stops at the first
    // line or alters bytes fails the comparison.
    std::string path = dir.put("a.txt", "héllo\nworld");
    EXPECT_EQ(Morv::DBMigrationManager::readAllText(path), "héllo\nworld");
    EXPECT_THROW(Morv::DBMigrationManager::readAllText(dir.file("missing.txt")), std::runtime_error);
}

}  // namespace
