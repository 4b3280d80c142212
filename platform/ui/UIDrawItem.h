#pragma once
// UIDrawItem: one visible graphic of a frame's UI, ready for the renderer's overlay.

#include "platform/render/OverlayItem.h"
#include "platform/ui/UIRect.h"

namespace platform {

struct UIDrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    int sortingOrder = 0;  // of the widget's canvas
    // The widget's whole rectangle in screen pixels, y from the bottom (before any fill cut).
    UIRect rect;
    // Kind::Quad: the filled part of the rectangle, colour with the effective alpha, texture and uv rect
    // already cut to the fill.
    OverlayQuad quad;
    float fillAmount = 1.0f;
    // Kind::Quad: drawn with the renderer's corner texture (ProceduralTexture::disc) in place of
    // quad.texture; quad.uvRect picks the quarter. Set for the corners of rounded images.
    bool cornerTexture = false;
    // Kind::Text: the placed line; `text.text` views the widget's string and is valid until it changes.
    OverlayText text;
};

}  // namespace platform
