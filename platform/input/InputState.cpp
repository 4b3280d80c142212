/*
 * Folds a frame's input events into pointer, touch and key state. beginFrame must run before the
 * frame's events, since it clears the one-frame flags and drops finished touches; apply then
 * updates the state and records the accepted events. Mouse and touch share one primary pointer:
 * whichever goes down first holds it until it is released.
 */
#include "platform/input/InputState.h"

#include <stdexcept>
#include <string>

namespace platform {

InputState::InputState() {
    // A frame's worth of events: a drag of every finger at a high event rate.
    events_.reserve(64);
}

void InputState::beginFrame() {
    events_.clear();
    pointerPressed_ = pointerReleased_ = false;
    // held survives the frame change; only the one-frame edges are reset.
    for (KeyState& k : keys_) k.pressed = k.released = false;
    int kept = 0;
    for (int i = 0; i < touchCount_; ++i) {
        Touch t = touches_[i];
        // A finished touch stays readable for the rest of its frame and is dropped here at the
        // start of the next.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
        // Compacts in place and keeps the order; kept never passes i, so no unread touch is
        // overwritten.
        touches_[kept++] = t;
    }
    touchCount_ = kept;
}

const Touch& InputState::touch(int index) const {
    if (index < 0 || index >= touchCount_)
        throw std::logic_error("[Input::touch] Touch index " + std::to_string(index) + " is outside 0.." +
                               std::to_string(touchCount_ - 1));
    return touches_[index];
}

Touch* InputState::findTouch(int id) {
    // Finished touches do not match, so an id lifted and pressed again within one frame gets a
    // second entry.
    for (int i = 0; i < touchCount_; ++i)
        if (touches_[i].id == id && touches_[i].phase != TouchPhase::Ended &&
            touches_[i].phase != TouchPhase::Canceled)
            return &touches_[i];
    return nullptr;
}

void InputState::pointerDown(int id, glm::vec2 position) {
    pointerPressed_ = true;
    pointerHeld_ = true;
    pointerPosition_ = position;
    pointerId_ = id;
}

void InputState::pointerUp(glm::vec2 position) {
    pointerPosition_ = position;
    // A release without a press only moves the pointer.
    if (!pointerHeld_) return;
    pointerReleased_ = true;
    pointerHeld_ = false;
    primaryTouch_ = -1;
    primaryIsTouch_ = false;
}

void InputState::apply(const InputEvent& event) {
    // Rejected events, such as a move for an unknown touch, are not recorded.
    if (update(event)) events_.push_back(event);
}

bool InputState::update(const InputEvent& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
        case Type::PointerDown:
            if (!pointerHeld_) pointerDown(kMousePointerId, e.position);
            break;
        case Type::PointerMove:
            if (!primaryIsTouch_) pointerPosition_ = e.position;
            break;
        case Type::PointerUp:
            if (!primaryIsTouch_) pointerUp(e.position);
            break;
        case Type::TouchDown:
            if (findTouch(e.id) || touchCount_ == kMaxTouches) return false;
            touches_[touchCount_++] = Touch{e.id, e.position, glm::vec2(0.0f), TouchPhase::Began};
            // A further finger does not take over the pointer, and it is not promoted when the
            // primary one lifts; the next new press becomes primary.
            if (!pointerHeld_) {
                primaryTouch_ = e.id;
                primaryIsTouch_ = true;
                pointerDown(e.id, e.position);
            }
            break;
        case Type::TouchMove: {
            Touch* t = findTouch(e.id);
            if (!t) return false;
            // Adds up all moves of the frame: x going 10, 14, 20 gives 4 + 6 = 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that moves in its first frame still reads as Began, so its start is not
            // missed.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (primaryIsTouch_ && primaryTouch_ == e.id) pointerPosition_ = e.position;
            break;
        }
        case Type::TouchUp:
        case Type::TouchCancel: {
            Touch* t = findTouch(e.id);
            if (!t) return false;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            if (primaryIsTouch_ && primaryTouch_ == e.id) pointerUp(e.position);
            break;
        }
        case Type::KeyDown: {
            KeyState& k = keys_[index(e.key)];
            // Repeated KeyDown events for a held key do not count as new presses.
            if (!k.held) k.pressed = true;
            k.held = true;
            break;
        }
        case Type::KeyUp: {
            KeyState& k = keys_[index(e.key)];
            // A quick tap within one frame leaves both pressed and released set, with held false.
            if (k.held) k.released = true;
            k.held = false;
            break;
        }
    }
    return true;
}

}  // namespace platform
