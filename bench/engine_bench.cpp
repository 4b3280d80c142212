// Engine hot paths: component updates, animation steps and task resumes, in nanoseconds per item.

#include <benchmark/benchmark.h>

#include "platform/animation/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Task.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

struct Spinner : Component {
    float angle = 0.0f;
    void update() override { angle += 0.5f; }
};

// Nanoseconds per item and iteration, for `count` items handled in every iteration.
benchmark::Counter perItem(const benchmark::State& state, int count) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * count,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

Task C_Tick(int* counter) {
    while (true) {
        ++*counter;
        co_await nextFrame();
    }
}

void BM_ComponentUpdate(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    // Ten components per object, as a game object with several behaviours has.
    for (int i = 0; i < count / 10; ++i) {
        SceneObject& o = SceneObject::create("o");
        for (int k = 0; k < 10; ++k) o.addComponent<Spinner>();
    }
    engine.clock().fixedDeltaTime = 1e9f;  // no fixed steps: only update and lateUpdate passes run
    engine.step(0.001f);
    for (auto _ : state) engine.step(0.001f);
    // Per component and frame; each frame runs both the update and the lateUpdate pass.
    state.counters["ns_per_update"] = perItem(state, count);
}
BENCHMARK(BM_ComponentUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AnimationStep(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& t = SceneObject::create("a").transform();
        Tween::moveLocal(t, {1, 2, 3}, 1.0f).ease(Ease::OutQuad).loops(-1, LoopType::PingPong);
    }
    engine.clock().fixedDeltaTime = 1e9f;
    engine.step(0.001f);
    for (auto _ : state) engine.step(0.001f);
    state.counters["ns_per_animation"] = perItem(state, count);
}
BENCHMARK(BM_AnimationStep)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_TaskResume(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    int counter = 0;
    Component& host = SceneObject::create("host").addComponent<Spinner>();
    for (int i = 0; i < count; ++i) host.startTask(C_Tick(&counter));
    host.setEnabled(false);
    engine.clock().fixedDeltaTime = 1e9f;
    engine.step(0.001f);
    for (auto _ : state) engine.step(0.001f);
    state.counters["ns_per_resume"] = perItem(state, count);
}
BENCHMARK(BM_TaskResume)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Log::setConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
