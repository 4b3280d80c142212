// Physics step cost: N colliders on a grid, 100 of them (with rigid bodies) moving every step on small
// circles that take them in and out of their neighbours' triggers. Reports microseconds per fixed step
// and the heap allocations of steady steps, counted through a replaced operator new and Bullet's own
// allocation hook (Bullet allocates with malloc, not new).

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};

void count() {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
void* bulletAlloc(size_t size) {
    count();
    return std::malloc(size);
}
void bulletFree(void* p) {
    std::free(p);
}
}  // namespace

// GCC 12 flags free() in a replaced operator delete as mismatched once it sees both in one file; the pair
// is matched by construction (both go through malloc and free).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace platform;

namespace {

struct Counter : Component {
    int contacts = 0;
    void onTriggerEnter(Collider&) override { ++contacts; }
    void onTriggerExit(Collider&) override { ++contacts; }
};

void BM_PhysicsStep(benchmark::State& state) {
    btAlignedAllocSetCustom(bulletAlloc, bulletFree);
    Engine engine;
    PhysicsSystem physics;
    engine.addSystem(physics);
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    const float spacing = 2.0f;
    std::vector<Transform*> movers;
    std::vector<glm::vec3> homes;
    for (int i = 0; i < count; ++i) {
        SceneObject& o = SceneObject::create("c");
        const glm::vec3 home((i % side) * spacing, 0.0f, (i / side) * spacing);
        o.transform().setPosition(home);
        const bool moving = i % (count / 100) == 0 && static_cast<int>(movers.size()) < 100;
        if (moving) {
            o.addComponent<SphereCollider>().radius = 0.4f;
            o.addComponent<Rigidbody>();
            o.addComponent<Counter>();
            movers.push_back(&o.transform());
            homes.push_back(home);
        } else {
            BoxCollider& box = o.addComponent<BoxCollider>();
            box.size = glm::vec3(0.8f);
            box.isTrigger = true;
        }
    }
    engine.clock().fixedDeltaTime = 0.02f;
    float angle = 0.0f;
    auto frame = [&] {
        angle += 0.3f;
        for (size_t m = 0; m < movers.size(); ++m)
            movers[m]->setPosition(homes[m] +
                                   glm::vec3(std::cos(angle + m), 0.0f, std::sin(angle + m)) * 1.5f);
        engine.step(0.02f);  // one frame, one fixed step
    };
    for (int i = 0; i < 200; ++i) frame();  // warm-up: pair lists and Bullet's pools reach their working size

    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) frame();
    g_counting = false;
    state.counters["allocs_per_step"] =
        static_cast<double>(g_allocations) / static_cast<double>(state.iterations());
    long events = 0;
    for (Transform* t : movers) events += t->sceneObject().getComponent<Counter>()->contacts;
    state.counters["contacts"] = physics.contactCount();
    state.counters["events_per_step"] =
        static_cast<double>(events) / static_cast<double>(state.iterations() + 200);
    engine.removeSystem(physics);
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Log::setConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
