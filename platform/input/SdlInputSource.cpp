/*
 * Translates SDL events into InputEvents as they arrive and holds them until the next feed applies
 * them to the frame's state. Positions are converted on arrival, with the screen size and scale
 * known then, so a resize affects only the events handled after it. Mouse and finger positions
 * take different routes to the same bottom-up pixel space.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL2/SDL_touch.h>
#include <SDL2/SDL_video.h>

namespace platform {

namespace {

bool keyOf(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Escape;
            return true;
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_RETURN:
            key = Key::Return;
            return true;
        case SDLK_F1:
            key = Key::F1;
            return true;
        case SDLK_F2:
            key = Key::F2;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_a:
            key = Key::A;
            return true;
        case SDLK_d:
            key = Key::D;
            return true;
        case SDLK_m:
            key = Key::M;
            return true;
        case SDLK_v:
            key = Key::V;
            return true;
        case SDLK_r:
            key = Key::R;
            return true;
        case SDLK_q:
            key = Key::Q;
            return true;
        // Leaves key unset, so the caller may read it only after a true result.
        default:
            return false;
    }
}

// Finger ids are 64-bit in SDL; fold them into an int that stays stable while the finger is down.
int fingerId(SDL_FingerID id) {
    // Mixes the high half into the low one, then keeps the low 32 bits: 0x100000002 gives 2 ^ 1 =
    // 3. Down, motion and up events of one finger carry the same SDL id and so get the same
    // result.
    return static_cast<int>(id ^ (id >> 32));
}

}  // namespace

SdlInputSource::SdlInputSource(glm::ivec2 screenSize) : size_(screenSize) {
    pending_.reserve(64);
}

bool SdlInputSource::handleEvent(const SDL_Event& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            pending_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, 0,
                                fromMouse(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            pending_.push_back({Type::PointerMove, 0,
                                fromMouse(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            const Type type = e.type == SDL_FINGERDOWN ? Type::TouchDown
                              : e.type == SDL_FINGERUP ? Type::TouchUp
                                                       : Type::TouchMove;
            // Finger coordinates are fractions of the window, so they scale by the pixel size
            // directly and skip pixelsPerUnit_. On a 1080 x 1920 screen, (0.5, 0.25) becomes (540,
            // 480) from the top, stored as (540, 1440).
            pending_.push_back({type, fingerId(e.tfinger.fingerId),
                                fromWindow(e.tfinger.x * static_cast<float>(size_.x),
                                           e.tfinger.y * static_cast<float>(size_.y))});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            if (!keyOf(e.key.keysym.sym, key)) return false;
            // Auto-repeat is claimed but not queued, so a key held down gives one KeyDown until it
            // is released.
            if (e.type == SDL_KEYDOWN && e.key.repeat) return true;
            pending_.push_back({e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, 0, {}, key});
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Starts from window units at scale 1, which stays in force when the window is not
                // found or a size is not positive. This also keeps the divisions below from
                // dividing by zero.
                size_ = {e.window.data1, e.window.data2};
                pixelsPerUnit_ = {1.0f, 1.0f};
                // The event gives window units; the screen is in the window's pixels.
                SDL_Window* window = SDL_GetWindowFromID(e.window.windowID);
                int w = 0, h = 0;
                if (window) SDL_GetWindowSizeInPixels(window, &w, &h);
                if (w > 0 && h > 0 && e.window.data1 > 0 && e.window.data2 > 0) {
                    // For a window of 800 x 600 units with 1600 x 1200 pixels the scale is 2 on
                    // both axes: a mouse at (100, 50) becomes (200, 100) from the top, stored as
                    // (200, 1100).
                    pixelsPerUnit_ = {static_cast<float>(w) / static_cast<float>(e.window.data1),
                                      static_cast<float>(h) / static_cast<float>(e.window.data2)};
                    size_ = {w, h};
                }
            }
            // A resize is noted but reported as not taken, since it is no input event.
            return false;
        default:
            return false;
    }
}

void SdlInputSource::feed(InputState& state) {
    // Applied in arrival order, so a press and release within one frame stay in sequence. Clearing
    // keeps the vector's storage for the next frame.
    for (const InputEvent& e : pending_) state.apply(e);
    pending_.clear();
}

}  // namespace platform
