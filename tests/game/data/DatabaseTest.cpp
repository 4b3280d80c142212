// Start-up paths of the save database: the boot scene's Database over a temporary data directory.

#include "game/data/Database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/DBMigrationManager.h"
#include "game/data/BestScoresSO.h"
#include "game/data/GameStateSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/reflection/Reflect.h"
#include "platform/storage/NrbfString.h"
#include "tests/framework/data/DataDirectory.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;

// Steps of this test program. Each changes the DataSO's text in its own way and leaves other classes alone.
int32_t bump(platform::Json& json, int by) {
    // A missing level counts as 0. The new level is stored in the JSON and also returned.
    return json["level"] = json.value("level", 0) + by;
}

// Adds 100 to the level, which leaves a trace of how often it ran: 3 becomes 103 after one run and
// 203 after two. Other files are handed back as the same text, without a parse and dump that could
// change their bytes.
class V101 : public Morv::BaseMigration {
  public:
    std::string migration(const std::string& json, const std::string& fileName) override {
        if (fileName != "DataSO") return json;
        auto data = platform::Json::parse(json);
        bump(data, 100);
        return data.dump();
    }
};
// Changes a different member than V101, so the effects of both steps can be seen in one text.
class V102 : public Morv::BaseMigration {
  public:
    std::string migration(const std::string& json, const std::string& fileName) override {
        if (fileName != "DataSO") return json;
        auto data = platform::Json::parse(json);
        data["disableAds"] = true;
        return data.dump();
    }
};
// Must never run: every stored version of a migration run is 100 or above in three-digit form.
class V100 : public Morv::BaseMigration {
  public:
    std::string migration(const std::string&, const std::string&) override {
        throw std::logic_error("V100 ran");
    }
};
// A name without a version number.
class VNext : public Morv::BaseMigration {
  public:
    // The holder accepts it, but its name gives no number to sort by, so it is logged and left out
    // of the run.
    std::string migration(const std::string& json, const std::string&) override { return json; }
};
// Fails on the DataSO's file only.
class V105 : public Morv::BaseMigration {
  public:
    std::string migration(const std::string& json, const std::string& fileName) override {
        // The error is thrown for one file alone, so a test can see whether the files after it are
        // still migrated.
        if (fileName == "DataSO") throw std::runtime_error("V105 cannot read " + fileName);
        return json;
    }
};
// Returns its input unchanged, and notes what the save files held, and which files they were (their inode
// numbers), each time it ran.
class V109 : public Morv::BaseMigration {
  public:
    // Static, because the instances are made from the holder template and the test never has one
    // in hand. A test must set the paths and clear the notes before boot(). The outer index is the
    // call, the inner one the file.
    static inline std::vector<std::vector<std::string>> filesSeen;
    static inline std::vector<std::vector<ino_t>> inodesSeen;
    static inline std::vector<std::string> paths;
    std::string migration(const std::string& json, const std::string&) override {
        std::vector<std::string> now;
        std::vector<ino_t> inodes;
        for (const std::string& path : paths) {
            now.push_back(storage_test::readAll(path));
            // Starts zeroed, so a path that stat cannot read is noted as inode 0.
            struct stat info {};
            ::stat(path.c_str(), &info);
            // A file replaced by a new one shows a new inode number, while one rewritten in place
            // keeps its number. This tells a rewrite with equal bytes from no write.
            inodes.push_back(info.st_ino);
        }
        filesSeen.push_back(now);
        inodesSeen.push_back(inodes);
        return json;
    }
};

}  // namespace

// The steps have no fields to reflect, so the bodies are empty; the macro gives each type its name
// and its base.
GELATOWER_REFLECT(V100, Morv::BaseMigration) {}
GELATOWER_REFLECT(VNext, Morv::BaseMigration) {}
GELATOWER_REFLECT(V101, Morv::BaseMigration) {}
GELATOWER_REFLECT(V102, Morv::BaseMigration) {}
GELATOWER_REFLECT(V105, Morv::BaseMigration) {}
GELATOWER_REFLECT(V109, Morv::BaseMigration) {}

// This file's classes, registered when the test program starts (support/TestTypes.h).
[[maybe_unused]] const bool typesRegistered = [] {
    // Runs during static initialisation, before any test, because the holder templates name these
    // types in their JSON. The returned value is there only to give the constant something to
    // hold.
    GELATOWER_REGISTER(V100);
    GELATOWER_REGISTER(VNext);
    GELATOWER_REGISTER(V101);
    GELATOWER_REGISTER(V102);
    GELATOWER_REGISTER(V105);
    GELATOWER_REGISTER(V109);
    return true;
}();

namespace {

// The bytes of a save file holding this text. The framing adds 24 bytes around a short text: "{}"
// takes 26 bytes, and the 117 characters of a reset record take 141.
std::string record(const std::string& json) {
    const auto bytes = platform::NrbfString::write(json);
    return std::string(bytes.begin(), bytes.end());
}

// The text a saved DataSO has. Files are compared byte for byte, so member order and the lack of
// blanks must match what the game writes.
std::string progress(int level, int version, bool disableAds = false) {
    return R"({"level":)" + std::to_string(level) + R"(,"version":)" + std::to_string(version) +
           R"(,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":)" + (disableAds ? "true" : "false") +
           R"(,"disableHaptic":false,"sound":true})";
}

// What a reset leaves: level 1 and version 0, whatever version the build's asset carries.
const std::string kReset = progress(1, 0);

class DatabaseStartUp : public testing_support::EngineTest {
  protected:
    // Holds the build's assets, while the data directory below holds the player's save files. It
    // is declared before the asset database that reads from it.
    storage_test::TempDir content;
    data_test::DataDirectory data;
    std::unique_ptr<platform::AssetDatabase> assets;
    std::unique_ptr<LogCapture> log;

    // The build's data version as authored in data/DataSO.json.
    void authorDataSO(int version, const std::string& path = "data/DataSO.json") {
        // A second path lets a test author two assets of the same class.
        content.put(path, R"({"type": "DataSO", "fields": {"level": 1, "version": )" +
                              std::to_string(version) + R"(, "sound": true}})");
    }

    // Builds the boot scene with the given save list and holder steps, and runs the start-up.
    Database& boot(const std::string& saveList, const std::string& steps) {
        content.put("data/GameStateSO.json", R"({"type": "GameStateSO"})");
        content.put("templates/Holder.json", R"({"name": "Versions", "components": )" + steps + "}");
        // The Database refers to the migration manager by its object's name. The manager's object
        // stands first, and its start-up line is expected first in the log.
        content.put("scenes/Boot.json", R"({"objects": [
            {"name": "Migrations", "components": [{"type": "Morv.DBMigrationManager",
                "fields": {"_versionTemplate": "templates/Holder.json"}}]},
            {"name": "Database", "components": [{"type": "Database",
                "fields": {"_saveData": )" + saveList +
                                            R"(, "_migrationManager": "Migrations"}}]}]})");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        auto scene = assets->parseScene("scenes/Boot.json");
        // The start-up runs while the scene is instantiated, so the capture must exist before
        // that. It is made anew on each boot, so it holds the lines of one start-up.
        log = std::make_unique<LogCapture>();
        platform::Instantiator::instantiateScene(*scene, engine.activeScene(), *assets);
        auto* database = platform::SceneObject::findObjectOfType<Database>();
        // Thrown rather than asserted, because the function has to return a reference.
        if (!database) throw std::logic_error("no database");
        return *database;
    }

    DataSO& dataSO(Database& database, size_t index = 0) {
        // A bad index or an asset of another class throws here, so a wrong save list ends the test
        // instead of reading the wrong record.
        return dynamic_cast<DataSO&>(*database.saveData().at(index));
    }

    std::vector<LogEntry> infos(std::initializer_list<std::string> texts) {
        // Comparing whole entries checks the level, the text and the order of the lines, and that
        // no others were logged.
        std::vector<LogEntry> out;
        for (const std::string& text : texts) out.push_back({LogLevel::Info, text});
        return out;
    }
};

const std::string kManagerUp = "[DBMigrationManager::Awake] BaseSingleton object initialized.";
const std::string kDeviceMode = "[Database::Awake] Database is working on Device Mode.";
const char* kOnlyDataSO = R"(["data/DataSO.json"])";

TEST_F(DatabaseStartUp, FirstInstallationResetsAndWritesEveryFile) {
    authorDataSO(101000);
    Database& database = boot(R"(["data/DataSO.json", "data/GameStateSO.json"])", "[]");
    EXPECT_EQ(log->entries(), infos({kManagerUp, "[Database::versionCheck] First Installation.", kDeviceMode,
                                     "[BaseDataSO::reset]"}));
    // A save file is named after the asset's class and its index in the save list.
    EXPECT_EQ(data.files(), (std::vector<std::string>{"DataSO_0.sdata", "GameStateSO_1.sdata"}));
    EXPECT_EQ(data.bytes("DataSO_0.sdata"), record(kReset));
    // Fixed sizes, because record() uses the platform's own writer and could not notice a change
    // in the format by itself.
    EXPECT_EQ(data.bytes("DataSO_0.sdata").size(), 141u);
    EXPECT_EQ(data.bytes("GameStateSO_1.sdata").size(), 26u);
    // The reset version, not the authored 101000.
    EXPECT_EQ(dataSO(database).version, 0);
    EXPECT_EQ(database.getPreviousVersionNumber(), 0);
}

TEST_F(DatabaseStartUp, EqualOrNewerStoredVersionLoadsWithoutMigration) {
    struct Case {
        int stored;
        int build;
        std::string line;
    };
    // The logged line names the build's version in both cases, even when the stored one is newer.
    // Its major version is the first three digits: 101000 gives 101.
    const Case cases[] = {
        {101000, 101000, "[Database::versionCheck] Version: '101000' Version(Major 3 Digits): '101'"},
        {102500, 101000, "[Database::versionCheck] Version: '101000' Version(Major 3 Digits): '101'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " stored " + std::to_string(c.stored));
        authorDataSO(c.build);
        const std::string stored = record(progress(7, c.stored));
        data.put("DataSO_0.sdata", stored);
        // V101 stands ready in the holder. Had it run, the level would be 107 instead of 7.
        Database& database = boot(kOnlyDataSO, R"([{"type": "V101"}])");
        EXPECT_EQ(log->entries(), infos({kManagerUp, c.line, kDeviceMode}));
        EXPECT_EQ(dataSO(database).level, 7);
        EXPECT_EQ(dataSO(database).version, c.stored);
        // Loading leaves the file as it is.
        EXPECT_EQ(data.bytes("DataSO_0.sdata"), stored);
        // Both objects go before the next round, so that the next boot finds its own Database and
        // the manager's singleton place is free again.
        platform::Object::destroyImmediate(&database.sceneObject());
        platform::Object::destroyImmediate(
            &platform::SceneObject::findObjectOfType<Morv::DBMigrationManager>()->sceneObject());
    }
}

TEST_F(DatabaseStartUp, OlderStoredVersionRunsTheNewerStepsInOrder) {
    authorDataSO(102000);
    data.put("DataSO_0.sdata", record(progress(3, 1)));
    data.put("GameStateSO_1.sdata", record("{}"));
    // The holder lists the steps out of order. V101 must run before V102, V100 must stay out, and
    // VNext is reported and skipped.
    Database& database = boot(R"(["data/DataSO.json", "data/GameStateSO.json"])",
                              R"([{"type": "V102"}, {"type": "VNext"}, {"type": "V100"}, {"type": "V101"}])");
    const std::string folder = data.path() + "/savedata/";
    // Level 3 plus V101's 100. The version stays 1 in both migrated texts, because the steps do
    // not touch it; the new version reaches the file only with the save after the run.
    const std::string migrated1 = progress(103, 1);
    const std::string migrated2 = progress(103, 1, true);
    // The full log fixes the order: one file passes through every chosen step before the next file
    // is opened.
    EXPECT_EQ(
        log->entries(),
        infos({kManagerUp, "[Database::versionCheck] UPDATE NEEDED! From Version 'v1' To Version: 'v102000' ",
               "[Database::migrateDB] Migration started.",
               "[MigrationVersion::selectionNumber] Step name 'VNext' does not give a version number: 'NEXT' "
               "is "
               "not a decimal integer",
               "[Database::migrateDB] persistent data path: " + folder + "DataSO_0.sdata",
               "[DBMigrationManager::migrate] Original Data: '" + progress(3, 1) + "'",
               "[DBMigrationManager::migrate] Migrated to Version: 'V101' Filename: 'DataSO' Json: " +
                   migrated1,
               "[DBMigrationManager::migrate] Migrated to Version: 'V102' Filename: 'DataSO' Json: " +
                   migrated2,
               "[Database::migrateDB] persistent data path: " + folder + "GameStateSO_1.sdata",
               "[DBMigrationManager::migrate] Original Data: '{}'",
               "[DBMigrationManager::migrate] Migrated to Version: 'V101' Filename: 'GameStateSO' Json: {}",
               "[DBMigrationManager::migrate] Migrated to Version: 'V102' Filename: 'GameStateSO' Json: {}",
               "[DBMigrationManager::release] Released.", "[Database::migrateDB] Total 2 files are updated!",
               kDeviceMode}));
    EXPECT_EQ(dataSO(database).level, 103);
    EXPECT_TRUE(dataSO(database).disableAds);
    EXPECT_EQ(dataSO(database).version, 102000);
    EXPECT_EQ(data.bytes("DataSO_0.sdata"), record(progress(103, 102000, true)));
    // Neither step changes this class, so its file ends with the bytes it began with.
    EXPECT_EQ(data.bytes("GameStateSO_1.sdata"), record("{}"));
    // The holder instance is gone once the run is over.
    EXPECT_EQ(platform::SceneObject::findObjectOfType<V101>(), nullptr);
}

TEST_F(DatabaseStartUp, FailingStepLeavesItsFileAndMigratesTheNext) {
    authorDataSO(110000);
    const std::string stored = progress(3, 1);
    data.put("DataSO_0.sdata", record(stored));
    data.put("GameStateSO_1.sdata", record("{}"));
    Database& database =
        boot(R"(["data/DataSO.json", "data/GameStateSO.json"])", R"([{"type": "V101"}, {"type": "V105"}])");
    // V101 has already turned the level into 103 when V105 throws. The result of a chain is
    // written only once all its steps are done, so the file keeps level 3.
    EXPECT_TRUE(log->contains(LogLevel::Error, "[Database::migrateDB] Error: V105 cannot read DataSO"));
    // One error in all: the failed file did not stop the second one from being migrated.
    EXPECT_EQ(log->texts(LogLevel::Error).size(), 1u);
    // V101's change to the failed file did not last: the file was loaded as stored, then saved at the new
    // version.
    EXPECT_EQ(dataSO(database).level, 3);
    EXPECT_EQ(data.bytes("DataSO_0.sdata"), record(progress(3, 110000)));
}

TEST_F(DatabaseStartUp, EmptyDataSOFileCountsAsFirstInstallationAndStopsTheLoad) {
    authorDataSO(101000);
    data.put("DataSO_0.sdata", "");
    // The version check takes the empty file for a first installation, yet the load still opens it
    // and fails at the 17-byte stream header, so the reset of a true first installation does not
    // happen.
    Database& database = boot(kOnlyDataSO, "[]");
    const std::string path = data.saveFile("DataSO_0.sdata");
    EXPECT_EQ(
        log->entries(),
        (std::vector<LogEntry>{
            {LogLevel::Info, kManagerUp},
            {LogLevel::Info, "[Database::getPreviousVersionNumber] file.Length = 0 "},
            {LogLevel::Info, "[Database::versionCheck] First Installation."},
            {LogLevel::Info, kDeviceMode},
            {LogLevel::Error, "[Database::loadGame] Error: Cannot decode '" + path +
                                  "': [NrbfString::read] Truncated stream: the stream header at offset 0 "
                                  "runs past the end (17 needed, 0 left)"},
        }));
    // Nothing reset, nothing written: the game goes on with the authored values.
    EXPECT_EQ(dataSO(database).version, 101000);
    EXPECT_EQ(data.bytes("DataSO_0.sdata"), "");
}

TEST_F(DatabaseStartUp, BadSaveFilesAreReportedAndLeftAlone) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string whole = record(progress(5, 0));
    // The samples fail at different depths: the first three in the stream format, the others in
    // the JSON inside a well-formed stream. The random bytes are given with their length of 19,
    // because they contain a zero that would end a C string early. The deep nesting must be
    // answered with an error, not by running out of stack.
    const Case cases[] = {
        {"truncated", whole.substr(0, 60)},
        {"zero-filled", std::string(141, '\0')},
        {"random",
         std::string("\x17\x9c\x02\xf1\x00\x66\x81\x13\x7f\x7f\xee\x01\x45\x99\xa0\x30\x12\x55\x06", 19)},
        {"wrong JSON type", record(R"({"level":"five"})")},
        {"not JSON", record("level=5")},
        {"nested 100,000 deep",
         record("{\"level\":" + std::string(100000, '[') + std::string(100000, ']') + "}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        authorDataSO(101000);
        data.put("DataSO_0.sdata", c.bytes);
        // A neighbour that neither the failed load nor the later save may touch.
        data.put("Other.txt", "untouched");
        Database& database = boot(kOnlyDataSO, "[]");
        const auto infoLines = log->texts(LogLevel::Info);
        // Asserted because the second line is read next; the first is the manager's own.
        ASSERT_GE(infoLines.size(), 2u);
        EXPECT_TRUE(infoLines[1].starts_with("[Database::getPreviousVersionNumber] Error: Cannot "))
            << infoLines[1];
        EXPECT_NE(infoLines[1].find(data.saveFile("DataSO_0.sdata")), std::string::npos);
        EXPECT_TRUE(log->contains(LogLevel::Info, "[Database::versionCheck] First Installation."));
        const auto errors = log->texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("[Database::loadGame] Error: Cannot ")) << errors[0];
        EXPECT_NE(errors[0].find(data.saveFile("DataSO_0.sdata")), std::string::npos);
        // A file that exists but cannot be read must not be treated like a missing one, which
        // would be reset and written over.
        EXPECT_FALSE(log->contains(LogLevel::Info, "[BaseDataSO::reset]"));
        EXPECT_EQ(dataSO(database).version, 101000);
        EXPECT_EQ(data.bytes("DataSO_0.sdata"), c.bytes);
        EXPECT_EQ(data.bytes("Other.txt"), "untouched");
        // The file's bytes are kept aside, and stay there when the next save replaces the file.
        const auto warnings = log->texts(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        const std::string kept =
            "[Database::loadGame] Kept a copy of '" + data.saveFile("DataSO_0.sdata") + "' at '";
        ASSERT_TRUE(warnings[0].starts_with(kept)) << warnings[0];
        // Cuts the path of the copy out of the warning: it starts where the known text ends and
        // runs to the next quote.
        const std::string aside =
            warnings[0].substr(kept.size(), warnings[0].find('\'', kept.size()) - kept.size());
        EXPECT_TRUE(aside.starts_with(data.saveFile("DataSO_0.sdata.unreadable-"))) << aside;
        // Until now the bad file was still in place. This save replaces it, after which the bytes
        // live on only in the copy.
        database.saveGame();
        EXPECT_NE(data.bytes("DataSO_0.sdata"), c.bytes);
        EXPECT_EQ(storage_test::readAll(aside), c.bytes);
        platform::Object::destroyImmediate(&database.sceneObject());
    }
}

TEST_F(DatabaseStartUp, MissingFileDuringMigrationIsLoggedAndTheNextIsMigrated) {
    authorDataSO(102000);
    // With two assets of one class around the missing file, the second shows that the run went
    // past the gap.
    authorDataSO(102000, "data/Second.json");
    data.put("DataSO_0.sdata", record(progress(3, 1)));
    data.put("DataSO_2.sdata", record(progress(8, 1)));
    Database& database =
        boot(R"(["data/DataSO.json", "data/GameStateSO.json", "data/Second.json"])", R"([{"type": "V101"}])");
    const std::string missing = data.saveFile("GameStateSO_1.sdata");
    EXPECT_EQ(log->texts(LogLevel::Error),
              std::vector<std::string>{"[Database::migrateDB] Error: Cannot open '" + missing +
                                       "': No such file or directory"});
    // The total counts the files in the save list, including the one that could not be opened.
    EXPECT_TRUE(log->contains(LogLevel::Info, "[Database::migrateDB] Total 3 files are updated!"));
    // 8 plus the 100 of V101.
    EXPECT_EQ(dataSO(database, 2).level, 108);
    // The missing file exists after the start-up, written by the save that follows the migration.
    EXPECT_EQ(data.bytes("GameStateSO_1.sdata"), record("{}"));
}

TEST_F(DatabaseStartUp, AssetsOfOneClassAreToldApartByIndex) {
    authorDataSO(101000);
    authorDataSO(101000, "data/Second.json");
    data.put("DataSO_0.sdata", record(progress(4, 101000)));
    // Same class as index 0 but different contents, so a mix-up of the two files would show.
    data.put("DataSO_1.sdata", record(progress(9, 101000, true)));
    Database& database = boot(R"(["data/DataSO.json", "data/Second.json"])", "[]");
    EXPECT_EQ(dataSO(database, 0).level, 4);
    EXPECT_EQ(dataSO(database, 1).level, 9);
    EXPECT_TRUE(dataSO(database, 1).disableAds);
    // Only the first asset changes, so the second file must come out of the save as it went in.
    dataSO(database, 0).level = 5;
    database.saveGame();
    EXPECT_EQ(data.bytes("DataSO_0.sdata"), record(progress(5, 101000)));
    EXPECT_EQ(data.bytes("DataSO_1.sdata"), record(progress(9, 101000, true)));
}

TEST_F(DatabaseStartUp, UnchangedMigrationRewritesIdenticalBytes) {
    authorDataSO(102000);
    // Texts as another build might have written them: blanks, other member order, members this build lacks.
    const std::string first = record(R"({ "version": 1, "level": 6, "legacy": [1, 2] })");
    const std::string second = record(R"({"note" : "kept"})");
    const std::string third = record(R"({"note":"third"})");
    data.put("DataSO_0.sdata", first);
    data.put("GameStateSO_1.sdata", second);
    data.put("GameStateSO_2.sdata", third);
    V109::paths = {data.saveFile("DataSO_0.sdata"), data.saveFile("GameStateSO_1.sdata"),
                   data.saveFile("GameStateSO_2.sdata")};
    V109::filesSeen.clear();
    V109::inodesSeen.clear();
    // One asset listed twice gives two files, told apart by their index. The bytes are watched
    // from inside the step, because the save after the run writes the records again in the game's
    // own form.
    Database& database = boot(R"(["data/DataSO.json", "data/GameStateSO.json", "data/GameStateSO.json"])",
                              R"([{"type": "V109"}])");
    EXPECT_TRUE(log->texts(LogLevel::Error).empty());
    // Each step runs once per file, in list order, and each file is written back before the next step: the
    // third step sees the first two rewritten, byte for byte as they were.
    ASSERT_EQ(V109::filesSeen.size(), 3u);
    EXPECT_EQ(V109::filesSeen[2], (std::vector<std::string>{first, second, third}));
    // Rewritten, not left alone: by the third step the first two files were replaced by new ones.
    ASSERT_EQ(V109::inodesSeen.size(), 3u);
    EXPECT_NE(V109::inodesSeen[2][0], V109::inodesSeen[0][0]);
    EXPECT_NE(V109::inodesSeen[2][1], V109::inodesSeen[0][1]);
    // The third file has not been written yet when its own step runs, so it is still the same
    // file.
    EXPECT_EQ(V109::inodesSeen[2][2], V109::inodesSeen[0][2]);
    // The level is found by name, whatever the order of members and whatever this build does not
    // know.
    EXPECT_EQ(dataSO(database).level, 6);
}

TEST_F(DatabaseStartUp, SavesReplaceFilesWholeAndWarnOfEachFailedWrite) {
    authorDataSO(101000);
    Database& database = boot(kOnlyDataSO, "[]");
    // A hard link keeps the old file's bytes only when a save replaces the file instead of rewriting it.
    const std::string path = data.saveFile("DataSO_0.sdata");
    // The link is a second name for the same file on disk. After a replacing save it still leads
    // to the old bytes; an overwrite in place would show through it.
    std::filesystem::create_hard_link(path, data.path() + "/before.sdata");
    dataSO(database).level = 2;
    // Drops the start-up lines, so the counts at the end cover the saves of this test alone.
    log->clear();
    database.saveGame();
    EXPECT_EQ(storage_test::readAll(data.path() + "/before.sdata"), record(kReset));
    EXPECT_EQ(data.bytes("DataSO_0.sdata"), record(progress(2, 0)));

    // An unwritable save folder: the error is dropped, the values in memory stay.
    std::filesystem::remove_all(data.path() + "/savedata");
    // Takes over as the data directory: the warnings below name paths inside it. A plain file
    // named savedata then stands where the save folder has to be created.
    data_test::DataDirectory blocked;
    std::filesystem::create_directories(blocked.path());
    { std::ofstream(blocked.path() + "/savedata") << "a file where the folder should be"; }
    dataSO(database).level = 3;
    database.saveGame();
    // A reset saves as well, so together with the call before it two writes fail, with one warning
    // each.
    database.reset();
    EXPECT_TRUE(log->texts(LogLevel::Error).empty());
    const std::string unsaved = "[Database::saveGame] '" + blocked.path() +
                                "/savedata/DataSO_0.sdata' was not saved: "
                                "Cannot create the folder '" +
                                blocked.path() + "/savedata/': File exists";
    EXPECT_EQ(log->texts(LogLevel::Warning), (std::vector<std::string>{unsaved, unsaved}));
    EXPECT_EQ(database.failedSaves(), 2);
    // The reset holds in memory although it could not be written: the level went from 3 to 1.
    EXPECT_EQ(dataSO(database).level, 1);
}

TEST_F(DatabaseStartUp, SevenDigitStoredVersionUsesItsFirstThreeDigits) {
    authorDataSO(102000);
    Database& database = boot(kOnlyDataSO, R"([{"type": "V102"}, {"type": "V101"}, {"type": "V100"}])");
    Morv::DBMigrationManager& manager = *database.migrationManager();
    // The first three digits of 1010000 are 101, so V102 is the one newer step. Dividing by 1000
    // would give 1010, and no step would be chosen.
    manager.initialize(1010000);
    ASSERT_EQ(manager.versionMigrationList().size(), 1u);
    EXPECT_EQ(manager.versionMigrationList()[0]->versionName(), "V102");
    // Release empties the list and destroys the holder's instance, so no step can be found in the
    // scene afterwards.
    manager.release();
    EXPECT_TRUE(manager.versionMigrationList().empty());
    EXPECT_FALSE(manager.runtimeGeneratedVersionTemplate());
    EXPECT_EQ(platform::SceneObject::findObjectOfType<V102>(), nullptr);
}

TEST_F(DatabaseStartUp, DataSOMustComeFirst) {
    authorDataSO(101000);
    Database& database = boot(R"(["data/GameStateSO.json", "data/DataSO.json"])", "[]");
    // The plus turns each lambda into a plain function pointer, which gives the list a single
    // element type. All three calls fail with the same text, so reading and setting the version
    // depend on the same lookup of the first asset.
    for (auto call : {+[](Database& d) { d.getDatabaseSO(); }, +[](Database& d) { d.getDBVersion(); },
                      +[](Database& d) { d.setDBVersion(5); }}) {
        try {
            call(database);
            // Reached only when the call returns. It records a failure without throwing, so the
            // handler below does not swallow it.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "[Database::getDatabaseSO] DataSO could not be found!");
        }
    }
}

}  // namespace

namespace {

// A best-scores file that cannot be read is moved aside, with a warning naming both files, before the
// start-up reads anything: the progress record still loads, the game starts without best scores, and the
// next save writes a fresh file beside the one set aside.
TEST_F(DatabaseStartUp, AnUnreadableBestScoresFileIsMovedAsideAndTheRestLoads) {
    // Well-formed, and cut to 30 bytes for the first case.
    const std::string whole =
        record(R"({"levels":[{"level":"data/levels/Level1.json","score":90,"stars":2}]})");
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", whole.substr(0, 30)},
        {"wrong JSON type", record(R"({"levels":"many"})")},
        {"not JSON", record("levels=1")},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Removes what the last round set aside, because the count below expects exactly one such
        // file.
        std::filesystem::remove_all(data.path() + "/savedata");
        // The build and the stored record are both at version 0, so no migration takes part.
        authorDataSO(0);
        content.put("data/BestScoresSO.json", R"({"type": "BestScoresSO"})");
        data.put("DataSO_0.sdata", record(progress(4, 0)));
        data.put("BestScoresSO_1.sdata", bytes);
        Database& database = boot(R"(["data/DataSO.json", "data/BestScoresSO.json"])", "[]");

        // For this file a warning is enough: the load as a whole succeeds.
        EXPECT_TRUE(log->texts(LogLevel::Error).empty());
        const auto warnings = log->texts(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].starts_with("[Database::awake] ")) << warnings[0];
        EXPECT_NE(warnings[0].find(data.saveFile("BestScoresSO_1.sdata")), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("starting without best scores"), std::string::npos) << warnings[0];
        EXPECT_EQ(dataSO(database).level, 4) << "the progress record loads";
        auto& best = dynamic_cast<BestScoresSO&>(*database.saveData().at(1));
        // Nothing half-read from the bad file may remain in the asset.
        EXPECT_TRUE(best.levels.empty());

        std::vector<std::string> aside;
        // The ending of the new name is not known beforehand, so the folder is searched by its
        // beginning.
        for (const auto& entry : std::filesystem::directory_iterator(data.path() + "/savedata"))
            if (entry.path().filename().string().starts_with("BestScoresSO_1.sdata.unreadable-"))
                aside.push_back(entry.path().string());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(storage_test::readAll(aside[0]), bytes);
        EXPECT_NE(warnings[0].find(aside[0]), std::string::npos);

        // The list is empty, so the offered score becomes its single entry, and the fresh file
        // must hold that alone.
        best.offer("data/levels/Level1.json", 120, 3);
        database.saveGame();
        EXPECT_EQ(data.bytes("BestScoresSO_1.sdata"),
                  record(R"({"levels":[{"level":"data/levels/Level1.json","score":120,"stars":3}]})"));
        // The next round boots another Database, and the lookup in boot() must not find this one.
        platform::Object::destroyImmediate(&database.sceneObject());
    }
}

}  // namespace
