#include "platform/assets/SceneLoader.h"

#include <new>
#include <stdexcept>

#include "platform/assets/Instantiator.h"
#include "platform/assets/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {

// Where a scene is parsed: on a worker thread, or, in builds without threads (the web page, which would
// otherwise need cross-origin isolation), on the main thread at the loader's next poll.
#ifdef __EMSCRIPTEN__
constexpr std::launch kParseLaunch = std::launch::deferred;
#else
constexpr std::launch kParseLaunch = std::launch::async;
#endif

}  // namespace

SceneLoader::SceneLoader(Engine& engine, AssetDatabase& assets) : engine_(engine), assets_(assets) {
    if (engine_.system<SceneLoader>())
        throw std::logic_error("[SceneLoader::SceneLoader] A scene loader is already running");
    engine_.addSystem(*this);
    engine_.attachSystem(*this);
}

SceneLoader::~SceneLoader() {
    engine_.detachSystem(*this);
    engine_.removeSystem(*this);
    // Futures of std::async wait for their worker when destroyed.
    pending_.clear();
}

std::vector<std::string> SceneLoader::scenesInBuild() const {
    std::vector<std::string> names;
    for (const std::string& path : assets_.list("scenes")) {
        // Cuts off folder and extension: "scenes/Game.json" becomes "Game.json", then "Game". A
        // path such as "scenes/old/A.json" still has a slash after the first cut and is skipped,
        // so files in subfolders take no build index.
        std::string_view rest = std::string_view(path).substr(std::string_view("scenes/").size());
        if (rest.find('/') != std::string_view::npos) continue;
        names.emplace_back(rest.substr(0, rest.size() - std::string_view(".json").size()));
    }
    return names;
}

int SceneLoader::sceneCountInBuild() const {
    return static_cast<int>(scenesInBuild().size());
}

int SceneLoader::buildIndexOf(std::string_view name) const {
    std::vector<std::string> names = scenesInBuild();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AsyncOperation> SceneLoader::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("[SceneLoader::loadSceneAsync] The build has no scene '{0}'", name);
        ++failedLoads_;
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = std::string(name);
    std::string path = "scenes/" + std::string(name) + ".json";
    AssetDatabase::RootHold hold = assets_.holdRoot();
    auto parse = [database = assets_.parsingCopy(), path] { return database->parseScene(path); };
    pending_.push_back({operation, mode, index, std::move(hold), std::move(parse), {}, nullptr});
    return operation;
}

Scene* SceneLoader::loadScene(std::string_view name, LoadSceneMode mode) {
    int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("[SceneLoader::loadScene] The build has no scene '{0}'", name);
        ++failedLoads_;
        return nullptr;
    }
    AssetDatabase::RootHold hold = assets_.holdRoot();
    std::string error;
    Scene* scene = nullptr;
    try {
        auto parsed = assets_.parseScene("scenes/" + std::string(name) + ".json");
        scene = activate(*parsed, std::string(name), index, mode, error);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!scene) {
        Log::error("[SceneLoader::loadScene] {0}", error);
        ++failedLoads_;
    }
    return scene;
}

void SceneLoader::beginFrame() {
    for (Pending& pending : pending_)
        if (pending.parse) {
            pending.parsing = std::async(kParseLaunch, std::move(pending.parse));
            pending.parse = nullptr;
        }
    while (!pending_.empty()) {
        Pending& front = pending_.front();
        AsyncOperation& op = *front.operation;
        if (!front.parsed) {
            const std::future_status status = front.parsing.wait_for(std::chrono::seconds(0));
            if (!waitForParsing_ && status == std::future_status::timeout) return;
            try {
                front.parsed = front.parsing.get();
                op.progress_ = 0.9f;
            } catch (const std::bad_alloc&) {
                // Out of memory on the worker (std::async hands its exception over here): the run
                // cannot go on, and a scene that is not loaded would leave it waiting for ever.
                throw;
            } catch (const std::exception& e) {
                op.error_ = e.what();
            }
            // A parse run here, on the main thread, took this frame: the scene is built in the next one,
            // so that a load spreads over frames and its progress shows in between.
            if (status == std::future_status::deferred && front.parsed && !waitForParsing_) return;
        }
        if (front.parsed) {
            if (!op.allowActivation_) return;
            Scene* scene = activate(*front.parsed, op.sceneName_, front.buildIndex, front.mode, op.error_);
            if (scene) {
                op.sceneHandle_ = scene->handle();
                op.progress_ = 1.0f;
            }
        }
        if (!op.error_.empty()) {
            Log::error("[SceneLoader::loadSceneAsync] {0}", op.error_);
            ++failedLoads_;
        }
        op.done_ = true;
        pending_.erase(pending_.begin());
    }
}

Scene* SceneLoader::activate(const Template& parsed, const std::string& name, int buildIndex,
                             LoadSceneMode mode, std::string& error) {
    Scene& scene = engine_.createScene(name, buildIndex);
    int handle = scene.handle();
    auto replaceOthers = [&] {
        if (mode != LoadSceneMode::Single) return;
        engine_.setActiveScene(scene);
        std::vector<Scene*> others;
        for (Scene* s : engine_.loadedScenes())
            if (s != &scene && !s->isKeepAlive()) others.push_back(s);
        for (Scene* s : others) engine_.unloadScene(*s);
    };
    try {
        Instantiator::instantiateScene(parsed, scene, assets_, replaceOthers);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        // The build destroyed what it made and unloaded the data assets it loaded.
        error = e.what();
        if (Scene* failed = Scene::fromHandle(handle)) engine_.unloadScene(*failed);
        return nullptr;
    }
    Scene* loaded = Scene::fromHandle(handle);
    if (loaded) Application::sceneLoaded().emit(*loaded, mode);
    return loaded;
}

}  // namespace platform
