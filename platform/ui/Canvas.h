#pragma once
// Canvas: the root of a tree of widgets drawn as a screen-space overlay over the 3D scene.
//
// The canvas covers the whole screen. Its size in canvas units is the screen size divided by the scale
// factor, which comes from a CanvasScaler on the same object (1 without one): widgets are laid out in
// canvas units and drawn at canvas units x scale factor pixels. Canvases draw in ascending sortingOrder;
// equal orders draw in hierarchy order. A canvas below another canvas is a root of its own: it covers the
// whole screen and sorts by its own order. A disabled Canvas component hides its widgets.
// The canvases that draw (enabled, on objects active in the hierarchy) are listed in live(), so that the
// UI finds them without searching the scenes every frame.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace platform {

class Canvas final : public Component {
    GELATOWER_REFLECTED(Canvas)

  public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Pixels per canvas unit.
    float scaleFactor() const;
    // The screen size in canvas units.
    glm::vec2 size() const;
    // Screen pixels (y from the bottom) to canvas units and back.
    glm::vec2 screenToCanvas(glm::vec2 pixels) const { return pixels / scaleFactor(); }
    glm::vec2 canvasToScreen(glm::vec2 units) const { return units * scaleFactor(); }

    // The canvases between their onEnable and their onDisable, in no particular order.
    static const std::vector<Canvas*>& live();

    void onEnable() override;
    void onDisable() override;

  private:
    template <typename>
    friend class EnabledList;
    int enabledIndex_ = -1;  // place in live(), -1 when not enabled
    int sortingOrder_ = 0;
};

}  // namespace platform
