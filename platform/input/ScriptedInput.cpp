/*
 * Plays queued input back by frame number. The scripting calls each build an event and insert it
 * into one list sorted by frame. Feeding applies the entries of the current frame to the state,
 * then steps to the next frame. Entries before the read index have been played and stay in the
 * list until the whole queue is done.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

void ScriptedInput::queue(const char* operation, int frame, const InputEvent& event) {
    // Feeding matches only the exact frame, so an entry for a past frame would never play and
    // would hold up everything behind it.
    if (frame < nextFrame_)
        throw std::logic_error(std::string("[ScriptedInput::") + operation + "] Frame " +
                               std::to_string(frame) + " has already been fed; the next is " +
                               std::to_string(nextFrame_));
    // The search skips played entries and lands after equal frames: with 2, 5, 5 waiting, another
    // 5 goes last and a 3 goes after the 2.
    auto at = std::upper_bound(queue_.begin() + static_cast<long>(next_), queue_.end(), frame,
                               [](int f, const Scheduled& s) { return f < s.frame; });
    queue_.insert(at, Scheduled{frame, event});
}

void ScriptedInput::press(int frame, glm::vec2 position) {
    queue("press", frame, {InputEvent::Type::PointerDown, 0, position});
}
void ScriptedInput::move(int frame, glm::vec2 position) {
    queue("move", frame, {InputEvent::Type::PointerMove, 0, position});
}
void ScriptedInput::release(int frame, glm::vec2 position) {
    queue("release", frame, {InputEvent::Type::PointerUp, 0, position});
}
void ScriptedInput::touchDown(int frame, int id, glm::vec2 position) {
    queue("touchDown", frame, {InputEvent::Type::TouchDown, id, position});
}
void ScriptedInput::touchMove(int frame, int id, glm::vec2 position) {
    queue("touchMove", frame, {InputEvent::Type::TouchMove, id, position});
}
void ScriptedInput::touchUp(int frame, int id, glm::vec2 position) {
    queue("touchUp", frame, {InputEvent::Type::TouchUp, id, position});
}
void ScriptedInput::touchCancel(int frame, int id, glm::vec2 position) {
    queue("touchCancel", frame, {InputEvent::Type::TouchCancel, id, position});
}
void ScriptedInput::keyDown(int frame, Key key) {
    queue("keyDown", frame, {InputEvent::Type::KeyDown, 0, {}, key});
}
void ScriptedInput::keyUp(int frame, Key key) {
    queue("keyUp", frame, {InputEvent::Type::KeyUp, 0, {}, key});
}

void ScriptedInput::feed(InputState& state) {
    while (next_ < queue_.size() && queue_[next_].frame == nextFrame_) state.apply(queue_[next_++].event);
    ++nextFrame_;
    // Everything played: the storage is kept for what comes next, so a steady script stops allocating.
    if (next_ == queue_.size()) {
        queue_.clear();
        next_ = 0;
    }
}

}  // namespace platform
