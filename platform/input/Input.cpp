/*
 * Answers static input queries by forwarding each one to the state of the running InputSystem. The
 * system is looked up again on every call, so nothing here holds a pointer that could outlive it.
 */
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace platform {

const InputState& Input::state() {
    // Static because the function returns a reference: the fallback must outlive the call.
    static const InputState idle;
    InputSystem* system = Engine::running<InputSystem>();
    return system ? system->state() : idle;
}

bool Input::pointerPressed() {
    return state().pointerPressed();
}
bool Input::pointerReleased() {
    return state().pointerReleased();
}
bool Input::pointerHeld() {
    return state().pointerHeld();
}
glm::vec2 Input::pointerPosition() {
    return state().pointerPosition();
}
int Input::pointerId() {
    return state().pointerId();
}
int Input::touchCount() {
    return state().touchCount();
}
const Touch& Input::touch(int index) {
    return state().touch(index);
}
bool Input::keyPressed(Key key) {
    return state().keyPressed(key);
}
bool Input::keyReleased(Key key) {
    return state().keyReleased(key);
}
bool Input::keyHeld(Key key) {
    return state().keyHeld(key);
}

}  // namespace platform
