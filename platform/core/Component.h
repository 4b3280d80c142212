#pragma once
// Component: behaviour attached to a SceneObject.
//
// Lifecycle, all on the main thread:
//   awake        once, when the object is first active in the hierarchy (inside instantiation or
//                addComponent for active objects), before onEnable;
//   onEnable     each time the component becomes enabled on an object active in the hierarchy;
//   start        once, at the start of the first frame after it was enabled, before its first update;
//   update, lateUpdate, fixedUpdate   each frame / each fixed step (0.02 s) while enabled and active;
//   onDisable    each time it stops being enabled-and-active (also before destruction);
//   onDestroy    once, when destroyed, if awake ran.
// Physics contacts arrive as onTriggerEnter/Exit and onCollisionEnter/Exit after each fixed step.

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/TaskHandle.h"

namespace platform {

class SceneObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
  public:
    ~Component() override;

    SceneObject& sceneObject() const { return *object_; }
    Transform& transform() const { return *transform_; }
    const std::string& name() const override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // See Object::isDestroying.
    bool isDestroying() const final { return destroying_; }
    // Enabled, awake, not queued for destruction, and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <typename T>
    T* getComponent() const;

    // Frame tasks owned by this component (see Task.h).
    TaskHandle startTask(Task task);
    void stopTask(TaskHandle handle);
    void stopAllTasks();

  protected:
    Component() = default;

  public:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The three per-frame hooks. Their empty base forms tell the engine that the class has nothing to do
    // there, and the engine stops calling it for that hook: a row of thousands of components that only
    // react to contacts costs nothing per frame. An override never calls them.
    virtual void update() { emptyHooks_ |= kUpdateHook; }
    virtual void lateUpdate() { emptyHooks_ |= kLateUpdateHook; }
    virtual void fixedUpdate() { emptyHooks_ |= kFixedUpdateHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

  private:
    friend class Engine;
    friend class SceneObject;
    friend class Transform;
    friend class TaskScheduler;
    friend class Animations;

    SceneObject* object_ = nullptr;
    // The object's transform, kept here too: the frame's hottest lookup, one load instead of two.
    Transform* transform_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroying_ = false;  // queued for destruction or being destroyed; final
    bool live_ = false;        // between onEnable and onDisable
    bool callbacks_ = true;    // false for Transform, which takes no part in the frame loop
    // Position in the engine's list of active components, or -1 when not in it.
    int activeIndex_ = -1;
    // Positions in the engine's lists of update, lateUpdate and fixedUpdate callers, or -1.
    int hookIndex_[3] = {-1, -1, -1};
    // The per-frame hooks whose base form ran: bits kUpdateHook, kLateUpdateHook, kFixedUpdateHook.
    static constexpr unsigned char kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4;
    unsigned char emptyHooks_ = 0;
    // Running animations whose target this is: lets deactivation skip the animation pool when zero.
    int animationCount_ = 0;
    // A frame task was ever started on this component: lets deactivation and destruction skip the
    // scheduler's search for those that never started one.
    bool taskStarted_ = false;
};

}  // namespace platform

// SceneObject completes Component::getComponent.
#include "platform/core/SceneObject.h"
