#pragma once
// Engine: owns the scenes, the component lists, the clocks and the frame loop, and the world's state the
// layers above keep in it: the enabled list of each component kind (enabled<T>), per-type state
// (state<T>, EngineState.h) and the systems attached to it (system<T>). A fresh engine is a fresh world.
//
// There is one current engine per process (tests make a fresh one per test); Engine::current() is the
// way in to it, and Engine::running<T>() finds its system of type T. step(dt) runs one frame:
//   1. systems' beginFrame (input)
//   2. pending start() calls
//   3. update()
//   4. frame tasks
//   5. systems' afterFrameTasks (property animations and delayed calls)
//   6. lateUpdate()
//   7. fixed steps: while the accumulated game time holds a fixed delta, fixedUpdate() then the systems'
//      fixedStep (physics and contact callbacks); at most maxFixedStepsPerFrame per frame
//   8. systems' render
//   9. end-of-frame destruction, then the systems' endFrame
// Component lists are never mutated under a loop: removals leave holes that the next loop closes first
// (once, however many components went: switching off a whole row costs no more than one pass), and
// components enabled during a loop join it in the next frame. A component queued for destruction
// leaves the lists at once. Every hook, of components and of systems, runs through guardedCall
// (GuardedCall.h): an exception is logged as one error and the frame goes on.

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/EnabledList.h"
#include "platform/core/EngineState.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/KindSlot.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectId.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
class SceneObject;
class Scene;
class TaskScheduler;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when no engine exists.
    static Engine& current();
    static bool exists();

    // Runs one frame that lasted `unscaledDelta` seconds of real time.
    void step(float unscaledDelta);

    Clock& clock() { return clock_; }
    // Fixed steps allowed in one frame before the rest of the accumulated time is dropped. Default 8.
    int maxFixedStepsPerFrame = 8;

    // Scenes.
    Scene& createScene(std::string name, int buildIndex = -1);
    Scene& activeScene();
    void setActiveScene(Scene& scene);
    Scene& keepAliveScene();
    // Destroys every object of the scene now and removes it from the loaded scenes. The keep-alive area
    // cannot be unloaded (a programming error). When the active scene goes, the first other loaded scene
    // becomes active, or a new empty "Untitled" scene when there is none.
    void unloadScene(Scene& scene);
    // Moves a root object (and its children) to the keep-alive area. Returns false, with a warning, for an
    // object that has a parent.
    bool moveToKeepAlive(SceneObject& object);
    const std::vector<Scene*>& loadedScenes() const { return loadedScenes_; }
    Scene* sceneByHandle(int handle) const;
    Scene* sceneByName(const std::string& name) const;

    // Systems take part in the frame loop; they are not owned and must be removed before they die.
    void addSystem(EngineSystem& system);
    void removeSystem(EngineSystem& system);
    // The engine's own system of type S (default-constructible), made and added on first request and
    // destroyed with the engine, after its scenes: the property animations (Animations::of).
    template <typename S>
    S& ownedSystem();

    // Systems found by their type, for the code that needs one (a collider its physics system, a sprite
    // the render system, a scene manager the scene loader): the system attaches itself to the engine when
    // it is made and detaches when it goes; the engine does not own it. The last one attached of a type is
    // the one found; detaching another one of that type changes nothing. A fresh engine has none.
    template <typename T>
    T* system() const {
        const size_t slot = kindSlot<T>();
        return slot < attached_.size() ? static_cast<T*>(attached_[slot]) : nullptr;
    }
    template <typename T>
    void attachSystem(T& system) {
        const size_t slot = kindSlot<T>();
        if (slot >= attached_.size()) attached_.resize(slot + 1, nullptr);
        attached_[slot] = &system;
    }
    template <typename T>
    void detachSystem(T& system) {
        if (this->system<T>() == &system) attached_[kindSlot<T>()] = nullptr;
    }
    // The system of type T of the running engine, or nullptr when there is no engine or none attached.
    template <typename T>
    static T* running() {
        return exists() ? current().system<T>() : nullptr;
    }

    // The value of type T this engine holds for the code built on it (EngineState.h), made at the first
    // call and gone with the engine.
    template <typename T>
    T& state() {
        return state_.get<T>();
    }
    // The enabled list of component kind T, made at the first call: the kinds that other code walks
    // (renderers, cameras, lights, canvases, audio sources ...) add themselves in onEnable and leave in
    // onDisable.
    template <typename T>
    EnabledList<T>& enabled() {
        return state<EnabledList<T>>();
    }
    // The enabled members of kind T in the running engine, in the order they were enabled; empty when no
    // engine exists.
    template <typename T>
    static const std::vector<T*>& enabledMembers() {
        static const std::vector<T*> none;
        return exists() ? current().enabled<T>().members() : none;
    }

    TaskScheduler& tasks() { return *tasks_; }

    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();

    // Number of components currently enabled on active objects (diagnostics and benchmarks).
    size_t activeComponentCount() const { return activeCount_; }

  private:
    friend class Object;
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    // Destruction (see Object::destroy / destroyImmediate). queueDestroy marks the object, its subtree and
    // their components as destroying and takes them out of the frame at once.
    void queueDestroy(Object& object);
    void markDestroying(SceneObject& object);
    void markDestroying(Component& component);
    void destroySceneObjectNow(SceneObject& object);
    void destroyComponentNow(Component& component);
    void componentBecameActive(Component& component);
    void componentBecameInactive(Component& component);
    void objectDeactivated(SceneObject& object);
    // Stops the frame tasks of a component that ever started one.
    void stopTasksOf(Component& component);
    void runStarts();
    template <typename Hook>
    void forEachActive(Hook hook);
    // Runs a per-frame hook on the components of one caller list (kUpdateList ...).
    template <typename Hook>
    void forEachCaller(int list, Hook hook);
    // Into and out of the active list and the caller lists.
    void join(Component& component);
    void leave(Component& component);
    // Runs one hook of every system through the guarded call.
    template <typename Hook>
    void forEachSystem(const char* name, Hook hook);
    void compactActive();
    void flushDestroyQueue();
    void retire(SceneObject& object);
    void addRoot(Scene& scene, SceneObject& object, int index = -1);
    void removeRoot(SceneObject& object);

    Clock clock_;
    double fixedAccumulator_ = 0.0;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> loadedScenes_;
    Scene* keepAlive_ = nullptr;
    int activeSceneHandle_ = 0;
    int nextSceneHandle_ = 1;

    // Every active component, in the order it became active; holes are nullptr until compactActive.
    std::vector<Component*> active_;
    // The active components that take part in update, lateUpdate and fixedUpdate, in the same order: a
    // component whose class leaves a hook empty drops out of that list after its first call
    // (Component::update and the others).
    static constexpr int kUpdateList = 0, kLateUpdateList = 1, kFixedUpdateList = 2, kCallerLists = 3;
    std::vector<Component*> callers_[kCallerLists];
    size_t activeCount_ = 0;
    int iterating_ = 0;
    bool activeHoles_ = false;
    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> startBatch_;

    std::vector<ObjectId> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;

    std::vector<EngineSystem*> systems_;
    // Indexed by kindSlot<T>: the attached system of type T, or nullptr.
    std::vector<void*> attached_;
    EngineState state_;
    std::vector<std::unique_ptr<EngineSystem>> owned_;  // made by ownedSystem, attached by their type
    std::unique_ptr<TaskScheduler> tasks_;
};

template <typename S>
S& Engine::ownedSystem() {
    if (S* found = system<S>()) return *found;
    S& made = static_cast<S&>(*owned_.emplace_back(std::make_unique<S>()));
    attachSystem(made);
    addSystem(made);
    return made;
}

}  // namespace platform
