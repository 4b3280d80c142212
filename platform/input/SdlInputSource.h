#pragma once
// SdlInputSource: input from SDL events. The application's event loop hands every SDL event to
// handleEvent; the input ones are kept until the next frame is fed.
//   - the mouse's left button is the primary pointer;
//   - finger events are touches (SDL gives 0..1 coordinates: scaled by the screen size), and the first
//     finger down while no pointer is held is also the primary pointer;
//   - mouse events that SDL synthesises from fingers, and finger events it synthesises from the mouse,
//     are ignored, so nothing counts twice;
//   - Escape and the Android back button are Key::Escape.
// SDL measures y from the top; positions here are flipped with the screen height to y from the bottom.
// Mouse positions come in window units, which are not pixels on a high-density screen (a page's CSS
// pixels): a resize event gives the window's pixels per unit, which scale them.

#include <SDL2/SDL_events.h>

#include <glm/glm.hpp>
#include <vector>

#include "platform/input/InputSource.h"

namespace platform {

class SdlInputSource final : public InputSource {
  public:
    // `screenSize`: the window's size in pixels, also taken from window resize events.
    explicit SdlInputSource(glm::ivec2 screenSize);

    void setScreenSize(glm::ivec2 size) { size_ = size; }
    glm::ivec2 screenSize() const { return size_; }

    // Returns true when the event was an input event and was taken.
    bool handleEvent(const SDL_Event& event);

    void feed(InputState& state) override;

  private:
    glm::vec2 fromWindow(float x, float y) const { return {x, static_cast<float>(size_.y) - y}; }
    glm::vec2 fromMouse(float x, float y) const { return fromWindow(x * pixelsPerUnit_.x, y * pixelsPerUnit_.y); }

    glm::ivec2 size_;
    glm::vec2 pixelsPerUnit_{1.0f, 1.0f};
    std::vector<InputEvent> pending_;
};

}  // namespace platform
