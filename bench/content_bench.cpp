// Content loading: instantiating a 500-object template (budget 2 ms) and loading every asset of the
// project as at start-up (budget 20 ms), in milliseconds per run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

using namespace platform;

namespace {

// A typical authored behaviour: a few scalars, a vector, a rotation and two references.
class Follower : public Component {
  public:
    float speed = 1.0f;
    int32_t lane = 0;
    glm::vec3 offset{0.0f};
    glm::quat tilt{1.0f, 0.0f, 0.0f, 0.0f};
    Ref<Transform> target;
    Ref<SceneObject> group;
};

// The names given here are the keys that the template's "fields" objects use, so a rename has to
// be made in fiveHundredObjects() as well.
GELATOWER_REFLECT(Follower, Component) {
    type.field("speed", &Follower::speed)
        .field("lane", &Follower::lane)
        .field("offset", &Follower::offset)
        .field("tilt", &Follower::tilt)
        .field("target", &Follower::target)
        .field("group", &Follower::group);
}

// Kept apart from the app's own registration because this class exists only in the benchmark; main
// calls it before any template naming "Follower" is loaded.
void registerFollower() {
    GELATOWER_REGISTER(Follower);
}

// 1 root, 20 groups of 1 + 24 items: 501 objects, each with one Follower whose references resolve.
std::string fiveHundredObjects() {
    Json groups = Json::array();
    for (int g = 0; g < 20; ++g) {
        Json items = Json::array();
        // Item names repeat from group to group, but each "target" names a group, and those names
        // are unique: the 24 items of g = 3 all point at "Group3", their own parent. Rotations run
        // from 0 to 15 * 23 = 345 degrees, short of a full turn.
        for (int i = 0; i < 24; ++i)
            items.push_back({{"name", "Item" + std::to_string(i)},
                             {"transform", {{"position", {i, 0, g}}, {"rotation", {0, 15 * i, 0}}}},
                             {"components",
                              {{{"type", "Follower"},
                                {"fields",
                                 {{"speed", 2.5},
                                  {"lane", i % 3},
                                  {"offset", {0, 1, 0}},
                                  {"tilt", {0, 0, 5}},
                                  {"target", "Group" + std::to_string(g)},
                                  {"group", ""}}}}}}});
        groups.push_back({{"name", "Group" + std::to_string(g)},
                          {"components", {{{"type", "Follower"}, {"fields", {{"group", ""}}}}}},
                          {"children", items}});
    }
    Json root = {{"name", "Level"}, {"components", {{{"type", "Follower"}}}}, {"children", groups}};
    return root.dump();
}

std::string scratchFolder() {
    // mkdtemp overwrites the six X characters in place, so the string must be writable and holds
    // the real folder name afterwards.
    std::string pattern = "/tmp/gelatower-bench-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    std::filesystem::create_directories(pattern + "/templates");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller reads it.
    std::ofstream(pattern + "/templates/Level.json") << fiveHundredObjects();
    return pattern;
}

void BM_Instantiate500ObjectTemplate(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    const std::string folder = scratchFolder();
    AssetDatabase assets(folder);
    // Loaded once ahead of the loop, so reading and parsing the JSON stay out of the measured
    // time.
    auto level = assets.loadTemplate("templates/Level.json");
    Engine engine;
    for (auto _ : state) {
        SceneObject& root = Instantiator::instantiate(*level);
        // Teardown is not timed, yet it has to happen in every iteration, or the scene would grow
        // by a whole level each time.
        state.PauseTiming();
        Object::destroyImmediate(&root);
        engine.step(0.0f);
        state.ResumeTiming();
    }
    state.counters["objects"] = level->objectCount();
    // The library may call this function several times while it settles on an iteration count;
    // each call makes its own folder and removes it here.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Instantiate500ObjectTemplate)->Unit(benchmark::kMillisecond);

// A fresh database loads every data asset and template and parses every scene of the project's assets.
void BM_LoadEveryProjectAsset(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    int loaded = 0;
    for (auto _ : state) {
        // Built inside the loop so that no iteration can reuse what an earlier database holds. The
        // path is joined by literal concatenation, so the macro must expand to a string literal.
        AssetDatabase assets(GELATOWER_SOURCE_DIR "/assets");
        // Reset on each pass, so the counter reports the assets of one pass and not a sum over
        // iterations.
        loaded = 0;
        try {
            for (const std::string& path : assets.list("data")) assets.loadDataAsset(path), ++loaded;
            for (const std::string& path : assets.list("templates")) assets.loadTemplate(path), ++loaded;
            for (const std::string& path : assets.list("scenes")) assets.parseScene(path), ++loaded;
        } catch (const ContentError& e) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError(e.what());
            break;
        }
    }
    state.counters["assets"] = loaded;
}
BENCHMARK(BM_LoadEveryProjectAsset)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The classes the project's content names, and the benchmark's own.
    app::registerAppTypes();
    registerFollower();
    // Initialize takes the flags it knows out of argv, so whatever is left for the next check is a
    // mistyped or unsupported option.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
