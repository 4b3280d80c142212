// The page's own answers to calls the module makes of emscripten's JavaScript library (emcc --js-library).
mergeInto(LibraryManager.library, {
  // SDL sizes the canvas's drawing buffer as its CSS size times this ratio (at the window's creation and
  // on every resize event): the program's resolution scale (BrowserCanvas::setResolutionScale) in place
  // of the screen's device pixel ratio, which a phone's 3 would make far too costly to fill.
  emscripten_get_device_pixel_ratio: function () {
    if (Module.gelatowerResolutionScale) return Module.gelatowerResolutionScale;
    return (typeof devicePixelRatio === "number" && devicePixelRatio > 0) ? Math.min(devicePixelRatio, 2) : 1;
  }
});
