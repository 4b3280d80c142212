#pragma once
// RectTransform: the rectangle of a widget, placed relative to its parent's rectangle.
//
// Units are canvas units (see Canvas). Anchors are fractions of the parent rectangle (0,0 bottom-left,
// 1,1 top-right); the pivot is a fraction of this rectangle. With anchor points A0 = parent min + anchorMin x
// parent size and A1 likewise for anchorMax:
//   size          = (A1 - A0) + sizeDelta
//   pivot point   = A0 + (A1 - A0) x pivot + anchoredPosition
//   offsetMin     = anchoredPosition - sizeDelta x pivot        (bottom-left corner relative to A0)
//   offsetMax     = anchoredPosition + sizeDelta x (1 - pivot)  (top-right corner relative to A1)
// Setting offsetMin keeps offsetMax and the other way round.
//
// The parent rectangle is the nearest ancestor's RectTransform, or the whole canvas when the nearest
// ancestor with layout is a Canvas object (the RectTransform of a Canvas object is the whole canvas, whatever
// its own fields say). Without any canvas above, the parent is the screen in pixels.
// The object's Transform localScale (x, y) scales the widget and its children about its pivot; its
// localPosition and rotation take no part in the layout.
// Layout is computed when asked, so it always reflects the current fields and screen size.

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/UIRect.h"

namespace platform {

class Canvas;

class RectTransform final : public Component {
    GELATOWER_REFLECTED(RectTransform)

  public:
    // A new active object under `parent` (a root of the active scene if none) carrying a RectTransform.
    static RectTransform& create(std::string name, Transform* parent = nullptr);

    glm::vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(glm::vec2 anchor) { anchorMin_ = anchor; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(glm::vec2 anchor) { anchorMax_ = anchor; }
    void setAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 pivot) { pivot_ = pivot; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(glm::vec2 delta) { sizeDelta_ = delta; }

    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void setOffsetMin(glm::vec2 offset);
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void setOffsetMax(glm::vec2 offset);

    // This rectangle in its own space: x, y relative to the pivot, canvas units, before scaling.
    UIRect rect() const;
    // The four corners in screen pixels (z 0): bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> worldCorners() const;
    // The rectangle in screen pixels, y from the bottom, scaling included.
    UIRect screenRect() const;
    // A screen point in pixels expressed in this rectangle's space (relative to the pivot, canvas units).
    glm::vec2 screenToLocal(glm::vec2 pixels) const;
    // Where the pivot is on the screen, in pixels (y from the bottom): the widget's place in the world.
    glm::vec2 screenPosition() const;
    // Moves the widget, through its anchored position, so that its pivot lands on `pixels`. An axis along
    // which a parent is scaled to zero stays as it is.
    void setScreenPosition(glm::vec2 pixels);
    // The canvas this widget is laid out on, or nullptr.
    Canvas* canvas() const;

    // Where this rectangle sits: its space maps a local point p to the canvas as origin + scale x p, and a
    // canvas point c to pixels as c x pixelsPerUnit.
    struct Layout {
        UIRect rect;                 // local, relative to the pivot
        glm::vec2 origin{0.0f};      // the pivot, canvas units
        glm::vec2 scale{1.0f};       // accumulated localScale
        float pixelsPerUnit = 1.0f;  // the canvas scale factor
        Canvas* canvas = nullptr;
        // The rectangle in screen pixels, y from the bottom.
        UIRect pixelRect() const;
    };
    Layout layout() const;
    // The layout children of `object` are placed in: its RectTransform's, its canvas's, or the nearest
    // ancestor's; the screen in pixels when there is none.
    static Layout layoutOf(const SceneObject& object);

  private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace platform
