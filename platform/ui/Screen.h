#pragma once
// Screen: the size of the drawing surface in pixels, its orientation and its safe area.
//
// The app feeds window sizes with setSize; tests and phone back-ends set the safe area. Layout is computed
// on demand from these values, so widgets always see the current size; components that cache something
// derived from the screen (safe-area panels, joysticks) listen to layoutChanged() or compare
// layoutVersion(), which both change on every size or safe-area change and on forceLayoutRebuild().

#include <array>
#include <optional>

#include "platform/core/Signal.h"
#include "platform/ui/UIRect.h"

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
  public:
    // Defaults: 540 x 960 pixels, the desktop window size.
    static int width();
    static int height();
    // Portrait when the screen is at least as tall as it is wide.
    static ScreenOrientation orientation();
    // Sizes below 1 pixel are refused with a warning.
    static void setSize(int width, int height);

    // In pixels, y from the bottom. The whole screen unless a safe area was set.
    static UIRect safeArea();
    // Kept as given (a phone's notch area can change with the size); resetSafeArea returns to the whole
    // screen.
    static void setSafeArea(const UIRect& area);
    static void resetSafeArea();

    // A phone's safe area that a desktop run simulates (the host's run settings, RunSettings), as
    // fractions of the screen (x, y, width, height, y from the bottom): element 0 for an upright screen,
    // element 1 for a sideways one. None (the default): nothing is simulated. Safe-area panels read it
    // (Morv::SafeArea); setting it changes no layout version, since they compare what they applied.
    using SafeAreaFractions = std::array<UIRect, 2>;
    static void setSimulatedSafeArea(const std::optional<SafeAreaFractions>& fractions);
    static const std::optional<SafeAreaFractions>& simulatedSafeArea();

    // Tells every listener to lay out again.
    static void forceLayoutRebuild();
    static int layoutVersion();
    static Signal<>& layoutChanged();

    // Back to the defaults, without subscriptions (tests).
    static void resetState();
};

}  // namespace platform
