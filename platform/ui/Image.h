#pragma once
// Image: a rectangle of plain colour or of a sprite, optionally filled only in part from the left. The
// sprite is set by code, or authored as a SpriteAsset ("sprite": "data/ui/Dot.json") and taken when the
// image is created.

#include <algorithm>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/reflection/EnumNames.h"
#include "platform/reflection/Reflected.h"
#include "platform/render/RenderHandle.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A rectangle of a texture.
struct Sprite {
    Texture texture{};                         // empty: no sprite, the image is plain colour
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (bottom-left), u1, v1 (top-right)
    glm::vec2 pixelSize{0.0f};                 // size of the rectangle in texture pixels (for aspect ratios)
    bool operator==(const Sprite&) const = default;
};

class SpriteAsset;

enum class ImageFillMethod { None, Horizontal };
GELATOWER_ENUM_NAMES(ImageFillMethod, {ImageFillMethod::None, "None"},
                     {ImageFillMethod::Horizontal, "Horizontal"})

class Image final : public Graphic {
    GELATOWER_REFLECTED(Image)

  public:
    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite) { sprite_ = sprite; }
    // The authored sprite, or null.
    const std::shared_ptr<SpriteAsset>& spriteAsset() const { return spriteAsset_; }
    // Horizontal: only the left fillAmount of the rectangle (and of the sprite) is drawn. Default None.
    ImageFillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(ImageFillMethod method) { fillMethod_ = method; }
    // 0 to 1, default 1; clamped. Read only with a fill method.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    // Canvas units, default 0 (square corners); at most half the shorter side. Rounds the corners of a
    // plain-colour image drawn whole (no sprite, no fill cut): seven quads, the four corners drawn with
    // quarters of a smoothed disc.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { cornerRadius_ = std::max(0.0f, radius); }

    void appendDrawItems(std::vector<UIDrawItem>& out, UIDrawItem item, float pixelScale,
                         float alpha) const override;

    // Clamps an authored fill amount as setFillAmount does, and takes the authored sprite.
    void awake() override;

  private:
    static void appendRounded(std::vector<UIDrawItem>& out, UIDrawItem item, float radius);

    Sprite sprite_;
    std::shared_ptr<SpriteAsset> spriteAsset_;
    ImageFillMethod fillMethod_ = ImageFillMethod::None;
    float fillAmount_ = 1.0f;
    float cornerRadius_ = 0.0f;
};

}  // namespace platform
