#pragma once
// UIDrawList: the frame's visible UI for the renderer, in draw order (see UIGraphicOrder).
//
// build() walks the widgets once: each visible graphic gives its screen rectangle in pixels, its colour
// with the effective alpha (its own alpha x the CanvasGroups above), and its texture, uv rect and fill,
// or its placed text run. Fully transparent graphics are left out. Buffers are kept: once warm, building
// allocates nothing.

#include <span>
#include <vector>

#include "platform/render/RenderHandle.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/ui/UIGraphicOrder.h"

namespace platform {

class RenderDevice;

class UIDrawList {
  public:
    void build();
    std::span<const UIDrawItem> items() const { return items_; }
    // Hands the items to an open frame of `device` as overlay quads and texts, in order.
    void submitTo(RenderDevice& device) const;

  private:
    // The corner texture of rounded images, made on the first device submitted to.
    Texture cornerTexture(RenderDevice& device) const;

    UIGraphicOrder order_;
    std::vector<UIDrawItem> items_;
    mutable RenderDevice* cornerDevice_ = nullptr;
    mutable Texture corner_{};
};

}  // namespace platform
