// Engine: the frame loop and the scene graph's bookkeeping.
//
// Index: frame loop (step, starts, the guarded-call failure line) · component activation · destruction
// (the destroy queue, marking objects as destroying, immediate destruction) · scenes · systems.

#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/CloseHoles.h"
#include "platform/core/Component.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeName.h"

namespace platform {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() {
    // At most one engine exists at a time: a second one can only be made after the destructor has
    // cleared g_current.
    if (g_current) throw std::logic_error("[Engine::Engine] An engine already exists");
    g_current = this;
    Application::resetState();
    tasks_ = std::make_unique<TaskScheduler>();
    active_.reserve(1024);
    for (std::vector<Component*>& callers : callers_) callers.reserve(1024);
    pendingStarts_.reserve(256);
    startBatch_.reserve(256);
    destroyQueue_.reserve(256);
    // keepAlive_ is still null here, so createScene simply appends this scene. Once keepAlive_ is
    // set, later scenes go in before it: "KeepAlive" gets handle 1 and "Untitled" handle 2, yet
    // loadedScenes_ reads Untitled, KeepAlive.
    Scene& keepAlive = createScene("KeepAlive");
    keepAlive.keepAlive_ = true;
    keepAlive_ = &keepAlive;
    Scene& untitled = createScene("Untitled");
    activeSceneHandle_ = untitled.handle_;
}

Engine::~Engine() {
    // Scenes first (their components may still stop tasks and animations), then the owned systems and
    // the services.
    for (Scene* scene : std::vector<Scene*>(loadedScenes_)) {
        // A copy, because destroying a root changes the scene's own list. Its pointers stay valid
        // even if a callback destroys another root, since destroyed objects wait in graveyard_ and
        // a second destroySceneObjectNow on them returns at once.
        std::vector<SceneObject*> roots = scene->roots_;
        for (SceneObject* root : roots) destroySceneObjectNow(*root);
    }
    graveyard_.clear();
    // Taken out of systems_ before owned_ frees them, so the frame list holds no pointer to a dead
    // system.
    for (auto& system : owned_) removeSystem(*system);
    owned_.clear();
    // The scheduler has to outlive the scenes and the graveyard, because component teardown
    // reaches it through stopTasksOf.
    tasks_.reset();
    // Cleared last in the body, so everything torn down above can still use current(). The
    // remaining members, state_ among them, are destroyed after this, when exists() is already
    // false.
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("[Engine::current] No engine exists");
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Frame loop

template <typename Hook>
void Engine::forEachActive(Hook hook) {
    compactActive();
    // A counter, not a flag, because a hook may start another loop. compactActive moves nothing
    // until the outermost loop has ended.
    ++iterating_;
    // The count is fixed up front, so components appended by a hook wait for the next loop. Access
    // goes by index because such an append may reallocate the vector.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = active_[i];
        if (c && c->started_) hook(*c);
    }
    --iterating_;
}

template <typename Hook>
void Engine::forEachCaller(int list, Hook hook) {
    compactActive();
    std::vector<Component*>& callers = callers_[list];
    const unsigned char bit = static_cast<unsigned char>(1u << list);
    ++iterating_;
    size_t count = callers.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = callers[i];
        if (!c || !c->started_) continue;
        // A hook may destroy its own component. destroyComponentNow parks it in graveyard_, so c
        // can still be read after the hook returns.
        hook(*c);
        // The base form ran: the class does nothing in this hook, so it leaves the list for good.
        if ((c->emptyHooks_ & bit) && callers[i] == c) {
            // The slot is compared with c first because the hook may have disabled the component:
            // leave() then emptied this slot, and a re-enable may have stored a new index in
            // hookIndex_ that must not be overwritten. join() reads the same emptyHooks_ bit, so
            // later activations skip this list too.
            callers[i] = nullptr;
            c->hookIndex_[list] = -1;
            activeHoles_ = true;
        }
    }
    --iterating_;
}

void Engine::step(float unscaledDelta) {
    Clock& c = clock_;
    float delta = std::max(0.0f, unscaledDelta);
    ++c.frameCount;
    c.realTime += delta;
    // Only realTime takes the full delta. With a maximum of 0.1, a time scale of 2 and a frame of
    // 0.5 s, realTime grows by 0.5, unscaledTime by 0.1 and time by 0.2.
    c.unscaledDeltaTime = std::min(delta, c.maximumDeltaTime);
    c.unscaledTime += c.unscaledDeltaTime;
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.time += c.deltaTime;

    forEachSystem("beginFrame", [](EngineSystem& s) { s.beginFrame(); });
    // Must come before the update loop, which passes over components whose started_ is not set.
    runStarts();
    forEachCaller(kUpdateList, [](Component& x) { guardedCall(x, "update", [&] { x.update(); }); });
    tasks_->tick();
    forEachSystem("afterFrameTasks", [](EngineSystem& s) { s.afterFrameTasks(); });
    forEachCaller(kLateUpdateList,
                  [](Component& x) { guardedCall(x, "lateUpdate", [&] { x.lateUpdate(); }); });

    // Scaled time is accumulated, so a time scale of 0 adds nothing. With a fixed delta of 0.02, a
    // frame of 0.05 runs two steps and carries 0.01 over to the next frame.
    fixedAccumulator_ += c.deltaTime;
    int steps = 0;
    // A small tolerance keeps 0.02 s frames from skipping a step through rounding.
    while (fixedAccumulator_ + 1e-7 >= c.fixedDeltaTime) {
        // Checked before a step runs: with a limit of 8, eight steps run, and if a ninth is due
        // the whole backlog is dropped. This keeps slow fixed steps from piling up ever more work
        // for later frames.
        if (steps == maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;
            break;
        }
        fixedAccumulator_ -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        forEachCaller(kFixedUpdateList,
                      [](Component& x) { guardedCall(x, "fixedUpdate", [&] { x.fixedUpdate(); }); });
        // Read after the components' fixedUpdate, so a fixed delta changed there already reaches
        // the systems in this step.
        const float dt = c.fixedDeltaTime;
        forEachSystem("fixedStep", [dt](EngineSystem& s) { s.fixedStep(dt); });
        c.inFixedStep = false;
        ++steps;
    }

    forEachSystem("render", [](EngineSystem& s) { s.render(); });
    // Queued objects still exist during render and are gone by the time the systems' endFrame
    // runs.
    flushDestroyQueue();
    forEachSystem("endFrame", [](EngineSystem& s) { s.endFrame(); });
}

template <typename Hook>
void Engine::forEachSystem(const char* name, Hook hook) {
    // The size is read on each pass, so a system added by a hook is still called in this phase.
    for (size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem& system = *systems_[i];
        // typeid on the reference gives the system's dynamic type, so a failure is logged under
        // the concrete class.
        guardedCall(nullptr, &typeid(system), name, [&] { hook(system); });
    }
}

void Engine::runStarts() {
    while (!pendingStarts_.empty()) {
        // start() may activate more components, which queue themselves in pendingStarts_. The swap
        // keeps the batch being walked unchanged, and the outer loop then runs the newcomers in
        // the same frame.
        startBatch_.swap(pendingStarts_);
        for (ObjectId id : startBatch_) {
            auto* c = dynamic_cast<Component*>(Object::resolve(id));
            // A component disabled before its start is dropped here, and componentBecameActive
            // queues it again on its next activation. One that was switched off and on before this
            // point is queued twice; started_ filters out the second entry.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            // Set before the call, so a start() that throws is not tried again and the component
            // still gets its updates.
            c->started_ = true;
            guardedCall(*c, "start", [&] { c->start(); });
        }
        startBatch_.clear();
    }
}

void Engine::compactActive() {
    // Under a running loop, moving entries would shift components past the loop's index, so the
    // holes stay until a loop begins with none running.
    if (iterating_ > 0 || !activeHoles_) return;
    // Each list comes with its own index field, because a component usually sits at a different
    // position in each of them.
    closeHoles(active_, [](Component& c) -> int& { return c.activeIndex_; });
    for (int list = 0; list < kCallerLists; ++list)
        closeHoles(callers_[list], [list](Component& c) -> int& { return c.hookIndex_[list]; });
    activeHoles_ = false;
}

void Engine::join(Component& c) {
    c.activeIndex_ = static_cast<int>(active_.size());
    active_.push_back(&c);
    for (int list = 0; list < kCallerLists; ++list) {
        // A set bit means the class leaves that hook empty. With emptyHooks_ at binary 101, the
        // component joins only the lateUpdate list.
        if (c.emptyHooks_ & (1u << list)) continue;
        c.hookIndex_[list] = static_cast<int>(callers_[list].size());
        callers_[list].push_back(&c);
    }
    ++activeCount_;
}

void Engine::leave(Component& c) {
    // Lets leave() run twice: markDestroying takes the component out at once, and
    // componentBecameInactive calls this again at the flush. Without the check activeCount_ would
    // drop twice.
    if (c.activeIndex_ < 0) return;
    active_[c.activeIndex_] = nullptr;
    c.activeIndex_ = -1;
    for (int list = 0; list < kCallerLists; ++list) {
        if (c.hookIndex_[list] < 0) continue;
        callers_[list][c.hookIndex_[list]] = nullptr;
        c.hookIndex_[list] = -1;
    }
    --activeCount_;
    activeHoles_ = true;
}

void logCallbackFailure(const Object* object, const std::type_info* type, const char* hook,
                        const char* what) {
    if (object)
        Log::error("[Engine::{0}] {1} on '{2}' threw: {3}", hook, typeName(typeid(*object)), object->name(),
                   what);
    else if (type)
        Log::error("[Engine::{0}] {1} threw: {2}", hook, typeName(*type), what);
    else
        Log::error("[Engine::{0}] A callback threw: {1}", hook, what);
}

// ---------------------------------------------------------------------------------------------------------
// Component activation

void Engine::componentBecameActive(Component& c) {
    if (c.destroying_) return;  // on its way out: it takes no part in the frame any more
    // live_ and the lists are set before onEnable runs, so a component that disables itself in
    // onEnable goes through the full inactive path.
    c.live_ = true;
    join(c);
    if (!c.started_) pendingStarts_.push_back(c.id());
    guardedCall(c, "onEnable", [&] { c.onEnable(); });
}

void Engine::componentBecameInactive(Component& c) {
    if (!c.live_) return;
    // Cleared before onDisable, so a nested deactivation cannot run the hook twice. markDestroying
    // leaves live_ alone, which is why onDisable still comes at the flush.
    c.live_ = false;
    leave(c);
    guardedCall(c, "onDisable", [&] { c.onDisable(); });
}

void Engine::stopTasksOf(Component& c) {
    if (c.taskStarted_) tasks_->stopOwnedBy(c.id());
}

void Engine::objectDeactivated(SceneObject& object) {
    for (const auto& c : object.components_) stopTasksOf(*c);
    // An object on its way out needs no search: what systems run for it ends when they find it gone.
    if (!object.isDestroying())
        forEachSystem("objectDeactivated", [&](EngineSystem& s) { s.objectDeactivated(object); });
}

void Engine::sendApplicationPause(bool paused) {
    // Walks active_, not a caller list, since a component that left all the per-frame lists must
    // still hear this. Components that have not started are passed over.
    forEachActive(
        [&](Component& x) { guardedCall(x, "onApplicationPause", [&] { x.onApplicationPause(paused); }); });
}

void Engine::sendApplicationFocus(bool focused) {
    forEachActive(
        [&](Component& x) { guardedCall(x, "onApplicationFocus", [&] { x.onApplicationFocus(focused); }); });
}

void Engine::sendApplicationQuit() {
    forEachActive([&](Component& x) { guardedCall(x, "onApplicationQuit", [&] { x.onApplicationQuit(); }); });
}

// ---------------------------------------------------------------------------------------------------------
// Destruction

void Engine::queueDestroy(Object& object) {
    if (object.isDestroying()) return;  // already queued, or inside a queued subtree
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
        markDestroying(*sceneObject);
    else if (auto* component = dynamic_cast<Component*>(&object))
        markDestroying(*component);
}

// Every object of the subtree is queued by itself, so that a child moved out of the subtree before the
// flush still goes: destroying is final.
void Engine::markDestroying(SceneObject& object) {
    // Set before the components are marked: they see their object going and do not queue
    // themselves. An object with three components and one child with two puts just two ids in the
    // queue.
    object.destroying_ = true;
    destroyQueue_.push_back(object.id());
    for (const auto& c : object.components_) markDestroying(*c);
    for (Transform* child : object.transform().children())
        if (!child->sceneObject().destroying_) markDestroying(child->sceneObject());
}

// Out of the update lists at once (its onDisable still runs at the flush), and its tasks stop.
void Engine::markDestroying(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    // destroyComponentNow throws for a component without callbacks_, so such a component must not
    // get into the queue by itself.
    if (!c.callbacks_) return;
    if (!c.object_->destroying_) destroyQueue_.push_back(c.id());
    leave(c);
    stopTasksOf(c);
}

void Engine::flushDestroyQueue() {
    // onDisable and onDestroy may queue more objects, and reading the size each time destroys
    // those in the same flush. The queue holds ids because an earlier entry may already have taken
    // a later one with it.
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
        Object::destroyImmediate(Object::resolve(destroyQueue_[i]));
    destroyQueue_.clear();
    // Memory is freed only here, which also covers objects destroyed immediately during the frame,
    // so a hook that destroyed its own object has long returned.
    graveyard_.clear();
}

namespace {
// Only collects the subtree, each parent before its children; the caller sets the flags.
void markDestroyed(SceneObject& object, std::vector<SceneObject*>& subtree) {
    subtree.push_back(&object);
    for (Transform* child : object.transform().children()) markDestroyed(child->sceneObject(), subtree);
}
}  // namespace

void Engine::destroySceneObjectNow(SceneObject& object) {
    if (object.destroyed_) return;
    std::vector<SceneObject*> subtree;
    markDestroyed(object, subtree);
    for (SceneObject* o : subtree) {
        // The whole subtree is flagged before any callback runs, so a callback that destroys a
        // member again, at once or queued, has no effect.
        o->destroyed_ = true;
        o->destroying_ = true;
        for (const auto& c : o->components_) c->destroying_ = true;
    }

    // onDisable for everything that was live, parents before children.
    SceneObject* parent = object.parentObject();
    // A root has no parent to ask, so its surroundings count as active.
    object.refreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    // onDestroy for every component whose awake ran.
    for (SceneObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_) continue;
            c.destroyed_ = true;
            // Catches a component that the refresh above left live, so onDisable still precedes
            // onDestroy.
            if (c.live_) componentBecameInactive(c);
            stopTasksOf(c);
            if (c.awoken_ && c.callbacks_) guardedCall(c, "onDestroy", [&] { c.onDestroy(); });
        }
    }
    // Detached only after the callbacks, so onDestroy still finds the object in its place in the
    // hierarchy.
    object.transform_->detach();
    for (SceneObject* o : subtree) {
        for (auto& c : o->components_) c->releaseId();
        o->releaseId();
        // Each object enters the graveyard as a separate entry, so the links between them are cut
        // before any is freed.
        o->transform_->children_.clear();
        o->transform_->parent_ = nullptr;
        // graveyard_ takes ownership of the raw pointer here, so nothing else may delete the
        // object.
        graveyard_.emplace_back(o);
    }
}

void Engine::destroyComponentNow(Component& c) {
    if (!c.callbacks_)
        throw std::logic_error(
            "[Object::destroyImmediate] A Transform cannot be destroyed; destroy its SceneObject");
    if (c.destroyed_) return;
    // Set before the hooks, so a component that destroys itself again in onDisable or onDestroy
    // returns early.
    c.destroyed_ = true;
    c.destroying_ = true;
    if (c.live_) componentBecameInactive(c);
    stopTasksOf(c);
    if (c.awoken_) guardedCall(c, "onDestroy", [&] { c.onDestroy(); });
    auto& list = c.object_->components_;
    // Looked up after the hooks, because they may have added or removed components and shifted the
    // positions.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    c.releaseId();
    // Moved out before the erase, so the component lives on until the graveyard is cleared.
    graveyard_.push_back(std::move(*it));
    list.erase(it);
}

// ---------------------------------------------------------------------------------------------------------
// Scenes

Scene& Engine::createScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::move(name);
    // Handles count up from 1 and are not reused, so the handle of an unloaded scene cannot come
    // to mean a newer one.
    scene->handle_ = nextSceneHandle_++;
    scene->buildIndex_ = buildIndex;
    Scene& ref = *scene;
    scenes_.push_back(std::move(scene));
    // The keep-alive area stays last.
    auto at = keepAlive_ ? loadedScenes_.end() - 1 : loadedScenes_.end();
    loadedScenes_.insert(at, &ref);
    return ref;
}

Scene& Engine::activeScene() {
    // Relies on activeSceneHandle_ naming a loaded scene, which the constructor, setActiveScene
    // and unloadScene keep true.
    return *sceneByHandle(activeSceneHandle_);
}

void Engine::setActiveScene(Scene& scene) {
    if (!scene.loaded_ || scene.keepAlive_)
        throw std::logic_error("[Engine::setActiveScene] '" + scene.name_ + "' cannot be the active scene");
    int previous = activeSceneHandle_;
    if (previous == scene.handle_) return;
    // Stored before the signal, so listeners that ask for activeScene() get the new one.
    activeSceneHandle_ = scene.handle_;
    Application::activeSceneChanged().emit(previous, scene.handle_);
}

Scene& Engine::keepAliveScene() {
    return *keepAlive_;
}

void Engine::unloadScene(Scene& scene) {
    if (scene.keepAlive_)
        throw std::logic_error("[Engine::unloadScene] The keep-alive area cannot be unloaded");
    if (!scene.loaded_) return;
    std::vector<SceneObject*> roots = scene.roots_;
    for (SceneObject* root : roots) destroySceneObjectNow(*root);
    // The scene stays loaded while its objects go, because removeRoot finds it through
    // sceneByHandle, which ignores unloaded scenes.
    scene.loaded_ = false;
    std::erase(loadedScenes_, &scene);
    if (activeSceneHandle_ == scene.handle_) {
        Scene* next = nullptr;
        for (Scene* s : loadedScenes_)
            if (!s->keepAlive_) {
                next = s;
                break;
            }
        if (!next) next = &createScene("Untitled");
        // The replacement is in place before either signal goes out, so no listener finds the
        // engine without an active scene.
        activeSceneHandle_ = next->handle_;
        Application::activeSceneChanged().emit(scene.handle_, next->handle_);
    }
    Application::sceneUnloaded().emit(scene);
    // Searched for after the signals, since a listener may create scenes and so change scenes_.
    // The scene is freed here, and the caller's reference ends with it.
    auto owned =
        std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
    scenes_.erase(owned);
}

bool Engine::moveToKeepAlive(SceneObject& object) {
    if (object.transform().parent()) {
        Log::warning("[Engine::moveToKeepAlive] Only root objects can be kept alive; '{0}' has a parent",
                     object.name());
        return false;
    }
    if (object.sceneHandle_ == keepAlive_->handle_) return true;
    // Must precede addRoot, which overwrites the sceneHandle_ that removeRoot uses to find the old
    // scene.
    removeRoot(object);
    addRoot(*keepAlive_, object);
    return true;
}

Scene* Engine::sceneByHandle(int handle) const {
    for (const auto& s : scenes_)
        if (s->handle_ == handle && s->loaded_) return s.get();
    return nullptr;
}

Scene* Engine::sceneByName(const std::string& name) const {
    // When names repeat, the first in load order wins.
    for (Scene* s : loadedScenes_)
        if (s->name_ == name) return s;
    return nullptr;
}

void Engine::addRoot(Scene& scene, SceneObject& object, int index) {
    object.sceneHandle_ = scene.handle_;
    auto& roots = scene.roots_;
    // A negative or too large index appends: with three roots, both -1 and 7 become 3.
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, &object);
}

void Engine::removeRoot(SceneObject& object) {
    if (Scene* scene = sceneByHandle(object.sceneHandle_)) std::erase(scene->roots_, &object);
}

// ---------------------------------------------------------------------------------------------------------
// Systems

void Engine::addSystem(EngineSystem& system) {
    // A system added twice is kept once, so each phase calls it once per pass.
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void Engine::removeSystem(EngineSystem& system) {
    std::erase(systems_, &system);
}

}  // namespace platform
