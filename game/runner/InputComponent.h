#pragma once
// InputComponent: turns the primary pointer into InputDelegate callbacks, once per frame while active.
//
// Each frame, in this order: a press reports firstTouch (the first press since activation or reset) and
// touchDown; else a release reports touchUp; else a held pointer reports touchHold with the movement since
// the previous frame; then onInputUpdate(frame delta time). A press that lands on a user-interface widget
// belongs to the widget: neither it nor its drag and release reach the delegate (onInputUpdate still
// runs). Inactive on construction; the road controller activates it.

#include <glm/vec3.hpp>

#include "game/runner/IActivatable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class InputDelegate;

class InputComponent : public platform::Component, public IActivatable {
  public:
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

    platform::Ref<platform::Component> _delegate;
    bool _isActive = false;
    glm::vec3 _prevPosition{0.0f};  // screen pixels of the previous press or drag frame
    glm::vec3 _diff{0.0f};          // pointer movement since the previous frame, pixels
    bool _firstTouch = false;
};
