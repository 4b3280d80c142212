/*
 * Checks the stored key and value settings, which live in one JSON file, prefs.json, in the
 * current data directory. Values are loaded on first use, changed in memory and written by the
 * setters, so most tests set something, restart, and read it back from disk. The loaded values and
 * the directory are both process-wide, so switching directory takes a reload as well as a new
 * path. Other tests put a bad file, folder or FIFO in place before the first access and compare
 * the log text and the files left behind.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/PersistentData.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;
using platform::PersistentData;
using platform::Preferences;
using storage_test::readAll;
using storage_test::TempDir;

// Each test gets its own data directory; restart() stands for quitting and starting the game again.
class PreferencesTest : public ::testing::Test {
  protected:
    // Runs before the test body, so that no test reads or writes the real data directory of the
    // user.
    void SetUp() override { useDataDirectory(dir.path()); }
    // Forgets the loaded values and the path, so the next test cannot see this one's settings. The
    // temporary directory is a member and outlives this call.
    void TearDown() override {
        Preferences::reload();
        PersistentData::setPath("");
    }
    // Both steps are needed: with a new path alone, values already loaded would go on answering
    // for the old directory.
    static void useDataDirectory(const std::string& path) {
        Preferences::reload();
        PersistentData::setPath(path);
    }
    static void restart() { Preferences::reload(); }
    // Points into the fixture's own directory even after a test has switched to another one.
    std::string prefsFile() const { return dir.file("prefs.json"); }

    TempDir dir;
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
    Preferences::setInt("TimeBasedAction_key_???ONE_TIMEMIN_LEVEL", 1);
    Preferences::setInt("lowest", INT_MIN);
    Preferences::setInt("highest", INT_MAX);
    // A whole number must keep its fraction mark in the file. Stored as 2 it would come back as an
    // int, and getFloat would give its default, -1.
    Preferences::setFloat("whole", 2.0f);
    Preferences::setFloat("third", 1.0f / 3.0f);
    Preferences::setString("language", "pt-BR");
    Preferences::setString("empty", "");
    Preferences::setString("unicode", "\xC3\xA7\xE2\x82\xAC \"quoted\"\n");
    restart();
    EXPECT_EQ(Preferences::getInt("TimeBasedAction_key_???ONE_TIMEMIN_LEVEL"), 1);
    EXPECT_EQ(Preferences::getInt("lowest"), INT_MIN);
    EXPECT_EQ(Preferences::getInt("highest"), INT_MAX);
    EXPECT_EQ(Preferences::getFloat("whole", -1.0f), 2.0f);
    // Compared exactly, so enough digits must be written to restore the same float.
    EXPECT_EQ(Preferences::getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(Preferences::getString("language"), "pt-BR");
    // hasKey, together with a default that differs from the stored value, tells a stored empty
    // string from a missing key.
    EXPECT_TRUE(Preferences::hasKey("empty"));
    EXPECT_EQ(Preferences::getString("empty", "default"), "");
    EXPECT_EQ(Preferences::getString("unicode"), "\xC3\xA7\xE2\x82\xAC \"quoted\"\n");
}

TEST_F(PreferencesTest, FileHoldsOneJsonMemberPerKey) {
    Preferences::setInt("TimeBasedAction_jobFREQUENCYLEVEL_BASED", 8);
    Preferences::setFloat("volume", 0.5f);
    Preferences::setString("language", "ro");
    // The members come out sorted by key, not in the order they were set: volume was set before
    // language but is written after it.
    EXPECT_EQ(readAll(prefsFile()),
              R"({"TimeBasedAction_jobFREQUENCYLEVEL_BASED":8,"language":"ro","volume":0.5})");
}

TEST_F(PreferencesTest, GettersGiveTheirDefaultForMissingKeysAndOtherTypes) {
    // Written before the first getter, which is the call that loads it. The numbers "above" and
    // "below" lie one outside the int range on either side.
    dir.put("prefs.json", R"({"int":7,"float":1.5,"string":"x","bool":true,"list":[1],"above":2147483648,)"
                          R"("below":-2147483649,"huge":1e300})");
    EXPECT_EQ(Preferences::getInt("missing"), 0);
    EXPECT_EQ(Preferences::getInt("missing", 42), 42);
    EXPECT_EQ(Preferences::getFloat("missing"), 0.0f);
    EXPECT_EQ(Preferences::getString("missing"), "");
    EXPECT_FALSE(Preferences::hasKey("missing"));

    EXPECT_EQ(Preferences::getInt("int", -1), 7);
    // An int is not converted to a float, nor a float to an int; a getter answers for its own type
    // and otherwise gives the default.
    EXPECT_EQ(Preferences::getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::getString("int", "d"), "d");
    EXPECT_EQ(Preferences::getInt("float", -1), -1);
    EXPECT_EQ(Preferences::getFloat("float", -1.0f), 1.5f);
    EXPECT_EQ(Preferences::getInt("string", -1), -1);
    EXPECT_EQ(Preferences::getInt("bool", -1), -1);
    EXPECT_EQ(Preferences::getInt("list", -1), -1);
    EXPECT_EQ(Preferences::getInt("above", -1), -1);
    EXPECT_EQ(Preferences::getInt("below", -1), -1);
    // 1e300 is a valid JSON number but far above the largest float, about 3.4e38, so the default
    // is returned instead of infinity.
    EXPECT_EQ(Preferences::getFloat("huge", -1.0f), -1.0f);
}

TEST_F(PreferencesTest, ChangingTheTypeOfAKeyIsStored) {
    Preferences::setInt("volume", 1);
    // The number is equal but the type is not. If this were taken as "no change", the file would
    // keep the int 1 and getFloat would give -1 after the restart.
    Preferences::setFloat("volume", 1.0f);
    restart();
    EXPECT_EQ(Preferences::getFloat("volume", -1.0f), 1.0f);
    EXPECT_EQ(Preferences::getInt("volume", -1), -1);
}

TEST_F(PreferencesTest, SettingTheSameValueAgainDoesNotRewriteTheFile) {
    Preferences::setInt("level", 3);
    struct stat before {};
    ASSERT_EQ(::stat(prefsFile().c_str(), &before), 0);
    // Makes the next setInt compare with the value read from disk, not with one left in memory.
    restart();
    Preferences::setInt("level", 3);
    struct stat after {};
    ASSERT_EQ(::stat(prefsFile().c_str(), &after), 0);
    // Putting a new file in place of the old one would give a different inode number.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(PreferencesTest, DeletionsArePersisted) {
    Preferences::setInt("a", 1);
    Preferences::setInt("b", 2);
    Preferences::deleteKey("a");
    // Deleting a key that does not exist must leave the others alone.
    Preferences::deleteKey("never set");
    restart();
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_EQ(Preferences::getInt("b"), 2);
    Preferences::deleteAll();
    restart();
    EXPECT_FALSE(Preferences::hasKey("b"));
    // deleteAll keeps the file and stores an empty object in it.
    EXPECT_EQ(readAll(prefsFile()), "{}");
}

TEST_F(PreferencesTest, ReadsLazilyFromTheDataDirectoryInUse) {
    TempDir other;
    dir.put("prefs.json", R"({"a":5})");
    EXPECT_EQ(Preferences::getInt("a"), 5);

    useDataDirectory(other.path());
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_FALSE(std::filesystem::exists(other.file("prefs.json"))) << "reading must not create the file";
    Preferences::setInt("a", 6);

    // Going back and forth shows that the 6 went to the other directory and left the 5 here
    // untouched.
    useDataDirectory(dir.path());
    EXPECT_EQ(Preferences::getInt("a"), 5);
    useDataDirectory(other.path());
    EXPECT_EQ(Preferences::getInt("a"), 6);
}

// The files "prefs.json.unreadable-..." of the data directory.
std::vector<std::string> setAside(const TempDir& dir) {
    // Gives full paths in the order the directory is listed, which is unspecified, so callers
    // either expect one entry or sort what they read.
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.json.unreadable-"))
            out.push_back(entry.path().string());
    return out;
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideBeforeTheFirstWrite) {
    // The object is level 1, so the 512th bracket opens level 513. Five bytes come before the
    // first bracket, which puts that one at offset 5 + 511 = 516, as the expected message says.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    struct Case {
        std::string content;
        std::string reason;  // with {file} for the file's path
    };
    const Case cases[] = {
        {"not json",
         "{file}: (document): well-formed JSON ([json.exception.parse_error.101] parse error at line "
         "1, column 2: syntax error while parsing value - invalid literal; last read: 'no')"},
        {"[1,2]", "'{file}' is not a JSON object"},
        {"",
         "{file}: (document): well-formed JSON ([json.exception.parse_error.101] parse error at line 1, "
         "column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal)"},
        {deep, "{file}: (document): JSON nested at most 512 deep (level 513 opens at byte 516)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 20));
        // The cases share one directory, so copies from the case before are removed to make the
        // count of one below hold.
        for (const std::string& old : setAside(dir)) std::filesystem::remove(old);
        dir.put("prefs.json", c.content);
        // Without this the values of the previous case would still be loaded and the new content
        // would not be read.
        restart();
        LogCapture log;
        // The first getter triggers the load, and with it the move and the warning. The default
        // shows that nothing was taken from the bad file.
        EXPECT_EQ(Preferences::getInt("a", 7), 7);
        const std::vector<std::string> aside = setAside(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readAll(aside[0]), c.content);
        std::string reason = c.reason;
        // The marker is six characters long and must occur in each reason, as replace throws when
        // find gives npos.
        reason.replace(reason.find("{file}"), 6, prefsFile());
        EXPECT_EQ(
            log.entries(),
            (std::vector<LogEntry>{{LogLevel::Warning, "[Preferences::load] " + reason + "; moved it to '" +
                                                           aside[0] + "', starting empty"}}));
        // Writes a fresh file holding just the new key, while the bad content stays in the copy
        // set aside.
        Preferences::setInt("b", 2);
        EXPECT_EQ(readAll(prefsFile()), R"({"b":2})");
    }
}

TEST_F(PreferencesTest, ACopyAlreadySetAsideIsKept) {
    dir.put("prefs.json", "first");
    restart();
    // Called for its side effect: the load that moves the bad file away.
    Preferences::hasKey("a");
    dir.put("prefs.json", "second");
    restart();
    Preferences::hasKey("a");
    const std::vector<std::string> aside = setAside(dir);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{readAll(aside[0]), readAll(aside[1])};
    // The order of the listing is not fixed, so the contents are sorted before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PreferencesTest, AFolderOrFifoInTheFilesPlaceIsMovedAsideUnopened) {
    std::filesystem::create_directory(prefsFile());
    LogCapture log;
    EXPECT_FALSE(Preferences::hasKey("a"));
    std::vector<std::string> aside = setAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(aside[0]));
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"[Preferences::load] Cannot read '" + prefsFile() +
                                                     "': Is a directory; moved it to '" + aside[0] +
                                                     "', starting empty"}));
    // Clears the first copy so that the FIFO is the single entry found next.
    std::filesystem::remove(aside[0]);

    // A FIFO would block a reader that opened it blocking until a writer came.
    ASSERT_EQ(::mkfifo(prefsFile().c_str(), 0600), 0);
    // The empty settings from the folder case are still loaded, so the FIFO would not be looked at
    // without a restart.
    restart();
    log.clear();
    EXPECT_FALSE(Preferences::hasKey("a"));
    aside = setAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"[Preferences::load] Cannot read '" + prefsFile() +
                                                     "': not a regular file; moved it to '" + aside[0] +
                                                     "', starting empty"}));
}

TEST_F(PreferencesTest, FailedWriteIsLoggedKeptInMemoryAndRetriedBySave) {
    const std::string blocked = dir.put("blocked", "a file where the data directory should be");
    // The parent of this folder is a regular file, so creating the folder fails whatever the
    // user's rights are.
    const std::string dataDirectory = dir.file("blocked/gelatower");
    useDataDirectory(dataDirectory);
    const std::string failure =
        "[Preferences::save] Cannot save stored preferences: Cannot create the folder '" + dataDirectory +
        "': Not a directory";

    LogCapture log;
    Preferences::setInt("level", 4);
    EXPECT_EQ(Preferences::getInt("level"), 4);
    EXPECT_FALSE(Preferences::save());
    // One entry comes from the write inside setInt and one from the explicit save, which tries
    // again because the value has not reached the disk.
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{{LogLevel::Error, failure}, {LogLevel::Error, failure}}));

    std::filesystem::remove(blocked);
    // With the blocking file gone, save can create the folder and its parent and then write the
    // value kept in memory.
    EXPECT_TRUE(Preferences::save());
    restart();
    EXPECT_EQ(Preferences::getInt("level"), 4);
}

TEST_F(PreferencesTest, RefusesFloatsThatJsonCannotHold) {
    Preferences::setFloat("volume", 0.25f);
    LogCapture log;
    Preferences::setFloat("volume", NAN);
    Preferences::setFloat("volume", -INFINITY);
    // Reading again from disk shows that neither refused value replaced the stored 0.25.
    restart();
    EXPECT_EQ(Preferences::getFloat("volume"), 0.25f);
    const LogEntry refused{LogLevel::Warning,
                           "[Preferences::setFloat] Refused a value that is not finite for key 'volume'"};
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{refused, refused}));
}

}  // namespace
