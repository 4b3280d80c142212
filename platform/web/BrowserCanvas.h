#pragma once
// BrowserCanvas: the page's canvas and the screen it is shown on. The canvas takes its size on the page
// from CSS; its drawing buffer is that size times the resolution scale, which the program sets (SDL asks
// the page's pixel ratio for it, and the page answers with the scale: platform/web/library.js).

namespace platform {

class BrowserCanvas {
  public:
    // The screen's device pixels per CSS pixel (window.devicePixelRatio; 1 when the browser gives none).
    static float devicePixelRatio();
    // The processor cores the browser reports (navigator.hardwareConcurrency; 0 when it gives none).
    static int processorCount();
    // Drawing-buffer pixels per CSS pixel from now on: the page resizes the buffer between frames, and the
    // window's next size event brings the new size to the screen.
    static void setResolutionScale(float scale);
};

}  // namespace platform
