/*
 * Turns a SpriteAsset's authored fields into a Sprite that the UI can draw. sprite() validates the
 * fields through problem(), derives the uv rectangle and pixel size from rect, and has
 * makeTexture() produce the pixels when a render device is running. The result is cached together
 * with the device it was made for, and the destructor uses that same pair to decide whether to
 * release the texture. The content check reuses problem(), so authoring errors and an empty sprite
 * at run time follow the same rules.
 */
#include "platform/core/Engine.h"
#include "platform/ui/SpriteAsset.h"

#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/render/PngReader.h"
#include "platform/storage/Resources.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextureData.h"

namespace platform {

namespace {

// False, with a warning, when the picture cannot be read or is not textureSize pixels square.
bool readPicture(const SpriteAsset& asset, TextureData& texture) {
    const std::string_view extensions[] = {".png"};
    const std::optional<std::string> file = Resources::find(asset.picture, extensions);
    // This text stands when find() returns nothing, since the && then skips the read.
    std::string error = "no such resource";
    if (file && PngReader::read(*file, texture, error)) {
        if (texture.width == asset.textureSize && texture.height == asset.textureSize) return true;
        error = "it is " + std::to_string(texture.width) + " x " + std::to_string(texture.height) + " pixels, not " +
                std::to_string(asset.textureSize) + " square";
    }
    // After a size mismatch the texture still holds the rejected picture, so the caller has to
    // replace it on false.
    Log::warning("[SpriteAsset::sprite] Picture '{0}' not drawn: {1}", asset.picture, error);
    return false;
}

TextureData makeTexture(const SpriteAsset& asset) {
    TextureData texture;
    switch (asset.pattern) {
        case SpritePattern::Picture:
            // Without mipmaps: the UI's one sampler state lets a software rasteriser build one fragment
            // routine for the loading screen (a trilinear one cost 100 ms more to the first frame).
            if (!readPicture(asset, texture)) texture = ProceduralTexture::solid(asset.first, asset.textureSize);
            break;
        case SpritePattern::Solid:
            texture = ProceduralTexture::solid(asset.first, asset.textureSize);
            break;
        case SpritePattern::Disc: {
            // Rounds to nearest: a coverage of 255 with a first alpha of 0.5 gives 127.5, stored
            // as 128.
            texture = ProceduralTexture::disc(asset.textureSize);
            // The disc is white: tint its pixels, keeping each one's coverage in the alpha.
            for (size_t i = 0; i < texture.rgba.size(); i += 4)
                for (int c = 0; c < 4; ++c)
                    texture.rgba[i + c] = static_cast<uint8_t>(texture.rgba[i + c] * asset.first[c] + 0.5f);
            break;
        }
        case SpritePattern::Checks:
            texture = ProceduralTexture::checks({asset.textureSize, asset.count, asset.first, asset.second});
            break;
        case SpritePattern::Stripes:
            texture = ProceduralTexture::stripes(
                {asset.textureSize, asset.count, false, asset.first, asset.second});
            break;
    }
    texture.repeat = false;
    return texture;
}

// Splits the problem text at its first colon and skips the space after it: "count: at least 1"
// becomes path "/fields/count" and message "at least 1". Each text in problem() must keep that
// "<field>: " prefix.
std::optional<ContentProblem> checkSprite(const SpriteAsset& asset) {
    if (std::optional<std::string> problem = asset.problem()) {
        const size_t colon = problem->find(':');
        return ContentProblem{"/fields/" + problem->substr(0, colon), problem->substr(colon + 2)};
    }
    return std::nullopt;
}

}  // namespace

void addSpriteAssetChecks() {
    ContentCheck::add<SpriteAsset>(checkSprite);
}

SpriteAsset::~SpriteAsset() {
    // device_ is compared before it is used, because the device may have gone or been replaced
    // since the texture was made.
    RenderSystem* system = Engine::running<RenderSystem>();
    if (sprite_.texture && system && &system->device() == device_) device_->destroyTexture(sprite_.texture);
}

float SpriteAsset::aspectRatio() const {
    return rect.z > 0.0f && rect.w > 0.0f ? rect.z / rect.w : 0.0f;
}

// Reports the first failure only. With a textureSize of 32, the default rect fails the last test
// because 0 + 64 exceeds 32.
std::optional<std::string> SpriteAsset::problem() const {
    if (textureSize < 1) return "textureSize: a texture size of at least 1 pixel";
    if (pattern == SpritePattern::Picture && picture.empty()) return "picture: the resource path of a PNG";
    if (count < 1) return "count: at least 1";
    if (aspectRatio() <= 0.0f) return "rect: a rectangle with a width and a height above 0 (aspect ratio 0)";
    const float size = static_cast<float>(textureSize);
    if (rect.x < 0.0f || rect.y < 0.0f || rect.x + rect.z > size || rect.y + rect.w > size)
        return "rect: a rectangle inside the " + std::to_string(textureSize) + " x " +
               std::to_string(textureSize) + " pixel texture";
    return std::nullopt;
}

const Sprite& SpriteAsset::sprite() {
    RenderSystem* system = Engine::running<RenderSystem>();
    RenderDevice* device = system ? &system->device() : nullptr;
    // A sprite made without a device is remade once one runs, since device_ is then still null.
    // Later edits to the fields don't show while the cache holds.
    if (made_ && (device == device_ || !device)) return sprite_;
    sprite_ = {};
    // Set before the check, so a faulty asset's empty sprite is cached too.
    made_ = true;
    device_ = device;
    if (problem()) return sprite_;
    const float size = static_cast<float>(textureSize);
    // Stores two corners, not a size: rect 16, 0, 32, 64 in a 64 pixel texture gives 0.25, 0,
    // 0.75, 1.
    sprite_.uvRect = {rect.x / size, rect.y / size, (rect.x + rect.z) / size, (rect.y + rect.w) / size};
    sprite_.pixelSize = {rect.z, rect.w};
    if (device) sprite_.texture = device->createTexture(makeTexture(*this));
    return sprite_;
}

GELATOWER_REFLECT(SpriteAsset, DataAsset) {
    type.field("pattern", &SpriteAsset::pattern)
        .field("textureSize", &SpriteAsset::textureSize)
        .field("first", &SpriteAsset::first)
        .field("second", &SpriteAsset::second)
        .field("count", &SpriteAsset::count)
        .field("rect", &SpriteAsset::rect)
        .field("picture", &SpriteAsset::picture);
}

}  // namespace platform
