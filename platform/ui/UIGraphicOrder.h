#pragma once
// UIGraphicOrder: every visible graphic of the loaded scenes in draw order, shared by drawing and
// hit-testing so that what is hit is what is seen on top.
//
// Canvases (active, Canvas component enabled) draw in ascending sortingOrder, equal orders in hierarchy
// order; within a canvas, graphics draw depth-first in hierarchy order: a parent before its children,
// earlier siblings before later ones (later siblings are on top). One graphic per object; graphics count when
// enabled, active in the hierarchy and carrying a RectTransform. Pointers are valid for the frame they were
// collected in only. Buffers are kept: once warm, collecting allocates nothing.

#include <span>
#include <vector>

namespace platform {

class Canvas;
class Graphic;
class SceneObject;

class UIGraphicOrder {
  public:
    struct Entry {
        Graphic* graphic;
        Canvas* canvas;
    };

    void collect();
    std::span<const Entry> entries() const { return entries_; }

  private:
    void addGraphics(SceneObject& object, Canvas& canvas, bool isCanvasRoot);

    std::vector<Canvas*> canvases_;
    std::vector<Entry> entries_;
};

}  // namespace platform
