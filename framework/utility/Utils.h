#pragma once
// Stateless helpers: Unix time stamps, hexadecimal colour strings, the memory address of an object, and
// images read back from cameras.
//
// Time stamps are whole seconds since 1970-01-01 00:00:00 UTC (int64). Colours are glm::vec4 (red, green,
// blue, alpha, each 0 to 1); hexadecimal strings are "#RRGGBB". Images are platform::TextureData (RGBA8,
// bottom row first); they are read through the running render device (platform::Engine::running<platform::RenderSystem>()).

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "framework/utility/LocalDateTime.h"
#include "platform/render/TextureData.h"
#include "platform/ui/Image.h"

namespace platform {
class Camera;
}

namespace Morv::Utility {

class Utils {
  public:
    // Whole seconds from the epoch to now (UTC), truncated toward zero.
    static int64_t timestamp();

    // The local calendar time of the instant `unixTimeStamp` seconds after the epoch, to the nearest
    // millisecond. A stamp outside years 1 to 9999 (or NaN) throws std::logic_error
    // "[Utils::UnixTimeStampToDateTime] Time stamp is out of range".
    static LocalDateTime UnixTimeStampToDateTime(double unixTimeStamp);

    // Whole minutes (resp. seconds) elapsed from `timestamp` to now, truncated toward zero; negative for a
    // stamp in the future. The span is measured between instants, so time zones and daylight-saving
    // changes do not enter it. Spans beyond the int32 range saturate.
    static int32_t getMinutesFrom(int64_t timestamp);
    static int32_t getSecondsFrom(int64_t timestamp);

    // "#" and six hexadecimal digits (either case; anything after them is ignored) give the colour of the
    // three digit pairs over 255 with alpha 1. Any other text gives opaque black.
    static glm::vec4 hexToColor(std::string_view hex);

    // "#RRGGBB" in upper case, two digits per channel: each of red, green and blue, clamped to 0..1 (NaN as
    // 0), times 255, truncated toward zero. Alpha is ignored.
    static std::string colorToHex(const glm::vec4& color);

    // The pixels `camera` has drawn so far into its target texture (the screen when it has none), full
    // size, RGBA. Without a running render device, or when the device has no pixels, the reason is logged
    // and the image is empty (0 x 0).
    static platform::TextureData getScreenshot(const platform::Camera& camera);

    // Where makeSquarePngFromOurVirtualThingy writes: the persistent data path followed by "/p.png".
    static std::string OurTempSquareImageLocation();
    // Draws the scene once with `camera` into a new 512 x 512 render texture and writes those pixels,
    // opaque (RGB), as a PNG to OurTempSquareImageLocation(). The camera's aspect becomes 1; its own
    // target is given back afterwards and the temporary render texture is destroyed. False, with the
    // reason logged, without a running device, for a camera that does not draw (inactive or disabled), or
    // when the pixels cannot be read or the file written.
    static bool makeSquarePngFromOurVirtualThingy(platform::Camera& camera);

    // The pixels of `texture` inside `sprite`'s uv rectangle (rounded to whole pixels and clipped to the
    // texture): the texture itself when the rectangle covers all of it, else a copy of that rectangle;
    // empty (0 x 0) when it holds no pixel. Wrap and filter settings are kept.
    static platform::TextureData textureFromSprite(const platform::TextureData& texture,
                                                   const platform::Sprite& sprite);

    struct MemoryAddress {
        // "0x" and the address in upper-case hexadecimal without leading zeros ("0x0" for nullptr).
        static std::string Get(const void* a);
    };
};

}  // namespace Morv::Utility
