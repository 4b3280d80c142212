#pragma once
// EngineSystem: a service that takes part in the frame loop (input, physics, rendering, audio).
// Systems are called in the order they were added to the engine. See Engine::step for the phases.

namespace platform {

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Before pending starts; input is sampled here so that one frame sees one stable input state.
    virtual void beginFrame() {}
    // After the components' fixedUpdate of each fixed step. `dt` is the fixed delta time in seconds.
    virtual void fixedStep(float /*dt*/) {}
    // Once per frame after all updates and fixed steps.
    virtual void render() {}
    // After end-of-frame destruction.
    virtual void endFrame() {}
};

}  // namespace platform
