/*
 * Runs scene changes as a chain of callbacks and one coroutine, with _sceneOperation as the busy
 * mark. A single-scene load goes from loadSceneAsync() through the agent's cover to onCovered(),
 * then checkSceneLoading() polls until the load is done and sends the event that brings control to
 * onSceneLoadingComplete(), which uncovers and clears the mark. Each way out of that chain has to
 * reset _sceneOperation, or later loads are refused. Additive scenes take a separate path whose
 * only shared state is the list of names, which activateWhenLoaded() consults again once its load
 * ends.
 */
#include "framework/scenes/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/MorvExtensions.h"
#include "framework/scenes/DefaultTransition.h"
#include "platform/animation/Tween.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

using platform::Log;

namespace {

const char* modeName(platform::LoadSceneMode mode) {
    return mode == platform::LoadSceneMode::Single ? "Single" : "Additive";
}

// A handle may no longer belong to a scene by the time it is logged; the name is then empty.
std::string sceneNameOf(int handle) {
    const platform::Scene* scene = platform::Scene::fromHandle(handle);
    return scene ? scene->name() : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Requests

void SceneManager::pushScene(const std::string& sceneName, bool) {
    // While a load is active its own fades must run to their end, or it would never finish.
    if (!_sceneOperation) platform::Tween::stopEverything();
    loadSceneAsync(sceneName, DefaultTransition::defaultTransition());
}

void SceneManager::pushScene(const std::string& sceneName, std::shared_ptr<ISceneTransition> transition,
                             bool) {
    // Checked ahead of loadSceneAsync(), so a null transition throws before any additive scene is
    // unloaded.
    if (!transition) throw std::invalid_argument("[SceneManager::pushScene] A transition is needed");
    loadSceneAsync(sceneName, std::move(transition));
}

void SceneManager::loadSceneAsync(const std::string& sceneName,
                                  std::shared_ptr<ISceneTransition> transition) {
    for (const std::string& additive : _loadedAdditiveScenes) unloadPlatformScene(additive);
    // An emptied list also reaches additive loads still under way: activateWhenLoaded() no longer
    // finds their names and unloads those scenes when they arrive.
    _loadedAdditiveScenes.clear();
    if (_sceneOperation) {
        Log::info(
            "[SceneManager::loadSceneAsync] There is an active scene operation. Cannot execute operations "
            "concurrently.");
        return;
    }
    platform::SceneLoader* loader = platform::Engine::running<platform::SceneLoader>();
    if (!loader) {
        Log::error("[SceneManager::loadSceneAsync] No scene loader is running; Scene: {0} is not loaded.",
                   sceneName);
        return;
    }
    if (loader->buildIndexOf(sceneName) < 0) {
        Log::error(
            "[SceneManager::loadSceneAsync] Scene: {0} is not in the build; the current scene keeps running.",
            sceneName);
        return;
    }
    // Holds the start time on the real clock until onSceneLoadingComplete() turns it into a
    // duration: started at 12.5 and completed at 15.0 gives 2.5 seconds. The time spent covering
    // the screen is included.
    _sceneTotalLoadTime = static_cast<float>(platform::Time::realtimeAsDouble());
    // Saved before _currentScene is overwritten, because a failed load puts it back.
    _prevScene = _currentScene;
    _currentScene = ActiveScene(sceneName, transition);
    // From here on isLoading() is true and further single-scene loads are refused.
    _sceneOperation = loader->loadSceneAsync(sceneName, platform::LoadSceneMode::Single);
    // Without this the new scene could appear before the screen is covered.
    _sceneOperation->setAllowSceneActivation(false);

    TransitionAgent* agent = _transitionAgent.get();
    if (!agent) {
        Log::warning("[SceneManager::loadSceneAsync] No transition agent: Scene: {0} loads uncovered.",
                     sceneName);
        // With nothing to wait for, the continuation is called directly and allows the activation
        // at once.
        onCovered();
        return;
    }
    // The callback may run many frames later, so it asks the reference whether the manager still
    // exists instead of holding a bare pointer.
    platform::Ref<SceneManager> self(this);
    try {
        agent->transitionIn(transition, [self] {
            if (SceneManager* manager = self.get()) manager->onCovered();
        });
    } catch (...) {
        // A transition that cannot cover: the scene still loads, uncovered, and the manager stays usable.
        _sceneOperation->setAllowSceneActivation(true);
        // Comes after the activation is allowed, since the manager gives up its hold on the
        // operation here.
        _sceneOperation.reset();
        throw;
    }
}

void SceneManager::onCovered() {
    // The operation may have been dropped before the callback arrives; there is then nothing to
    // activate.
    if (!_sceneOperation) return;
    _sceneOperation->setAllowSceneActivation(true);
    // Added for each load and removed again in onSceneLoadingComplete(), so that one load's
    // completion is handled once. It has to be in place before the task that sends the event
    // starts.
    MorvExtensions::addListener(this, SCENE_LOADING_COMPLETE, &SceneManager::onSceneLoadingComplete);
    startTask(checkSceneLoading());
}

// ---------------------------------------------------------------------------------------------------------
// Progress and completion

platform::Task SceneManager::checkSceneLoading() {
    // A copy of the shared pointer keeps the operation alive across the waits below, even if
    // _sceneOperation is reset meanwhile.
    const LoadOperation operation = _sceneOperation;
    float currentProgress = 0.0f;
    bool shouldContinue = true;
    while (true) {
        // Sent every round, changed or not. If the first check finds 0.4, listeners have received
        // 0 and get 0.4 at the start of the next round.
        MorvExtensions::dispatchEvent(*this, Event<float>(SCENE_LOADING_PROGRESS, currentProgress));
        co_await platform::seconds(kProgressInterval);
        // Done: loaded (progress 1), or failed, which ends the wait as well.
        if (operation->isDone()) shouldContinue = false;
        // An exact comparison is enough, as it only detects a change and keeps the log from
        // repeating a value.
        if (operation->progress() != currentProgress) {
            Log::info("[SceneManager::sceneLoading] Loading progess: {0}%", operation->progress() * 100.0f);
            currentProgress = operation->progress();
        }
        co_await platform::nextFrame();
        // The flag was set before the frame's wait, so completion follows one frame after the load
        // was seen to be done. The last progress value read is not sent from this loop.
        if (!shouldContinue) {
            MorvExtensions::dispatchEvent(*this, Event<LoadOperation>(SCENE_LOADING_COMPLETE, operation),
                                          true);
            co_return;
        }
    }
}

void SceneManager::onSceneLoadingComplete(platform::SceneObject*, Event<LoadOperation>& e) {
    _sceneTotalLoadTime = static_cast<float>(platform::Time::realtimeAsDouble()) - _sceneTotalLoadTime;
    const LoadOperation operation = e.data();
    // Uncovered the way it was covered.
    std::shared_ptr<ISceneTransition> transition = _currentScene.transition;
    // The transition is picked before the failure branch below restores _prevScene, whose own
    // transition may be a different one.
    if (!transition) transition = DefaultTransition::defaultTransition();
    if (operation && operation->error().empty()) {
        // Supplies the final value that the polling loop leaves out. A failed load sends no 1.
        MorvExtensions::dispatchEvent(*this, Event<float>(SCENE_LOADING_PROGRESS, 1.0f));
        Log::info("[SceneManager::onSceneLoadingComplete] Scenename: {0} Load Cost: {1}sec. ",
                  _currentScene.sceneName, _sceneTotalLoadTime);
    } else {
        // The platform logged why; the scene that was running still is.
        _currentScene = _prevScene;
    }
    // Taken off before uncovering starts; the next load's onCovered() adds it anew.
    MorvExtensions::removeListener(this, SCENE_LOADING_COMPLETE, &SceneManager::onSceneLoadingComplete);
    TransitionAgent* agent = _transitionAgent.get();
    if (!agent) {
        // There is no uncovering to wait for, so the load ends here.
        _sceneOperation.reset();
        return;
    }
    platform::Ref<SceneManager> self(this);
    try {
        agent->transitionOut(transition, [self] {
            // Resetting only now keeps new loads out while the screen is still being uncovered.
            if (SceneManager* manager = self.get()) manager->_sceneOperation.reset();
        });
    } catch (...) {
        // The callback cannot be relied on after an exception, so the busy mark is cleared here.
        _sceneOperation.reset();
        throw;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Additive scenes

void SceneManager::addScene(const std::string& sceneName) {
    if (std::find(_loadedAdditiveScenes.begin(), _loadedAdditiveScenes.end(), sceneName) !=
        _loadedAdditiveScenes.end()) {
        Log::info("[SceneManager::loadAdditiveScene] Scene: {0} already loaded.", sceneName);
        return;
    }
    platform::SceneLoader* loader = platform::Engine::running<platform::SceneLoader>();
    if (!loader) {
        Log::error("[SceneManager::loadAdditiveScene] No scene loader is running; Scene: {0} is not loaded.",
                   sceneName);
        return;
    }
    // A scene the build does not have is refused by the loader (logged) and stays out of the list.
    LoadOperation operation = loader->loadSceneAsync(sceneName, platform::LoadSceneMode::Additive);
    if (!operation) return;
    // The name must be listed before the task starts, because activateWhenLoaded() takes a missing
    // name as a request to unload.
    _loadedAdditiveScenes.push_back(sceneName);
    startTask(activateWhenLoaded(std::move(operation), sceneName));
}

// Both parameters are taken by value: the coroutine outlives the addScene() call, and a reference
// to the caller's string could dangle after the first wait.
platform::Task SceneManager::activateWhenLoaded(LoadOperation operation, std::string sceneName) {
    co_await operation;
    platform::Scene* scene = platform::Scene::fromHandle(operation->sceneHandle());
    // Without a scene behind the handle there is nothing to activate or unload.
    if (!scene) co_return;
    // Removed from the list while it loaded (unloaded, or a single-scene load began): it goes again.
    if (std::find(_loadedAdditiveScenes.begin(), _loadedAdditiveScenes.end(), sceneName) ==
        _loadedAdditiveScenes.end()) {
        platform::Engine::current().unloadScene(*scene);
        co_return;
    }
    platform::Engine::current().setActiveScene(*scene);
}

void SceneManager::unloadAdditiveScene(const std::string& sceneName) {
    // A copy, because the argument may refer to an element of loadedAdditiveScenes(), which the
    // erase below would invalidate.
    std::string name = sceneName;
    if (name.empty()) {
        if (_loadedAdditiveScenes.empty())
            throw std::logic_error(
                "[SceneManager::unloadAdditiveScene] There is no additive scene to unload.");
        // With "A" and then "B" added, an empty name picks "B". It is copied out before pop_back()
        // destroys the element.
        name = _loadedAdditiveScenes.back();
        _loadedAdditiveScenes.pop_back();
    } else {
        auto it = std::find(_loadedAdditiveScenes.begin(), _loadedAdditiveScenes.end(), name);
        if (it == _loadedAdditiveScenes.end())
            throw std::logic_error("[SceneManager::unloadAdditiveScene] Scene: " + name +
                                   " is not an additive scene of the scene manager.");
        _loadedAdditiveScenes.erase(it);
    }
    unloadPlatformScene(name);
}

void SceneManager::unloadPlatformScene(const std::string& sceneName) {
    platform::Engine& engine = platform::Engine::current();
    // A name the engine does not know is passed over silently; a scene still loading is left to
    // activateWhenLoaded().
    if (platform::Scene* scene = engine.sceneByName(sceneName)) engine.unloadScene(*scene);
}

// ---------------------------------------------------------------------------------------------------------
// Lifecycle and platform notifications

void SceneManager::start() {
    initialSceneOperations();
}

void SceneManager::initialSceneOperations() {
    // Overwrites _currentScene with a fixed name, whichever scene is running, so loads should be
    // pushed only after this start. The first successful load then leaves "Main" as prevScene().
    _currentScene = ActiveScene("Main", DefaultTransition::defaultTransition());
    const auto& loaded = platform::Engine::current().loadedScenes();
    // Counted once, at start, and not updated by later loads. Three loaded scenes with one of them
    // keep-alive give 2.
    _sceneCount = static_cast<int32_t>(std::count_if(
        loaded.begin(), loaded.end(), [](const platform::Scene* s) { return !s->isKeepAlive(); }));
    const platform::SceneLoader* loader = platform::Engine::running<platform::SceneLoader>();
    _sceneCountInBuildSettings = loader ? loader->sceneCountInBuild() : 0;
    Log::info("[SceneManager::initialSceneOperations] Scene count: {0}, Scene count in BuildSettings: {1}",
              _sceneCount, _sceneCountInBuildSettings);
}

void SceneManager::onEnable() {
    // These subscriptions only feed the log; the loading chain does not depend on them. The tokens
    // are kept for onDisable().
    loadedToken_ = platform::Application::sceneLoaded().subscribe(
        *this, [this](platform::Scene& scene, platform::LoadSceneMode mode) { onSceneLoaded(scene, mode); });
    unloadedToken_ = platform::Application::sceneUnloaded().subscribe(
        *this, [this](platform::Scene& scene) { onSceneUnloaded(scene); });
    activeChangedToken_ = platform::Application::activeSceneChanged().subscribe(
        *this, [this](int previous, int next) { onActiveSceneChanged(previous, next); });
}

void SceneManager::onDisable() {
    platform::Application::sceneLoaded().unsubscribe(loadedToken_);
    platform::Application::sceneUnloaded().unsubscribe(unloadedToken_);
    platform::Application::activeSceneChanged().unsubscribe(activeChangedToken_);
    // Zeroed so that no token of an ended subscription is left behind; onEnable() assigns new
    // ones.
    loadedToken_ = unloadedToken_ = activeChangedToken_ = 0;
}

void SceneManager::onSceneLoaded(platform::Scene& scene, platform::LoadSceneMode mode) {
    Log::info("[SceneManager::OnSceneLoaded] {0}, Mode: {1}", scene.name(), modeName(mode));
}

void SceneManager::onSceneUnloaded(platform::Scene& scene) {
    Log::info(scene.name());
}

void SceneManager::onActiveSceneChanged(int previous, int next) {
    Log::info("[SceneManager::onActiveSceneChanged] Current: {0}, Next: {1}", sceneNameOf(previous),
              sceneNameOf(next));
}

GELATOWER_REFLECT(Morv::SceneManager, platform::Component) {
    // The manager's methods read _transitionAgent but assign it nowhere, so it depends on this
    // registration, and the quoted names must stay in step with the authored data. Load state is
    // left unregistered.
    type.field("playedAtLeastOneLevel", &SceneManager::playedAtLeastOneLevel)
        .field("_transitionAgent", &SceneManager::_transitionAgent, platform::Access::Private);
}

}  // namespace Morv
