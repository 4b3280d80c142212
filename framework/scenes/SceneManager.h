#pragma once
// SceneManager: changes the game's scenes, a keep-alive singleton of the boot scene.
//
//   pushScene(name, loadAsync)              stops every running property animation (not completing it),
//                                           then loads `name` behind a new DefaultTransition
//   pushScene(name, transition, loadAsync)  loads `name` behind `transition`; animations run on
//   addScene(name) / unloadAdditiveScene(name)   additive scenes on top of the current one
//
// A single-scene load replaces every loaded scene but the keep-alive area. It unloads the additive scenes,
// starts the load with its activation held back, and has the transition agent cover the screen; once
// covered, the activation is allowed and a frame task reports the progress as "SceneLoadingProgress"
// (float 0..1, to every listener: 0 first, then about every 0.1 s plus a frame, and 1 at completion).
// When the load is done, "SceneLoadingComplete" (the load operation) goes to the manager's own scene
// object only; the manager logs the load time and has the agent uncover the screen. A load is active from
// its start until the uncovering has finished, and only one can be: another single-scene load asked for
// meanwhile is refused with "[SceneManager::loadSceneAsync] There is an active scene operation. Cannot
// execute operations concurrently." (the additive scenes are unloaded all the same). loadAsync has no
// effect: loads always run in the background.
//
// A scene the build does not have is refused before anything changes, with an error naming it; the
// current scene keeps running. A load that fails in the platform (its file does not build) ends like a
// finished one: the screen is uncovered over the scene that was running and the manager is idle again.
// Pushing during a load leaves the running transition's animations alone, so that its uncovering ends and
// the manager does not wait for ever.
//
// Additive scenes: adding a name that is in the list is refused with "[SceneManager::loadAdditiveScene]
// Scene: NAME already loaded."; otherwise the scene loads at once (no transition), its name joins the
// list right away, and the loaded scene becomes the active one. Unloading "" removes the last one added;
// unloading an empty list or a name not in it throws std::logic_error and changes nothing.
//
// Without a transition agent the scene changes uncovered, with a warning. While enabled the manager logs
// the platform's scene loaded, unloaded and active-scene-changed notifications.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/SingletonDontDestroy.h"
#include "framework/scenes/ActiveScene.h"
#include "framework/scenes/ISceneTransition.h"
#include "framework/scenes/TransitionAgent.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/core/Application.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Scene;
}

namespace Morv {

class SceneManager : public SingletonDontDestroy<SceneManager> {
  public:
    using LoadOperation = std::shared_ptr<platform::AsyncOperation>;

    static inline const std::string SCENE_LOADING_PROGRESS = "SceneLoadingProgress";
    static inline const std::string SCENE_LOADING_COMPLETE = "SceneLoadingComplete";
    // Seconds of game time between two progress reports (plus one frame).
    static constexpr float kProgressInterval = 0.1f;

    // Carried; nothing reads or writes it.
    bool playedAtLeastOneLevel = false;

    void pushScene(const std::string& sceneName, bool loadAsync);
    // `transition` must not be null (std::invalid_argument).
    void pushScene(const std::string& sceneName, std::shared_ptr<ISceneTransition> transition,
                   bool loadAsync);
    void addScene(const std::string& sceneName);
    void unloadAdditiveScene(const std::string& sceneName);

    // From the start of a single-scene load until its uncovering has finished.
    bool isLoading() const { return _sceneOperation != nullptr; }
    const ActiveScene& currentScene() const { return _currentScene; }
    const ActiveScene& prevScene() const { return _prevScene; }
    const std::vector<std::string>& loadedAdditiveScenes() const { return _loadedAdditiveScenes; }
    // Seconds the last load took, once it completed.
    float sceneTotalLoadTime() const { return _sceneTotalLoadTime; }
    int sceneCount() const { return _sceneCount; }
    int sceneCountInBuildSettings() const { return _sceneCountInBuildSettings; }

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(SceneManager);

    void loadSceneAsync(const std::string& sceneName, std::shared_ptr<ISceneTransition> transition);
    // The continuation of the transition in: activation allowed, completion awaited, progress reported.
    void onCovered();
    platform::Task checkSceneLoading();
    void onSceneLoadingComplete(platform::SceneObject* sender, Event<LoadOperation>& e);
    void initialSceneOperations();
    platform::Task activateWhenLoaded(LoadOperation operation, std::string sceneName);
    static void unloadPlatformScene(const std::string& sceneName);

    void onSceneLoaded(platform::Scene& scene, platform::LoadSceneMode mode);
    void onSceneUnloaded(platform::Scene& scene);
    void onActiveSceneChanged(int previous, int next);

    platform::Ref<TransitionAgent> _transitionAgent;
    LoadOperation _sceneOperation;
    ActiveScene _currentScene;
    ActiveScene _prevScene;
    float _sceneTotalLoadTime = 0.0f;
    std::vector<std::string> _loadedAdditiveScenes;
    int32_t _sceneCount = 0;
    int32_t _sceneCountInBuildSettings = 0;

    int loadedToken_ = 0;
    int unloadedToken_ = 0;
    int activeChangedToken_ = 0;
};

}  // namespace Morv
