/*
 * Turns polled input into Down, Move and Up events by comparing it with what the previous frame
 * left in fingers_, mouseDown_ and mousePosition_. beginFrame gathers the events in the reused
 * scratch_ list, touches before mouse, and submits them in that order. collect updates the
 * remembered state as it goes, so it should see each frame's input once.
 */
#include "platform/app/UIPointerFeed.h"

#include "platform/input/Input.h"
#include "platform/ui/UIEventSystem.h"

namespace platform {

UIPointerFeed::UIPointerFeed(UIEventSystem& events) : events_(events) {
    scratch_.reserve(2 * InputState::kMaxTouches + 4);
}

void UIPointerFeed::beginFrame() {
    scratch_.clear();
    collect(Input::state(), scratch_);
    for (const PointerEvent& event : scratch_) events_.submit(event);
}

void UIPointerFeed::collect(const InputState& state, std::vector<PointerEvent>& out) {
    collectTouches(state, out);
    collectMouse(state, out);
}

void UIPointerFeed::collectTouches(const InputState& state, std::vector<PointerEvent>& out) {
    for (int i = 0; i < fingerCount_; ++i) fingers_[i].seen = false;
    for (int t = 0; t < state.touchCount(); ++t) {
        const Touch& touch = state.touch(t);
        Finger* finger = nullptr;
        for (int i = 0; i < fingerCount_; ++i)
            if (fingers_[i].id == touch.id) finger = &fingers_[i];
        if (!finger) {
            // With the table full the touch is skipped; if it is still down next frame it is tried
            // again, after ended fingers have given up their slots.
            if (fingerCount_ == static_cast<int>(fingers_.size())) continue;
            // New this frame; it went down where it stands less what it moved since (and may already be up).
            const glm::vec2 start = touch.position - touch.deltaPosition;
            finger = &fingers_[fingerCount_++];
            *finger = {touch.id, start, false, false};
            // A touch now at (10, 10) that moved by (4, 0) gives Down at (6, 10), then Move to
            // (10, 10) below.
            out.push_back({touch.id, PointerPhase::Down, start});
        }
        finger->seen = true;
        if (touch.position != finger->position) out.push_back({touch.id, PointerPhase::Move, touch.position});
        finger->position = touch.position;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            out.push_back({touch.id, PointerPhase::Up, touch.position});
            // Unseen drops the finger from the list below; released keeps it from getting a second
            // Up there.
            finger->seen = false;
            finger->released = true;
        }
    }
    // Fingers that are gone leave the list; one that vanished without an end is released where it was.
    int kept = 0;
    // Compacts in place: kept never passes i, so no unread entry is overwritten.
    for (int i = 0; i < fingerCount_; ++i) {
        const Finger& finger = fingers_[i];
        if (finger.seen)
            fingers_[kept++] = finger;
        else if (!finger.released)
            out.push_back({finger.id, PointerPhase::Up, finger.position});
    }
    fingerCount_ = kept;
}

void UIPointerFeed::collectMouse(const InputState& state, std::vector<PointerEvent>& out) {
    const glm::vec2 position = state.pointerPosition();
    if (mouseDown_) {
        if (position != mousePosition_) out.push_back({kMousePointerId, PointerPhase::Move, position});
        mousePosition_ = position;
        // Held and released together mean the button went up and down again within the frame, so
        // the old press must still end.
        if (state.pointerHeld() && !state.pointerReleased()) return;
        out.push_back({kMousePointerId, PointerPhase::Up, position});
        mouseDown_ = false;
        // A release and a new press within one frame: the new press follows below.
        if (!(state.pointerPressed() && state.pointerHeld())) return;
    }
    // Fingers block only a new mouse press; one already under way was handled above and still gets
    // its Up.
    if (!state.pointerPressed() || state.touchCount() > 0) return;
    out.push_back({kMousePointerId, PointerPhase::Down, position});
    mousePosition_ = position;
    if (state.pointerHeld())
        mouseDown_ = true;
    else
        out.push_back({kMousePointerId, PointerPhase::Up, position});
}

}  // namespace platform
