#pragma once
// UIRatioFitter: shrinks an image's rectangle to its sprite's aspect ratio when enabled, so that
// the sprite is not stretched: a rectangle too wide loses width, one too tall loses height (through the
// size delta, centred on the pivot). Ratios within 0.01 of each other are left alone. The image is the
// one on the fitter's object (a button's image included).
//
// A sprite without an aspect ratio (no width or no height) cannot be fitted: the image is hidden with one
// warning, and --validate reports a fitter whose image's authored sprite has none.

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderHandle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"

namespace Morv::UI {

class UIRatioFitter : public platform::Component {
  public:
    // Width over height of the sprite and of the rectangle, as last measured.
    float textureAspectRatio = 0.0f;
    float rectAspectRatio = 0.0f;

    // The factors by which the width (x) and the height (y) were shrunk; (1, 1) when nothing changed.
    glm::vec2 exchangeRate() const { return _exchangeRate; }

  protected:
    void onEnable() override;

  private:
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Texture _texture{};   // the sprite's texture, as found; not read
    platform::UIRect _textureRect;  // the sprite's rectangle in its texture, in pixels
    glm::vec2 _exchangeRate{1.0f, 1.0f};
};

}  // namespace Morv::UI
