/*
 * Sends a rumble either to the device set by tests or to a real controller, which is looked for on
 * demand and kept open for later calls. All state sits in one Controllers object, and an installed
 * device bypasses SDL entirely.
 */
#include "platform/device/ControllerRumble.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

struct Controllers {
    ControllerRumble::Device device;  // set by tests
    SDL_GameController* open = nullptr;
    bool subsystem = false;  // SDL's controller subsystem started here
    bool failed = false;     // it would not start; not tried again
};

Controllers& controllers() {
    static Controllers c;
    return c;
}

// The connected controller that can rumble, opening one when none is open; null when there is none.
SDL_GameController* controller() {
    Controllers& c = controllers();
    // The open controller is reused while it stays attached; once unplugged it is closed and the
    // search below starts afresh.
    if (c.open && SDL_GameControllerGetAttached(c.open) == SDL_TRUE) return c.open;
    if (c.open) {
        SDL_GameControllerClose(c.open);
        c.open = nullptr;
    }
    // A missing video subsystem is not recorded as a failure, so a later call can still succeed
    // once video runs.
    if (c.failed || SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    if (!c.subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            c.failed = true;
            return nullptr;
        }
        c.subsystem = true;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index) != SDL_TRUE) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(index);
        if (!candidate) continue;
        if (SDL_GameControllerHasRumble(candidate) == SDL_TRUE) {
            c.open = candidate;
            return candidate;
        }
        // Opening is the only way here to ask about rumble, so a controller without it must be
        // closed again.
        SDL_GameControllerClose(candidate);
    }
    return nullptr;
}

Uint16 motor(float strength) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 32768, and 1 stays at 65535, within
    // Uint16.
    return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f + 0.5f);
}

}  // namespace

bool ControllerRumble::rumble(float lowStrength, float highStrength, int milliseconds) {
    Controllers& c = controllers();
    if (c.device) return c.device(lowStrength, highStrength, milliseconds);
    SDL_GameController* pad = controller();
    // A negative duration would turn into a huge one in the Uint32 cast below.
    if (!pad || milliseconds <= 0) return false;
    return SDL_GameControllerRumble(pad, motor(lowStrength), motor(highStrength),
                                    static_cast<Uint32>(milliseconds)) == 0;
}

bool ControllerRumble::available() {
    Controllers& c = controllers();
    if (c.device) return true;
    // This may start the controller subsystem and leave a controller open, just as rumble does.
    return controller() != nullptr;
}

void ControllerRumble::setDevice(Device device) {
    controllers().device = std::move(device);
}

}  // namespace platform
