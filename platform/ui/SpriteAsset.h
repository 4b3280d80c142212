#pragma once
// SpriteAsset: an authored sprite, a rectangle of a texture the engine draws from a procedural pattern
// (plain colour, a disc, checks or stripes), so that content can name images without shipping pictures;
// or, for the few pictures content does ship (the game's icon), of a square PNG resource ("pattern":
// "Picture", "picture": "Images/Icon" for resources/Images/Icon.png, textureSize its side in pixels; a
// picture that cannot be read, or of another size, logs a warning and the image is drawn plain):
//
//   {"type": "SpriteAsset", "fields": {"pattern": "Disc", "textureSize": 64, "first": [1, 1, 1, 0.5],
//    "rect": [0, 0, 64, 64]}}
//
// rect is x, y, width and height in texture pixels (y from the bottom); its width and height are the
// sprite's pixel size, and their ratio its aspect ratio. The texture is made on the running render device
// the first time sprite() is asked for; without a device the sprite has no texture (drawn as plain colour)
// but keeps its pixel size. --validate reports a texture size below 1 and a rectangle that is empty or
// leaves the texture.

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "platform/assets/DataAsset.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/Image.h"

namespace platform {

class RenderDevice;

enum class SpritePattern { Solid, Disc, Checks, Stripes, Picture };
GELATOWER_ENUM_NAMES(SpritePattern, {SpritePattern::Solid, "Solid"}, {SpritePattern::Disc, "Disc"},
                     {SpritePattern::Checks, "Checks"}, {SpritePattern::Stripes, "Stripes"},
                     {SpritePattern::Picture, "Picture"})

class SpriteAsset final : public DataAsset {
  public:
    SpritePattern pattern = SpritePattern::Solid;
    // Width and height of the square texture in pixels. Default 64.
    int32_t textureSize = 64;
    // Solid and Disc use `first`; Checks and Stripes alternate `first` and `second`. RGBA 0..1.
    glm::vec4 first{1.0f};
    glm::vec4 second{0.0f, 0.0f, 0.0f, 1.0f};
    // Checks per side, or stripe pairs. Default 4.
    int32_t count = 4;
    // x, y, width, height in texture pixels. Default: the whole default texture.
    glm::vec4 rect{0.0f, 0.0f, 64.0f, 64.0f};
    // Picture: the PNG's resource path without extension.
    std::string picture;

    ~SpriteAsset() override;

    // Width over height of rect; 0 when either is not above 0.
    float aspectRatio() const;
    // What is wrong with the authored fields, as "<field>: <expected>", or nothing.
    std::optional<std::string> problem() const;
    // The sprite, its texture made on the running render device when there is one (again if the device
    // changed). An asset with a problem gives an empty sprite.
    const Sprite& sprite();

  private:
    Sprite sprite_;
    RenderDevice* device_ = nullptr;
    bool made_ = false;
};

}  // namespace platform
