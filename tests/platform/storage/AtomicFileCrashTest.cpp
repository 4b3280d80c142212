// A writer killed at random moments must leave a save file that decodes to one whole value.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/NrbfString.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::AtomicFile;
using platform::FileResult;
using platform::NrbfString;
using storage_test::TempDir;

// Value number n: its number, then padding of a length that jumps around between 0 and 19999 bytes, so a
// file cut short or mixed from two values cannot pass for a whole one.
std::string valueFor(uint32_t n) {
    std::string text = "{\"n\":" + std::to_string(n) + ",\"pad\":\"";
    text.append((n * 7919u) % 20000u, static_cast<char>('a' + n % 26));
    return text + "\"}";
}

uint32_t numberIn(const std::string& text) {
    return static_cast<uint32_t>(std::stoul(text.substr(5)));
}

// Saves values first, first + 1, ... until killed; tells the parent through `ready` once it is running.
[[noreturn]] void saveForever(const std::string& path, uint32_t first, int ready) {
    const char started = 1;
    if (::write(ready, &started, 1) != 1) ::_exit(2);
    ::close(ready);
    for (uint32_t n = first;; ++n) {
        if (!AtomicFile::replace(path, NrbfString::write(valueFor(n)))) ::_exit(1);
    }
}

TEST(AtomicFileCrash, KilledWriterLeavesTheLastWholeValue) {
    constexpr int kRounds = 200;
    constexpr uint32_t kValuesPerRound = 1000000;
    TempDir dir;
    const std::string path = dir.file("DataSO_0.sdata");
    ASSERT_TRUE(AtomicFile::replace(path, NrbfString::write(valueFor(0))));

    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    uint32_t lastSeen = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const uint32_t first = static_cast<uint32_t>(round) * kValuesPerRound;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            saveForever(path, first, ready[1]);
        }
        ::close(ready[1]);
        char started = 0;
        const bool running = ::read(ready[0], &started, 1) == 1;
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(running);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the writer stopped on its own, status " << status;

        SCOPED_TRACE("round " + std::to_string(round));
        const FileResult<std::vector<uint8_t>> bytes = AtomicFile::read(path);
        ASSERT_TRUE(bytes) << bytes.error;
        std::string text;
        ASSERT_NO_THROW(text = NrbfString::read(bytes.value));
        const uint32_t n = numberIn(text);
        ASSERT_EQ(text, valueFor(n));
        // Either this round's writer saved nothing yet, or the file holds one of its values; never older.
        ASSERT_TRUE(n == lastSeen || (n >= first && n < first + kValuesPerRound)) << "value " << n;
        lastSeen = n;
    }

    // Every temporary file left behind is a write the kill interrupted between creation and rename.
    int interrupted = 0;
    for (const std::string& name : dir.list())
        if (name.starts_with("DataSO_0.sdata.tmp.")) ++interrupted;
    ::testing::Test::RecordProperty("interrupted_writes", interrupted);
    EXPECT_GT(interrupted, 0) << "no kill landed inside a write, so the test proved nothing";
}

}  // namespace
