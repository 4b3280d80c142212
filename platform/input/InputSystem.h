#pragma once
// InputSystem: samples the input source once per frame, at the engine's beginFrame, so that every
// component sees the same input for the whole frame. At most one runs at a time; Input reads it.
// Add it with engine.addSystem and remove it before it dies. The source is not owned and may be swapped
// (setSource) between frames; with no source the state simply carries on with no new events.

#include "platform/core/EngineSystem.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"

namespace platform {

class InputSystem final : public EngineSystem {
  public:
    explicit InputSystem(InputSource* source = nullptr);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Made, it attaches itself to the running engine (Engine::running<InputSystem>()); one per engine.

    void setSource(InputSource* source) { source_ = source; }
    InputSource* source() const { return source_; }
    const InputState& state() const { return state_; }

    void beginFrame() override;

  private:
    InputSource* source_;
    InputState state_;
};

}  // namespace platform
