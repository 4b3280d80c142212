#pragma once
// InputComponent: turns the primary pointer and the steering keys into InputDelegate callbacks, once per
// frame while active.
//
// Each frame, in this order: a press reports firstTouch (the first press since activation or reset) and
// touchDown; else a release reports touchUp; else a held pointer reports touchHold with the movement since
// the previous frame; then the keys (below); then onInputUpdate(frame delta time). A press that lands on a
// user-interface widget belongs to the widget: neither it nor its drag and release reach the delegate
// (onInputUpdate still runs). Inactive on construction; the road controller activates it.
//
// Keys: Left / A steer left and Right / D right, as a drag of KEY_DRAG_SPEED reference pixels (of a
// 1080-pixel-wide screen) per second of game time while held; both directions held cancel out. The first
// steering key down acts as a press (firstTouch when it is the first, then touchDown), the last one up as a
// release (touchUp, unless the pointer is still held).
//
// A frame that passes no game time (the game paused: time scale 0) reports nothing at all; the pointer's
// place is still followed, so a drag held through a pause does not jump when the game goes on.

#include <glm/vec3.hpp>

#include "game/runner/IActivatable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class InputDelegate;

class InputComponent : public platform::Component, public IActivatable {
  public:
    // Reference pixels per second a held steering key drags by: 1250 sweeps the whole road width (625
    // reference pixels at the runner's authored hSpeed of 0.1) in half a second.
    static constexpr float KEY_DRAG_SPEED = 1250.0f;

    // The receiver of the callbacks: a component, held by handle.
    void initialize(InputDelegate& del);

    void activate() override { _isActive = true; }
    // Also forgets the first touch, so the next activation reports it again.
    void deactivate() override;
    // Forgets the first touch.
    void reset() { _firstTouch = false; }
    bool isActive() const override { return _isActive; }

    // Takes the InputDelegate component of the same object as the delegate.
    void awake() override;
    void update() override;

  private:
    GELATOWER_REFLECTED(InputComponent)
    InputDelegate* delegate() const;
    // The press, release or drag of this frame, to a delegate that exists.
    void readPointer();
    // The steering keys of this frame, to a delegate that exists.
    void readKeys();

    platform::Ref<platform::Component> _delegate;
    bool _isActive = false;
    glm::vec3 _prevPosition{0.0f};  // screen pixels of the previous press or drag frame
    glm::vec3 _diff{0.0f};          // pointer movement since the previous frame, pixels
    bool _firstTouch = false;
    bool _keySteering = false;  // a steering key is down (its press reported, its release not yet)
};
