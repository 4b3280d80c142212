/*
 * Checks how the data folder is chosen and how folders are created and probed. The choice goes
 * from an explicit override to the environment: an absolute XDG_DATA_HOME first, then HOME. Both
 * the override and the environment belong to the whole process, so the fixture undoes changes to
 * them after each test. The folder checks work on real directories and compare full error texts,
 * which name the folder and the system's reason.
 */
#include "platform/storage/PersistentData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "tests/platform/storage/EnvironmentVariable.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;
using platform::PersistentData;
using storage_test::EnvironmentVariable;
using storage_test::TempDir;

class PersistentDataTest : public ::testing::Test {
  protected:
    // The override is static and would leak into later tests. An empty path clears it, and the
    // fixture's members then restore the environment as they are destroyed.
    void TearDown() override { PersistentData::setPath(""); }
    // Each of these remembers the value at construction and restores it on destruction, so a test
    // that stops at a failed assertion still leaves the environment as it was.
    EnvironmentVariable xdg{"XDG_DATA_HOME"};
    EnvironmentVariable home{"HOME"};
};

TEST_F(PersistentDataTest, DefaultFollowsTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // Unset and empty XDG_DATA_HOME count the same, and a trailing slash must not become a double
    // one: "/home/ann/" gives "/home/ann/.local/share/gelatower".
    const Case cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/gelatower"},
        {"/srv/data/", "/home/ann", "/srv/data/gelatower"},
        {nullptr, "/home/ann", "/home/ann/.local/share/gelatower"},
        {"", "/home/ann/", "/home/ann/.local/share/gelatower"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {"relative/data", "/home/ann", "/home/ann/.local/share/gelatower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg != nullptr ? c.xdg : "(unset)");
        xdg.set(c.xdg);
        home.set(c.home);
        // With no override in force, path() and defaultPath() have to agree.
        PersistentData::setPath("");
        EXPECT_EQ(PersistentData::path(), c.expected);
        EXPECT_EQ(PersistentData::defaultPath(), c.expected);
    }
}

TEST_F(PersistentDataTest, SetPathOverridesTheDefaultUntilCleared) {
    xdg.set("/srv/data");
    PersistentData::setPath("/var/games/gelatower/");
    EXPECT_EQ(PersistentData::path(), "/var/games/gelatower");
    // The override must hide this change. Once it is cleared, the path comes from the environment
    // as it is now, "/srv/other", and not from the "/srv/data" set at the start.
    xdg.set("/srv/other");
    EXPECT_EQ(PersistentData::path(), "/var/games/gelatower");
    PersistentData::setPath("");
    EXPECT_EQ(PersistentData::path(), "/srv/other/gelatower");
    // Trailing slashes are dropped, but the root must stay "/" and not shrink to an empty path,
    // which would mean no override.
    PersistentData::setPath("/");
    EXPECT_EQ(PersistentData::path(), "/");
}

TEST_F(PersistentDataTest, EnsureDirectoryCreatesMissingParents) {
    TempDir dir;
    const std::string folder = dir.file("data/gelatower/savedata");
    EXPECT_TRUE(PersistentData::ensureDirectory(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A folder that already exists is a success, so callers can ask for it each time without
    // checking first.
    const platform::FileResult<> again = PersistentData::ensureDirectory(folder);
    EXPECT_TRUE(again);
    EXPECT_EQ(again.error, "");
}

TEST_F(PersistentDataTest, EnsureDirectoryReportsAFileInTheWay) {
    TempDir dir;
    dir.put("savedata", "not a folder");
    platform::FileResult<> made = PersistentData::ensureDirectory(dir.file("savedata"));
    EXPECT_FALSE(made);
    EXPECT_EQ(made.error, "Cannot create the folder '" + dir.file("savedata") + "': Not a directory");
    // Here the plain file is a parent of the wanted folder and not the folder itself; the reason
    // is the same, while the message names the full path asked for.
    made = PersistentData::ensureDirectory(dir.file("savedata/inner"));
    EXPECT_FALSE(made);
    EXPECT_EQ(made.error, "Cannot create the folder '" + dir.file("savedata/inner") + "': Not a directory");

    LogCapture log;
    EXPECT_FALSE(PersistentData::ensureDirectory(dir.file("savedata/inner")).logIfFailed());
    EXPECT_EQ(log.entries(),
              (std::vector<LogEntry>{{LogLevel::Error,
                                      "[PersistentData::ensureDirectory] Cannot "
                                      "create the folder '" +
                                          dir.file("savedata/inner") + "': Not a directory"}}));
}

TEST_F(PersistentDataTest, CheckWritableMakesTheFolderAndLeavesNoProbe) {
    TempDir dir;
    const platform::FileResult<> writable = PersistentData::checkWritable(dir.file("new/data"));
    EXPECT_TRUE(writable);
    // is_empty throws for a path that does not exist, so this line also proves that the folder was
    // made.
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("new/data")));
    EXPECT_EQ(writable.error, "");
}

TEST_F(PersistentDataTest, CheckWritableNamesTheFolderAndTheReason) {
    TempDir dir;
    dir.put("file", "a file where the folder should be");
    struct Case {
        std::string folder;
        std::string error;
    };
    // procfs refuses new entries even to root, so the last two cases fail whichever user runs the
    // tests; a folder with its write permission removed would not stop root.
    const Case cases[] = {
        {dir.file("file"), "Cannot create the folder '" + dir.file("file") + "': Not a directory"},
        {"/proc/self/gelatower",
         "Cannot create the folder '/proc/self/gelatower': No such file or directory"},
        // A folder that exists but takes no new files.
        {"/proc/self", "Cannot write in the folder '/proc/self': No such file or directory"},
    };
    for (const Case& c : cases) {
        const platform::FileResult<> writable = PersistentData::checkWritable(c.folder);
        EXPECT_FALSE(writable);
        EXPECT_EQ(writable.error, c.error);
    }
}

}  // namespace
