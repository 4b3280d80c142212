#pragma once
// Benchmark: named stopwatches for measuring how long something took.
//
//   Benchmark::start("LoadLevel");
//   ...
//   int64_t ms = 0;
//   Benchmark::stop("LoadLevel", ms);   // logs "[Benchmark::LoadLevel] Elapsed Time: 0.02s 21ms tick: ..."
//
// A name runs from start to stop and can be reused after. Starting a name that runs logs
// "[Benchmark::start] Performance watcher with name <name> already exist." and the first measurement goes
// on; stopping a name that does not run gives 0 and logs nothing. Ticks are the steady clock's
// (nanoseconds here). The performance overlay shows the running stopwatches and the last few results.
// Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Morv {

class Benchmark {
  public:
    using Clock = std::chrono::steady_clock;

    static void start(const std::string& name);
    static void stop(const std::string& name, int64_t& elapsedTime);

    struct Running {
        std::string name;
        int64_t elapsedMs;
    };
    struct Result {
        std::string name;
        int64_t elapsedMs;
    };
    // The running stopwatches by name, with the milliseconds so far.
    static std::vector<Running> running();
    // The last kKeptResults stopped measurements, oldest first.
    static const std::vector<Result>& results();
    static constexpr size_t kKeptResults = 6;

    // Replaces the clock (tests); null puts the steady clock back. Also forgets every stopwatch.
    static void setClock(std::function<Clock::time_point()> now);
};

}  // namespace Morv
