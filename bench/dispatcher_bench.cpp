// Dispatcher delivery against Boost.Signals2 as the peer, in ns per handler call:
//   Global     one event name, 100 listeners (one scene object each), global dispatch
//   Local      local dispatch to the sender's own listener
//   Propagate  bubbling from the leaf of a 10-level parent chain whose every level listens
// The peer runs the same fan-out: one signal with 100 slots, one signal with one slot, and ten signals
// (one per level) emitted in turn. Heap allocations are counted by replacing the global operator new in
// this program; "allocs" is allocations per iteration (per delivery).

#include <benchmark/benchmark.h>

#include <atomic>
#include <boost/signals2.hpp>
#include <cstdlib>
#include <new>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "framework/core/MorvExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new allocates with malloc, so free is its matching release (GCC cannot see that).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Morv::Event;
using platform::SceneObject;

class Counter : public platform::Component {
  public:
    void onEvent(SceneObject*, Event<int>& e) { calls += e.data(); }
    long calls = 0;
};

struct Peer {
    long calls = 0;
    void onEvent(SceneObject*, Event<int>& e) { calls += e.data(); }
};

using PeerSignal = boost::signals2::signal<void(SceneObject*, Event<int>&)>;

void report(benchmark::State& state, long callsPerIteration, long allocationsBefore) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ns_per_call"] =
        benchmark::Counter(iterations * static_cast<double>(callsPerIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs"] = static_cast<double>(g_allocations.load() - allocationsBefore) / iterations;
}

struct World {
    World() {
        platform::Log::setConsoleEnabled(false);
        SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
    }
    platform::Engine engine;
};

void BM_Global_Dispatcher(benchmark::State& state) {
    World world;
    std::vector<Counter*> listeners;
    for (int i = 0; i < 100; ++i) {
        Counter& c = SceneObject::create("L").addComponent<Counter>();
        Morv::MorvExtensions::addListener(&c, "E", &Counter::onEvent);
        listeners.push_back(&c);
    }
    Morv::Dispatcher& dispatcher = *Morv::Dispatcher::instance();
    Event<int> event("E", 1);
    dispatcher.dispatch(nullptr, event, false);  // first call sizes the snapshot buffer
    const long before = g_allocations.load();
    for (auto _ : state) dispatcher.dispatch(nullptr, event, false);
    report(state, 100, before);
    benchmark::DoNotOptimize(listeners[99]->calls);
}

void BM_Global_Signals2(benchmark::State& state) {
    PeerSignal signal;
    std::vector<Peer> peers(100);
    for (Peer& p : peers) signal.connect([&p](SceneObject* s, Event<int>& e) { p.onEvent(s, e); });
    Event<int> event("E", 1);
    const long before = g_allocations.load();
    for (auto _ : state) signal(nullptr, event);
    report(state, 100, before);
    benchmark::DoNotOptimize(peers[99].calls);
}

void BM_Local_Dispatcher(benchmark::State& state) {
    World world;
    for (int i = 0; i < 99; ++i) {
        Counter& other = SceneObject::create("L").addComponent<Counter>();
        Morv::MorvExtensions::addListener(&other, "E", &Counter::onEvent);
    }
    Counter& self = SceneObject::create("Self").addComponent<Counter>();
    Morv::MorvExtensions::addListener(&self, "E", &Counter::onEvent);
    Morv::Dispatcher& dispatcher = *Morv::Dispatcher::instance();
    Event<int> event("E", 1);
    const long before = g_allocations.load();
    for (auto _ : state) dispatcher.dispatch(&self.sceneObject(), event, true);
    report(state, 1, before);
    benchmark::DoNotOptimize(self.calls);
}

void BM_Local_Signals2(benchmark::State& state) {
    PeerSignal signal;
    Peer peer;
    signal.connect([&peer](SceneObject* s, Event<int>& e) { peer.onEvent(s, e); });
    Event<int> event("E", 1);
    const long before = g_allocations.load();
    for (auto _ : state) signal(nullptr, event);
    report(state, 1, before);
    benchmark::DoNotOptimize(peer.calls);
}

void BM_Propagate_Dispatcher(benchmark::State& state) {
    World world;
    platform::Transform* parent = nullptr;
    Counter* leaf = nullptr;
    for (int level = 0; level < 10; ++level) {
        leaf = &SceneObject::create("Level", parent).addComponent<Counter>();
        Morv::MorvExtensions::addListener(leaf, "E", &Counter::onEvent);
        parent = &leaf->transform();
    }
    Morv::Dispatcher& dispatcher = *Morv::Dispatcher::instance();
    Event<int> event("E", 1);
    const long before = g_allocations.load();
    for (auto _ : state) dispatcher.propagate(&leaf->sceneObject(), event);
    report(state, 10, before);
    benchmark::DoNotOptimize(leaf->calls);
}

void BM_Propagate_Signals2(benchmark::State& state) {
    std::vector<PeerSignal> levels(10);
    std::vector<Peer> peers(10);
    for (int i = 0; i < 10; ++i)
        levels[i].connect([p = &peers[i]](SceneObject* s, Event<int>& e) { p->onEvent(s, e); });
    Event<int> event("E", 1);
    const long before = g_allocations.load();
    for (auto _ : state)
        for (PeerSignal& level : levels) {
            level(nullptr, event);
            if (event.stopPropagate()) break;
        }
    report(state, 10, before);
    benchmark::DoNotOptimize(peers[9].calls);
}

BENCHMARK(BM_Global_Dispatcher);
BENCHMARK(BM_Global_Signals2);
BENCHMARK(BM_Local_Dispatcher);
BENCHMARK(BM_Local_Signals2);
BENCHMARK(BM_Propagate_Dispatcher);
BENCHMARK(BM_Propagate_Signals2);

}  // namespace

BENCHMARK_MAIN();
