#pragma once
// ScriptedInput: an input source that plays queued events at given frames (tests, the autopilot,
// recorded input). Frame 0 is the first frame fed after the source is attached; events of one frame
// apply in the order they were queued. Queuing for a frame already fed is a programming error.

#include <vector>

#include "platform/input/InputSource.h"

namespace platform {

class ScriptedInput final : public InputSource {
  public:
    // The primary pointer as a mouse would drive it.
    void press(int frame, glm::vec2 position);
    void move(int frame, glm::vec2 position);
    void release(int frame, glm::vec2 position);
    // Fingers; the first one down while no pointer is held is also the primary pointer.
    void touchDown(int frame, int id, glm::vec2 position);
    void touchMove(int frame, int id, glm::vec2 position);
    void touchUp(int frame, int id, glm::vec2 position);
    // The system took the finger away (an incoming call, a gesture of its own).
    void touchCancel(int frame, int id, glm::vec2 position);
    void keyDown(int frame, Key key);
    void keyUp(int frame, Key key);

    // The frame the next feed call plays.
    int nextFrame() const { return nextFrame_; }
    bool finished() const { return next_ == queue_.size(); }

    void feed(InputState& state) override;

  private:
    struct Scheduled {
        int frame;
        InputEvent event;
    };
    void queue(const char* operation, int frame, const InputEvent& event);

    std::vector<Scheduled> queue_;
    size_t next_ = 0;
    int nextFrame_ = 0;
};

}  // namespace platform
