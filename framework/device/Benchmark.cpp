/*
 * Measures named intervals and keeps the latest outcomes for display. start files a time point
 * under the name; stop takes it out again, logs the difference and adds it to the results; running
 * reads the open entries without ending them. They share one State, and their time points come
 * from the same now(), so start and stop have to see the same clock.
 */
#include "framework/device/Benchmark.h"

#include <cstdio>
#include <map>

#include "platform/core/Log.h"

namespace Morv {

namespace {

struct State {
    std::map<std::string, Benchmark::Clock::time_point> _table;
    std::vector<Benchmark::Result> results;
    std::function<Benchmark::Clock::time_point()> now;
};

// Built on first use, so a stopwatch can be started even from another file's static initializer.
State& state() {
    static State s;
    return s;
}

Benchmark::Clock::time_point now() {
    const State& s = state();
    return s.now ? s.now() : Benchmark::Clock::now();
}

int64_t wholeMilliseconds(Benchmark::Clock::duration elapsed) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

}  // namespace

void Benchmark::start(const std::string& name) {
    const Clock::time_point started = now();
    if (!state()._table.emplace(name, started).second)
        platform::Log::info("[Benchmark::start] Performance watcher with name {0} already exist.", name);
}

void Benchmark::stop(const std::string& name, int64_t& elapsedTime) {
    elapsedTime = 0;
    State& s = state();
    auto running = s._table.find(name);
    if (running == s._table.end()) return;
    // Taken before the erase, which invalidates the iterator.
    const Clock::duration elapsed = now() - running->second;
    s._table.erase(running);
    // Cut, not rounded: 21.9 ms is returned as 21, while the seconds text comes from the exact
    // value and reads 0.02.
    const int64_t ms = wholeMilliseconds(elapsed);
    const double exactMs = std::chrono::duration<double, std::milli>(elapsed).count();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", exactMs / 1000.0);
    platform::Log::info("[Benchmark::{0}] Elapsed Time: {1}s {2}ms tick: {3}", name, seconds, ms,
                        static_cast<int64_t>(elapsed.count()));
    elapsedTime = ms;
    // Makes room first, so the list does not grow past kKeptResults.
    if (s.results.size() == kKeptResults) s.results.erase(s.results.begin());
    s.results.push_back({name, ms});
}

std::vector<Benchmark::Running> Benchmark::running() {
    const Clock::time_point at = now();
    std::vector<Running> out;
    for (const auto& [name, started] : state()._table) out.push_back({name, wholeMilliseconds(at - started)});
    return out;
}

const std::vector<Benchmark::Result>& Benchmark::results() {
    return state().results;
}

void Benchmark::setClock(std::function<Clock::time_point()> clock) {
    // Start times of the old clock mean nothing to the new one, so the state is dropped, finished
    // results included. This has to come before the assignment, or the new clock would be
    // discarded too.
    state() = State{};
    state().now = std::move(clock);
}

}  // namespace Morv
