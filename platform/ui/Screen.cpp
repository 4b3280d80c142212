/*
 * Holds the screen size and safe areas in one process-wide state that the static methods read and
 * write. Changes to the size or the safe area go through changed(), which tells listeners and
 * pollers alike. The simulated safe area is only stored, with no notification.
 */
#include "platform/ui/Screen.h"

#include <optional>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct State {
    int width = 540;
    int height = 960;
    std::optional<UIRect> safeArea;
    std::optional<Screen::SafeAreaFractions> simulatedSafeArea;
    int version = 0;
    Signal<> changed{"layoutChanged"};
};

State& state() {
    // Built on first use, so static initialisers elsewhere can already call Screen.
    static State s;
    return s;
}

void changed() {
    // Counted before the signal, so a listener that reads layoutVersion() sees the new number.
    ++state().version;
    state().changed.emit();
}

}  // namespace

int Screen::width() {
    return state().width;
}

int Screen::height() {
    return state().height;
}

ScreenOrientation Screen::orientation() {
    return state().height >= state().width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

void Screen::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::warning("[Screen::setSize] Ignored a screen size of {0} x {1} pixels", width, height);
        return;
    }
    // Feeding the same size repeatedly causes no new layout.
    if (width == state().width && height == state().height) return;
    state().width = width;
    state().height = height;
    changed();
}

UIRect Screen::safeArea() {
    if (state().safeArea) return *state().safeArea;
    return {0.0f, 0.0f, static_cast<float>(state().width), static_cast<float>(state().height)};
}

void Screen::setSafeArea(const UIRect& area) {
    state().safeArea = area;
    changed();
}

void Screen::resetSafeArea() {
    state().safeArea.reset();
    changed();
}

void Screen::setSimulatedSafeArea(const std::optional<SafeAreaFractions>& fractions) {
    state().simulatedSafeArea = fractions;
}

const std::optional<Screen::SafeAreaFractions>& Screen::simulatedSafeArea() {
    return state().simulatedSafeArea;
}

void Screen::forceLayoutRebuild() {
    changed();
}

int Screen::layoutVersion() {
    return state().version;
}

Signal<>& Screen::layoutChanged() {
    return state().changed;
}

void Screen::resetState() {
    state().width = 540;
    state().height = 960;
    state().safeArea.reset();
    state().simulatedSafeArea.reset();
    state().changed.clear();
    // The version moves on instead of returning to 0, so a number remembered before the reset does
    // not match. No signal is sent, as the subscriptions were just cleared.
    ++state().version;
}

}  // namespace platform
