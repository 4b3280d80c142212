#pragma once
// InputState: one frame's input, and the rules that turn raw events into it.
//
// Positions are screen pixels with y from the bottom edge. The primary pointer is the mouse's left
// button, or on touch screens the first finger down while no pointer is held. A press and a release in
// the same frame both show (pressed and released true, held false). Up to kMaxTouches fingers are
// tracked; further ones are ignored until a slot frees.
//
// events() keeps the frame's input in the order it came, as applied: every mouse and key event, and the
// touch events of tracked fingers (those of an ignored finger are left out). Readers that need the order
// (the UI event system) consume these rather than the per-frame flags. The list keeps its storage between
// frames, so steady frames do not allocate.

#include <array>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace platform {

// Escape is also the Android back button. F1 opens the game's debug panel on desktop, F2 the performance
// overlay. Left and Right are the arrow keys; the letters are those keys whatever the layout's case.
enum class Key { Escape, Space, Return, F1, F2, Left, Right, A, D, M, V, R, Q, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;                     // stable while the finger is down
    glm::vec2 position{0.0f};       // pixels, y from the bottom
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp
    };
    Type type = Type::PointerMove;
    int id = 0;  // touch id
    glm::vec2 position{0.0f};
    Key key = Key::Escape;
};

class InputState {
  public:
    static constexpr int kMaxTouches = 10;
    // The pointer id of the mouse; fingers use their touch ids.
    static constexpr int kMousePointerId = -1;

    InputState();

    // Starts a new frame: clears this-frame flags and events, drops touches that ended, marks the rest
    // stationary.
    void beginFrame();
    void apply(const InputEvent& event);

    // This frame's events, in order.
    std::span<const InputEvent> events() const { return events_; }

    bool pointerPressed() const { return pointerPressed_; }
    bool pointerReleased() const { return pointerReleased_; }
    bool pointerHeld() const { return pointerHeld_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    // Which pointer acts as the primary one: kMousePointerId or a finger's touch id. It is that of the
    // latest press and stays so through the frame of its release.
    int pointerId() const { return pointerId_; }

    int touchCount() const { return touchCount_; }
    // Throws std::logic_error for an index outside 0..touchCount()-1.
    const Touch& touch(int index) const;

    bool keyPressed(Key key) const { return keys_[index(key)].pressed; }
    bool keyReleased(Key key) const { return keys_[index(key)].released; }
    bool keyHeld(Key key) const { return keys_[index(key)].held; }

  private:
    struct KeyState {
        bool pressed = false, released = false, held = false;
    };
    static int index(Key key) { return static_cast<int>(key); }
    Touch* findTouch(int id);
    // Applies `event` to the state; false when it is ignored (a finger not tracked).
    bool update(const InputEvent& event);
    void pointerDown(int id, glm::vec2 position);
    void pointerUp(glm::vec2 position);

    bool pointerPressed_ = false, pointerReleased_ = false, pointerHeld_ = false;
    glm::vec2 pointerPosition_{0.0f};
    int pointerId_ = kMousePointerId;
    std::vector<InputEvent> events_;
    int primaryTouch_ = -1;  // id of the touch acting as primary pointer, -1 for none
    bool primaryIsTouch_ = false;
    std::array<Touch, kMaxTouches> touches_{};
    int touchCount_ = 0;
    std::array<KeyState, static_cast<int>(Key::Count)> keys_{};
};

}  // namespace platform
