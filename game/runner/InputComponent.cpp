/*
 * Polls the pointer and the steering keys each frame and turns both into the same delegate calls,
 * so key steering reaches the delegate as a drag. The pointer is read first, then the keys, and
 * onInputUpdate closes the frame. Both sources share _firstTouch, so whichever is pressed first
 * sends firstTouch, and it isn't sent again until deactivate clears the flag. The delegate is
 * looked up again after callbacks because its handle can become empty during one.
 */
#include "game/runner/InputComponent.h"

#include <stdexcept>

#include "game/runner/InputDelegate.h"
#include "game/utility/AppUtility.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/UIEventSystem.h"

// No authored fields: the delegate is found on the object, the rest is run-time state.
GELATOWER_REFLECT(InputComponent, platform::Component) {}

namespace {

glm::vec3 pointer() {
    glm::vec2 p = platform::Input::pointerPosition();
    return {p.x, p.y, 0.0f};
}

bool anyHeld(platform::Key a, platform::Key b) {
    return platform::Input::keyHeld(a) || platform::Input::keyHeld(b);
}

bool anyPressed(platform::Key a, platform::Key b) {
    return platform::Input::keyPressed(a) || platform::Input::keyPressed(b);
}

// A press that began on a widget belongs to it until released, wherever it is dragged.
bool pointerOnUI() {
    platform::UIEventSystem* ui = platform::Engine::running<platform::UIEventSystem>();
    return ui && ui->isPointerOverUI(platform::Input::pointerId());
}

}  // namespace

void InputComponent::initialize(InputDelegate& del) {
    auto* component = dynamic_cast<platform::Component*>(&del);
    if (!component)
        throw std::invalid_argument("[InputComponent::initialize] The delegate must be a component!");
    _delegate = component;
}

void InputComponent::deactivate() {
    // With the flag cleared, the next press after reactivation counts as a first touch again. Key
    // steering is dropped without a touchUp.
    _isActive = false;
    _firstTouch = false;
    _keySteering = false;
}

void InputComponent::awake() {
    if (auto* own = sceneObject().getComponent<InputDelegate>()) initialize(*own);
}

InputDelegate* InputComponent::delegate() const {
    return dynamic_cast<InputDelegate*>(_delegate.get());
}

void InputComponent::update() {
    if (!_isActive) return;
    if (!delegate()) return;
    // While time stands still nothing is reported, but a held pointer is still followed. If it
    // moves from x 100 to 400 during a pause, the next hold measures from 400 instead of
    // delivering a jump of 300.
    if (platform::Time::deltaTime() <= 0.0f) {
        if (platform::Input::pointerHeld()) _prevPosition = pointer();
        return;
    }
    // Only the pointer is blocked by widgets; the keys keep steering while it is over one.
    if (!pointerOnUI()) readPointer();
    if (delegate()) readKeys();
    // A callback may have destroyed the delegate.
    if (InputDelegate* del = delegate()) del->onInputUpdate(platform::Time::deltaTime());
}

void InputComponent::readPointer() {
    if (platform::Input::pointerPressed()) {
        if (!_firstTouch) {
            _firstTouch = true;
            delegate()->firstTouch();
        }
        // Stored before touchDown so that the first hold measures from the point of the press.
        _prevPosition = pointer();
        if (InputDelegate* del = delegate()) del->touchDown(_prevPosition);
    } else if (platform::Input::pointerReleased()) {
        _prevPosition = pointer();
        delegate()->touchUp(_prevPosition);
    } else if (platform::Input::pointerHeld()) {
        glm::vec3 position = pointer();
        // The difference is per frame, not since the press: x going 100, 112, 115 reports 12 and
        // then 3.
        _diff = position - _prevPosition;
        _prevPosition = position;
        delegate()->touchHold(_diff);
    }
}

void InputComponent::readKeys() {
    using platform::Key;
    const bool left = anyHeld(Key::Left, Key::A);
    const bool right = anyHeld(Key::Right, Key::D);
    // Steering begins only with a fresh press, so a key already down at activation does nothing. A
    // second key pressed while steering sends no second touchDown.
    if (!_keySteering && (anyPressed(Key::Left, Key::A) || anyPressed(Key::Right, Key::D))) {
        _keySteering = true;
        if (!_firstTouch) {
            _firstTouch = true;
            delegate()->firstTouch();
        }
        if (InputDelegate* del = delegate()) del->touchDown(pointer());
    }
    if (!_keySteering) return;
    if (!left && !right) {
        _keySteering = false;
        // If the pointer is still down the drag goes on, and touchUp is left to the pointer's own
        // release.
        if (!platform::Input::pointerHeld())
            if (InputDelegate* del = delegate()) del->touchUp(pointer());
        return;
    }
    // Holding both sides gives 1 - 1 = 0: a hold with no movement is still sent, and steering
    // stays on.
    const float direction = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    // Screen pixels, so that the controller's own 1080 / width factor gives reference pixels back.
    const float pixels =
        direction * KEY_DRAG_SPEED * platform::Time::deltaTime() / AppUtility::MOVEMENT_FACTOR();
    if (InputDelegate* del = delegate()) del->touchHold({pixels, 0.0f, 0.0f});
}
