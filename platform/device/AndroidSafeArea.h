#pragma once
// AndroidSafeArea: the part of an Android screen clear of its display cut-out (a notch, a punch hole),
// read through the bridge from API level 28 on:
//
//   activity.getWindow().getDecorView().getRootWindowInsets().getDisplayCutout()
//   cutout.getSafeInsetLeft() / Top() / Right() / Bottom()
//
// The insets are window pixels, as SDL's window size is on Android; the result is in screen pixels with y
// from the bottom. There is no such area (nullopt) on an older device, on one without a cut-out, before
// the window is attached (no insets yet) or when a call fails; the whole screen is safe then.
//
// refresh() puts the result into Screen's safe area (or the whole screen), for the host to call at start
// and whenever the window changes size or turns. Without an Android runtime (a desktop) it changes
// nothing, so the window stays wholly safe.

#include <optional>

#include "platform/device/AndroidBridge.h"
#include "platform/ui/UIRect.h"

namespace platform {

class AndroidSafeArea {
  public:
    // The area clear of the cut-out on a `width` x `height` pixel screen.
    static std::optional<UIRect> read(AndroidBridge& bridge, int width, int height);
    static void refresh();
};

}  // namespace platform
