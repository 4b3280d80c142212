/*
 * Turns an image into draw items: a single quad for a sprite, a square-cornered or a partly filled
 * image, or a set of plain strips and disc quarters for rounded corners. Sizes arrive in screen
 * pixels, while the corner radius is held in canvas units and converted at draw time.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include "platform/reflection/Reflect.h"
#include "platform/ui/SpriteAsset.h"

namespace platform {

// The sprite field is an authored SpriteAsset; sprites made at run time are set by code.
GELATOWER_REFLECT(Image, Graphic) {
    type.field("sprite", &Image::spriteAsset_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillAmount", &Image::fillAmount_)
        .field("cornerRadius", &Image::cornerRadius_);
}

void Image::awake() {
    // With no authored asset, a sprite already set by code is kept.
    if (spriteAsset_) sprite_ = spriteAsset_->sprite();
    setFillAmount(fillAmount_);
    setCornerRadius(cornerRadius_);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::appendDrawItems(std::vector<UIDrawItem>& out, UIDrawItem item, float pixelScale,
                            float alpha) const {
    const float fill = fillMethod_ == ImageFillMethod::Horizontal ? fillAmount_ : 1.0f;
    if (fill <= 0.0f || item.rect.width <= 0.0f || item.rect.height <= 0.0f) return;
    item.fillAmount = fill;
    item.quad.colour = color();
    item.quad.colour.a *= alpha;
    // A radius of 20 units at pixelScale 2 on a 100 x 60 pixel rectangle gives min(40, 50, 30) =
    // 30, so opposite corners meet but don't overlap.
    const float radius =
        std::min({cornerRadius_ * pixelScale, item.rect.width * 0.5f, item.rect.height * 0.5f});
    if (radius > 0.0f && fill >= 1.0f && !sprite_.texture) {
        appendRounded(out, item, radius);
        return;
    }
    item.quad.position = item.rect.min();
    item.quad.size = {item.rect.width * fill, item.rect.height};
    item.quad.texture = sprite_.texture;
    item.quad.uvRect = sprite_.uvRect;
    // Cuts the texture by the same fraction as the quad, so the sprite is cropped, not squeezed: u
    // from 0.2 to 0.6 at fill 0.5 ends at 0.4.
    item.quad.uvRect.z = sprite_.uvRect.x + (sprite_.uvRect.z - sprite_.uvRect.x) * fill;
    out.push_back(item);
}

void Image::appendRounded(std::vector<UIDrawItem>& out, UIDrawItem item, float radius) {
    const UIRect r = item.rect;
    auto quad = [&](float x, float y, float w, float h, glm::vec4 uv, bool corner) {
        // Strips vanish at the largest radius: 100 x 60 with radius 30 leaves side strips of
        // height 0, so five quads remain.
        if (w <= 0.0f || h <= 0.0f) return;
        item.quad.position = {x, y};
        item.quad.size = {w, h};
        item.quad.uvRect = uv;
        item.cornerTexture = corner;
        out.push_back(item);
    };
    const glm::vec4 whole{0.0f, 0.0f, 1.0f, 1.0f};
    // The plain parts first, then the corners, so each group shares one texture.
    quad(r.x + radius, r.y, r.width - 2.0f * radius, r.height, whole, false);
    quad(r.x, r.y + radius, radius, r.height - 2.0f * radius, whole, false);
    quad(r.x + r.width - radius, r.y + radius, radius, r.height - 2.0f * radius, whole, false);
    // Each corner takes the quarter of the disc texture on its own side, here the bottom-left one,
    // so the curve faces outwards.
    quad(r.x, r.y, radius, radius, {0.0f, 0.0f, 0.5f, 0.5f}, true);
    quad(r.x + r.width - radius, r.y, radius, radius, {0.5f, 0.0f, 1.0f, 0.5f}, true);
    quad(r.x, r.y + r.height - radius, radius, radius, {0.0f, 0.5f, 0.5f, 1.0f}, true);
    quad(r.x + r.width - radius, r.y + r.height - radius, radius, radius, {0.5f, 0.5f, 1.0f, 1.0f}, true);
}

}  // namespace platform
