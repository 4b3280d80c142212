/*
 * Exercises atomic replacement, whole-file reading and clean-up of leftover temporaries against
 * real files in a fresh folder per test. Replacement writes a temporary next to the target and
 * renames it over, so besides the content the tests compare the folder listing: a forgotten
 * temporary shows up as an extra name. Failures come back as a result holding an error text, and
 * reach the log when the caller asks for that. One test lowers a process-wide resource limit and
 * changes a signal disposition, and has to put both back before it checks anything.
 */
#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "platform/core/Log.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::AtomicFile;
using platform::FileResult;
using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;
using storage_test::readAll;
using storage_test::TempDir;
using Names = std::vector<std::string>;

// The test framework builds a new fixture for each test, so each starts with an empty folder. The
// exact comparisons with dir.list() depend on that.
class AtomicFileTest : public ::testing::Test {
  protected:
    TempDir dir;
};

TEST_F(AtomicFileTest, ReplaceCreatesThenOverwritesAndLeavesNothingElse) {
    const std::string path = dir.file("DataSO_0.sdata");
    ASSERT_TRUE(AtomicFile::replace(path, std::string_view("a longer first content")));
    // The second content is shorter on purpose: writing over the old bytes without dropping the
    // rest would leave the tail of the first text behind "second".
    ASSERT_TRUE(AtomicFile::replace(path, std::string_view("second")));
    EXPECT_EQ(readAll(path), "second");
    EXPECT_EQ(dir.list(), Names{"DataSO_0.sdata"});

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // st_mode also carries the file type, so the mask keeps just the permission bits. 0600 lets
    // the owner read and write and gives nobody else access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AtomicFileTest, ReplaceWithNoBytesLeavesAnEmptyFile) {
    const std::string path = dir.put("prefs.json", "{}");
    ASSERT_TRUE(AtomicFile::replace(path, std::span<const uint8_t>()));
    // readAll also gives "" for a file it cannot open, so existence needs its own check to tell an
    // empty file from a deleted one.
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(readAll(path), "");
}

TEST_F(AtomicFileTest, FailedReplaceKeepsTheOldFileAndRemovesTheTemporary) {
    // The folder "missing" is not created, so the failure comes at the first step, before there is
    // a temporary to remove.
    const std::string missing = dir.file("missing/DataSO_0.sdata");
    FileResult<> replaced = AtomicFile::replace(missing, std::string_view("new"));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(replaced.error,
              "Cannot create a temporary file for '" + missing + "': No such file or directory");

    // A folder in place of the target: everything is written, the rename fails.
    const std::string folder = dir.file("target");
    dir.put("target/inside", "kept");
    replaced = AtomicFile::replace(folder, std::string_view("new"));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(replaced.error, "Cannot rename the temporary file over '" + folder + "': Is a directory");
    EXPECT_EQ(readAll(dir.file("target/inside")), "kept");
    // The temporary is made beside its target, so one left by the failed rename would be listed
    // here next to "target".
    EXPECT_EQ(dir.list(), Names{"target"});
    EXPECT_EQ(dir.list("target"), Names{"inside"});
}

// A file size limit makes the write itself fail part-way, as a full disk would.
TEST_F(AtomicFileTest, WriteFailurePartWayKeepsTheOldFile) {
    const std::string path = dir.put("DataSO_0.sdata", "old content");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the size limit. With the signal
    // ignored, the write fails with EFBIG instead, which is the "File too large" expected below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Just the soft limit drops, to 16 bytes. The hard limit stays as it was, so an unprivileged
    // process may raise the soft one again afterwards.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    // The result is stored and checked later: the limit holds for the whole process, so a test
    // report written to a file could hit it too.
    const FileResult<> replaced = AtomicFile::replace(path, std::string(4096, 'x'));

    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(replaced.error, "Cannot write '" + path + "': File too large");
    EXPECT_EQ(readAll(path), "old content");
    EXPECT_EQ(dir.list(), Names{"DataSO_0.sdata"});
}

TEST_F(AtomicFileTest, AFailureLoggedAsItIsNamesTheOperation) {
    const std::string missing = dir.file("missing/prefs.json");
    LogCapture log;
    // logIfFailed() passes the failure on, still testing as false, and adds the operation's name
    // in brackets before the unchanged error text.
    EXPECT_FALSE(AtomicFile::replace(missing, std::string_view("{}")).logIfFailed());
    EXPECT_FALSE(AtomicFile::read(missing).logIfFailed());
    EXPECT_EQ(
        log.entries(),
        (std::vector<LogEntry>{
            {LogLevel::Error, "[AtomicFile::replace] Cannot create a temporary file for '" + missing +
                                  "': No such file or directory"},
            {LogLevel::Error, "[AtomicFile::read] Cannot open '" + missing + "': No such file or directory"},
        }));
}

TEST_F(AtomicFileTest, ReadReturnsEveryByte) {
    // Larger than one read call, with every byte value.
    std::vector<uint8_t> bytes(200000);
    // 131 is odd, so each full block of 256 bytes holds every value once, and i / 256 shifts each
    // block against the one before: block 0 starts 0, 131, 6 and block 1 starts 1, 132, 7. A block
    // lost or repeated at a chunk border therefore shows.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + i / 256);
    const std::string path = dir.file("big.sdata");
    ASSERT_TRUE(AtomicFile::replace(path, bytes));
    EXPECT_EQ(AtomicFile::read(path).value, bytes);
    const FileResult<std::vector<uint8_t>> empty = AtomicFile::read(dir.put("empty", ""));
    // An empty file is a success with no bytes, not a failure.
    EXPECT_TRUE(empty);
    EXPECT_EQ(empty.value, std::vector<uint8_t>());
}

TEST_F(AtomicFileTest, ReadFailuresNameThePath) {
    const std::string missing = dir.file("DataSO_0.sdata");
    FileResult<std::vector<uint8_t>> read = AtomicFile::read(missing);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error, "Cannot open '" + missing + "': No such file or directory");
    // A folder exists, so the message says "read" where the missing file gave "open".
    read = AtomicFile::read(dir.path());
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error, "Cannot read '" + dir.path() + "': Is a directory");
    // A FIFO with no writer would block a reader that opened it blocking: refused at once, unopened.
    const std::string fifo = dir.file("fifo.sdata");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    read = AtomicFile::read(fifo);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error, "Cannot read '" + fifo + "': not a regular file");
    // This device never reaches an end of file, so reading until the end would not return.
    read = AtomicFile::read("/dev/zero");
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error, "Cannot read '/dev/zero': not a regular file");
}

TEST_F(AtomicFileTest, StaleTemporariesOfInterruptedWritesAreRemoved) {
    namespace fs = std::filesystem;
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    // Creates a file and, if stale, sets its modification time back five minutes, since age as
    // well as name decides what is removed.
    auto put = [&](const std::string& name, bool stale) {
        const std::string path = dir.put(name, "left over");
        if (stale) fs::last_write_time(path, old);
        return path;
    };
    const std::string stale = put("DataSO_0.sdata.tmp.a1B2c3", true);
    const std::string fresh = put("DataSO_0.sdata.tmp.Z9y8X7", false);  // a write of another process, maybe
    // All four are old enough, so their names alone must save them: no ".tmp." part, three
    // characters after it instead of six, something following the six, and a hyphen among the six.
    const std::string kept[] = {put("DataSO_0.sdata", true), put("notes.tmp.abc", true),
                                put("notes.tmp.abcdef.bak", true), put("notes.tmp.ab-def", true)};
    fs::create_directory(dir.file("folder.tmp.abcdef"));
    // Name and age both match here, so what keeps this entry is that it is a folder. The time is
    // set last because creating the folder stamps it with the current one.
    fs::last_write_time(dir.file("folder.tmp.abcdef"), old);

    LogCapture log;
    EXPECT_EQ(AtomicFile::removeStaleTemporaries(dir.path()), 1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::is_directory(dir.file("folder.tmp.abcdef")));
    EXPECT_EQ(log.texts(), std::vector<std::string>{"[AtomicFile::removeStaleTemporaries] Removed '" + stale +
                                                    "', left by an interrupted write"});
    // A missing folder has nothing to remove.
    EXPECT_EQ(AtomicFile::removeStaleTemporaries(dir.file("none")), 0);
}

}  // namespace
