#pragma once
// SceneLoader: loads scenes by name from "scenes/NAME.json" of an asset database.
//
// The scenes in the build are the files of the scenes folder, sorted by name; a scene's build index is
// its position in that list. Single mode replaces every loaded scene except the keep-alive area; additive
// mode adds the scene beside them. The objects of the new scene are built inactive; in single mode the new
// scene then becomes the active one and the old scenes are unloaded; then the objects are activated
// (awake, onEnable) and Application::sceneLoaded(scene, mode) is sent. Engine::setActiveScene and
// unloadScene send activeSceneChanged and sceneUnloaded.
//
// Asynchronous loads parse on a worker thread that starts at the beginning of the next frame, so that the
// frame that asks for a load (the first frame of a run, showing the loading screen) is drawn and presented
// without a parse competing for the processor; the loader, an engine system, polls them at the start of
// each frame and activates finished ones in request order. The worker parses on a copy of the database
// (AssetDatabase::parsingCopy) that it owns, so it reads nothing the main thread changes and holds no
// pointer into the loader, the database or the engine. From its start to its end a load holds the
// database's root, so the whole load reads one assets folder (changing it meanwhile is refused). The web
// build has no threads: there the parse runs on the main thread at the first poll after the request and
// the scene is built at the next, so a load still takes frames and reports its progress between them.
// A scene that fails to load logs the ContentError as an error and changes no scene; the data assets its
// build loaded are unloaded again (with onDisable). The loader adds itself to the engine and removes
// itself when destroyed (waiting for its workers); it must not outlive the engine or the asset database.
// At most one loader exists per engine; Engine::running<SceneLoader>() finds it.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/core/Application.h"
#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;
class Scene;
class Template;

class SceneLoader final : public EngineSystem {
  public:
    explicit SceneLoader(Engine& engine, AssetDatabase& assets = AssetDatabase::shared());
    ~SceneLoader() override;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Starts a load; nullptr, with an error logged, when the build has no scene of that name.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Loads now; nullptr, with an error logged, when the scene is missing or fails to load.
    Scene* loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    int sceneCountInBuild() const;
    // The scene names in build order ("Boot", "Game").
    std::vector<std::string> scenesInBuild() const;
    // -1 for a name that is not in the build.
    int buildIndexOf(std::string_view name) const;

    // With waitForParsing on, a frame's poll waits for the oldest load's parse to end instead of looking
    // again in the next frame, so that a load takes the same number of frames on every run: headless runs,
    // stepped at fixed frames, stay reproducible. Default off.
    void setWaitForParsing(bool wait) { waitForParsing_ = wait; }
    bool waitForParsing() const { return waitForParsing_; }

    // Loads that failed (a scene that is not in the build, or one whose content is refused) since the
    // loader started: a program that cannot go on without its scene stops on it.
    int failedLoads() const { return failedLoads_; }

    void beginFrame() override;

  private:
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        LoadSceneMode mode;
        int buildIndex;
        AssetDatabase::RootHold rootHold;
        std::function<std::shared_ptr<const Template>()> parse;  // until the worker starts
        std::future<std::shared_ptr<const Template>> parsing;
        std::shared_ptr<const Template> parsed;
    };

    Scene* activate(const Template& scene, const std::string& name, int buildIndex, LoadSceneMode mode,
                    std::string& error);

    Engine& engine_;
    AssetDatabase& assets_;
    std::vector<Pending> pending_;
    bool waitForParsing_ = false;
    int failedLoads_ = 0;
};

}  // namespace platform
