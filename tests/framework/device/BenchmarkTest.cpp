/*
 * Exercises named stopwatches whose time comes from a replaceable clock, so the expected durations
 * are exact. A name runs from start to stop, which hands back whole milliseconds, logs one line
 * and keeps the result in a short list. The watches are reached through static functions and are
 * not owned by the fixture, so names and results are shared by whoever uses them.
 */
#include "framework/device/Benchmark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {

using Morv::Benchmark;
using namespace std::chrono_literals;

// Stopwatches on a clock the test moves by hand.
class BenchmarkTest : public ::testing::Test {
  protected:
    Benchmark::Clock::time_point now{};
    platform::LogCapture log;

    void SetUp() override {
        Benchmark::setClock([this] { return now; });
    }
    // The clock function holds a pointer to this fixture, so it must be taken out before the
    // fixture is destroyed.
    void TearDown() override { Benchmark::setClock(nullptr); }
};

TEST_F(BenchmarkTest, AStopLogsSecondsWithTwoDecimalsWholeMillisecondsAndTicks) {
    Benchmark::start("LoadLevel");
    now += 1500ms;
    int64_t elapsed = -1;
    Benchmark::stop("LoadLevel", elapsed);
    EXPECT_EQ(elapsed, 1500);
    EXPECT_EQ(
        log.texts(),
        (std::vector<std::string>{"[Benchmark::LoadLevel] Elapsed Time: 1.50s 1500ms tick: 1500000000"}));

    Benchmark::start("LoadLevel");  // the name is free again
    // 2346 microseconds give 2 whole milliseconds, 0.00 seconds and 2346000 ticks, one tick being
    // a nanosecond.
    now += 2346us;
    Benchmark::stop("LoadLevel", elapsed);
    EXPECT_EQ(elapsed, 2);
    EXPECT_EQ(log.texts().back(), "[Benchmark::LoadLevel] Elapsed Time: 0.00s 2ms tick: 2346000");
}

TEST_F(BenchmarkTest, StartingARunningNameKeepsTheFirstMeasurement) {
    Benchmark::start("Boot");
    now += 100ms;
    Benchmark::start("Boot");
    EXPECT_EQ(
        log.texts(),
        (std::vector<std::string>{"[Benchmark::start] Performance watcher with name Boot already exist."}));
    now += 100ms;
    int64_t elapsed = 0;
    Benchmark::stop("Boot", elapsed);
    // 200 counts from the first start; had the second one restarted the watch, it would be 100.
    EXPECT_EQ(elapsed, 200);
}

TEST_F(BenchmarkTest, StoppingANameThatIsNotRunningGivesZeroAndLogsNothing) {
    // A value other than zero, so that the check notices if stop leaves the output untouched.
    int64_t elapsed = 77;
    Benchmark::stop("Never", elapsed);
    EXPECT_EQ(elapsed, 0);
    Benchmark::start("Once");
    Benchmark::stop("Once", elapsed);
    log.clear();
    elapsed = 77;
    Benchmark::stop("Once", elapsed);  // already stopped
    EXPECT_EQ(elapsed, 0);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(BenchmarkTest, RunningWatchesAndTheLastResultsForTheOverlay) {
    Benchmark::start("B");
    Benchmark::start("A");
    now += 40ms;
    const std::vector<Benchmark::Running> running = Benchmark::running();
    ASSERT_EQ(running.size(), 2u);
    // B was started first, yet A leads: the list is not in starting order.
    EXPECT_EQ(running[0].name, "A");
    EXPECT_EQ(running[0].elapsedMs, 40);
    int64_t elapsed = 0;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Step " + std::to_string(i);
        Benchmark::start(name);
        now += 1ms;
        Benchmark::stop(name, elapsed);
    }
    const std::vector<Benchmark::Result>& results = Benchmark::results();
    ASSERT_EQ(results.size(), Benchmark::kKeptResults);
    // Eight watches are stopped and Step 2 is the oldest left, so six results are kept and the
    // earliest drop out first.
    EXPECT_EQ(results.front().name, "Step 2");
    EXPECT_EQ(results.back().name, "Step 7");
}

}  // namespace
