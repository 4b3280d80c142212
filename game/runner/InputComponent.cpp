#include "game/runner/InputComponent.h"

#include <stdexcept>

#include "game/runner/InputDelegate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"

// No authored fields: the delegate is found on the object, the rest is run-time state.
GELATOWER_REFLECT(InputComponent, platform::Component) {}

namespace {

glm::vec3 pointer() {
    glm::vec2 p = platform::Input::pointerPosition();
    return {p.x, p.y, 0.0f};
}

}  // namespace

void InputComponent::initialize(InputDelegate& del) {
    auto* component = dynamic_cast<platform::Component*>(&del);
    if (!component)
        throw std::invalid_argument("[InputComponent::initialize] The delegate must be a component!");
    _delegate = component;
}

void InputComponent::deactivate() {
    _isActive = false;
    _firstTouch = false;
}

void InputComponent::awake() {
    if (auto* own = sceneObject().getComponent<InputDelegate>()) initialize(*own);
}

InputDelegate* InputComponent::delegate() const {
    return dynamic_cast<InputDelegate*>(_delegate.get());
}

void InputComponent::update() {
    if (!_isActive) return;
    if (platform::Input::pointerPressed()) {
        InputDelegate* del = delegate();
        if (!del) return;
        if (!_firstTouch) {
            _firstTouch = true;
            del->firstTouch();
        }
        _prevPosition = pointer();
        del->touchDown(_prevPosition);
    } else if (platform::Input::pointerReleased()) {
        InputDelegate* del = delegate();
        if (!del) return;
        _prevPosition = pointer();
        del->touchUp(_prevPosition);
    } else if (platform::Input::pointerHeld()) {
        InputDelegate* del = delegate();
        if (!del) return;
        glm::vec3 position = pointer();
        _diff = position - _prevPosition;
        _prevPosition = position;
        del->touchHold(_diff);
    }
    // A callback may have deactivated this component or destroyed the delegate.
    if (InputDelegate* del = delegate()) del->onInputUpdate(platform::Time::deltaTime());
}
