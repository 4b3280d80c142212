#pragma once
// Graphic: base of the visible widgets (Image, Text). Needs a RectTransform on its object; a graphic
// without one is neither drawn nor hit.
//
// colour multiplies the widget's texture; its alpha is multiplied by the CanvasGroups above. A graphic
// that is a raycast target takes presses inside its rectangle (and hides whatever lies below).

#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/UIDrawItem.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
    GELATOWER_REFLECTED(Graphic)

  public:
    // RGBA 0..1, default opaque white.
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }
    // Default true.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;

    // Appends this graphic's items for a widget whose rectangle is `pixels` (screen pixels) on a canvas
    // where one canvas unit covers `pixelScale` pixels (scale factor x the widget's scale), at effective
    // alpha `alpha` (0..1). `item` arrives with kind Quad, sortingOrder and rect filled in.
    virtual void appendDrawItems(std::vector<UIDrawItem>& out, UIDrawItem item, float pixelScale,
                                 float alpha) const = 0;

  protected:
    Graphic() = default;

  private:
    glm::vec4 color_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace platform
