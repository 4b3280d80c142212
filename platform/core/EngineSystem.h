#pragma once
// EngineSystem: a service that takes part in the frame loop (input, physics, rendering, audio, property
// animations). Systems are called in the order they were added to the engine. See Engine::step for the
// phases.

namespace platform {

class SceneObject;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Before pending starts; input is sampled here so that one frame sees one stable input state.
    virtual void beginFrame() {}
    // After the frame tasks, before lateUpdate (property animations advance here).
    virtual void afterFrameTasks() {}
    // An object stopped being active in the hierarchy, by itself or through an ancestor, and is not on its
    // way out (what a system keeps running for its components ends here, as their frame tasks do).
    virtual void objectDeactivated(SceneObject& /*object*/) {}
    // After the components' fixedUpdate of each fixed step. `dt` is the fixed delta time in seconds.
    virtual void fixedStep(float /*dt*/) {}
    // Once per frame after all updates and fixed steps.
    virtual void render() {}
    // After end-of-frame destruction.
    virtual void endFrame() {}
};

}  // namespace platform
