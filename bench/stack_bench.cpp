// The stack's follow pass: nanoseconds per node and frame for rows of 100, 1,000 and 5,000 authored
// nodes, the root swaying sideways every frame so that every node moves.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "framework/core/Dispatcher.h"
#include "game/shared/EvolveGateSO.h"
#include "game/shared/ICollectable.h"
#include "game/stack/StackSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/TemplateParser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Resources.h"

namespace {

struct Cone : ICollectable {
    float value() const override { return 1.0f; }
    CollectableType type() const override { return CollectableType::Cornet; }
};

// Google Benchmark may call this function several times per row length while it settles the
// iteration count, so each call builds its own engine and stack and takes them down again. The
// timed loop calls the stack's update directly rather than engine.step, which keeps the rest of
// the engine's work out of the figure.
void BM_StackFollow(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    platform::Resources::setAssetsRoot(GELATOWER_SOURCE_DIR "/assets");
    platform::AssetDatabase& assets = platform::AssetDatabase::shared();
    platform::Physics::setLayerNames(&platform::AssetDatabase::sharedLayerNames);
    platform::Engine engine;
    // As in the game: nodes subscribe to their contacts when enabled.
    platform::SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
    std::vector<std::string> chain;
    auto runner = platform::TemplateParser::parse(assets, "bench/Runner.json",
                                                  R"({"name": "Stack", "components": [{"type": "StackSystem",
            "fields": {"_stackSystemSO": "data/stack/StackSystemSO.json"}}]})",
                                                  false, chain);
    auto& stack = *platform::Instantiator::instantiate(*runner).getComponent<StackSystem>();
    stack.initialize(assets.load<EvolveGateSO>("data/track/EvolveGateSO.json"));
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) stack.addStackNode(Cone());
    // 30 steps of 1/60 s make half a second of simulated time before timing starts.
    for (int i = 0; i < 30; ++i) engine.step(1.0f / 60.0f);  // pick-up pulses over

    platform::Transform& root = stack.transform();
    float phase = 0.0f;
    for (auto _ : state) {
        phase += 0.05f;
        // x sways between -2 and 2 and repeats after about 126 frames (2 pi / 0.05), while z grows
        // by 0.05 a frame.
        root.setPosition({2.0f * std::sin(phase), 0.0f, phase});
        stack.update();
    }
    benchmark::DoNotOptimize(stack.bringLastItemPos());
    // kIsRate divides nodes times iterations by the time, and kInvert turns nodes per second into
    // seconds per node. With 100 nodes, 1,000 iterations in 0.01 s give 0.0000001 s, shown as
    // 100n.
    state.counters["ns_per_node"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The nodes go first and the engine steps once more while the assets are still loaded;
    // unloading comes last.
    stack.destroyAllNodes();
    engine.step(1.0f / 60.0f);
    assets.unloadAll();
}
BENCHMARK(BM_StackFollow)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN because the types must be registered before the
// first run parses a template that names StackSystem.
int main(int argc, char** argv) {
    // The classes the project's content names.
    app::registerAppTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
