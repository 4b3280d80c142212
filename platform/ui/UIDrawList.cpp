/*
 * Gathers the frame's visible graphics into draw items and replays them to a render device.
 * build() refills the list in draw order and submitTo() keeps that order, so build() must run
 * first, and the texts its items view must not change in between.
 */
#include "platform/ui/UIDrawList.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextureData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void UIDrawList::build() {
    items_.clear();
    order_.collect();
    for (const UIGraphicOrder::Entry& entry : order_.entries()) {
        const Graphic& graphic = *entry.graphic;
        const float groupAlpha = CanvasGroup::effective(graphic.sceneObject()).alpha;
        if (groupAlpha * graphic.color().a <= 0.0f) continue;
        const RectTransform::Layout layout = graphic.rectTransform()->layout();
        UIDrawItem item;
        item.sortingOrder = entry.canvas->sortingOrder();
        item.rect = layout.pixelRect();
        // Only the group alpha is passed on, as the graphic applies its own; the product would
        // count that twice. abs keeps the pixel scale positive for a widget flipped vertically.
        graphic.appendDrawItems(items_, item, layout.pixelsPerUnit * std::abs(layout.scale.y), groupAlpha);
    }
}

void UIDrawList::submitTo(RenderDevice& device) const {
    for (const UIDrawItem& item : items_) {
        if (item.kind == UIDrawItem::Kind::Text) {
            device.submitText(item.text);
        } else if (item.cornerTexture) {
            OverlayQuad corner = item.quad;
            corner.texture = cornerTexture(device);
            device.submitOverlay(corner);
        } else {
            device.submitOverlay(item.quad);
        }
    }
}

Texture UIDrawList::cornerTexture(RenderDevice& device) const {
    if (cornerDevice_ != &device) {
        corner_ = device.createTexture(ProceduralTexture::disc());
        cornerDevice_ = &device;
    }
    return corner_;
}

}  // namespace platform
