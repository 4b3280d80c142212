#include "platform/ui/Image.h"

#include <algorithm>
#include "platform/reflection/Reflect.h"

namespace platform {

// The sprite is set by code: textures are made at run time.
GELATOWER_REFLECT(Image, Graphic) {
    type.field("fillMethod", &Image::fillMethod_).field("fillAmount", &Image::fillAmount_);
}

void Image::awake() {
    setFillAmount(fillAmount_);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::appendDrawItems(std::vector<UIDrawItem>& out, UIDrawItem item, float /*pixelScale*/,
                            float alpha) const {
    const float fill = fillMethod_ == ImageFillMethod::Horizontal ? fillAmount_ : 1.0f;
    if (fill <= 0.0f || item.rect.width <= 0.0f || item.rect.height <= 0.0f) return;
    item.fillAmount = fill;
    item.quad.position = item.rect.min();
    item.quad.size = {item.rect.width * fill, item.rect.height};
    item.quad.colour = color();
    item.quad.colour.a *= alpha;
    item.quad.texture = sprite_.texture;
    item.quad.uvRect = sprite_.uvRect;
    item.quad.uvRect.z = sprite_.uvRect.x + (sprite_.uvRect.z - sprite_.uvRect.x) * fill;
    out.push_back(item);
}

}  // namespace platform
