/*
 * Turns clock times, colours and addresses into other forms, and makes images from cameras and
 * sprites. The elapsed-time calls share one path: read the system clock, subtract within a bounded
 * span, convert the unit, then saturate to 32 bits. Both camera functions fetch the device through
 * one helper that logs its absence, so they can simply return early. The square export borrows the
 * caller's camera: it swaps the target texture, renders, puts the old target back and only then
 * reads the pixels. No data is kept here between calls.
 */
#include "framework/utility/Utils.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/PngWriter.h"
#include "platform/storage/PersistentData.h"

namespace Morv::Utility {

namespace {

// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 UTC, in seconds from the epoch.
constexpr double kFirstTimeStamp = -62135596800.0;
// Inclusive, so 253402300799.5 is refused and rounding to milliseconds cannot carry an accepted
// stamp into the next year.
constexpr double kLastTimeStamp = 253402300799.0;

int64_t elapsedSecondsFrom(int64_t timestamp) {
    const int64_t now = Utils::timestamp();
    // Keeps the subtraction from overflowing; spans this long saturate the int32 results anyway.
    constexpr int64_t kLongestSpan = int64_t{1} << 45;
    // The limit of 2^45 seconds is still about 5.9e11 minutes, far past int32, so clamping never
    // alters a result that would have fitted.
    return now - std::clamp(timestamp, now - kLongestSpan, now + kLongestSpan);
}

int32_t saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Value 0 to 15 of one digit, or -1 for any other character, which callers must test before
// combining digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int64_t Utils::timestamp() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

LocalDateTime Utils::UnixTimeStampToDateTime(double unixTimeStamp) {
    // Written as a negated range test because NaN fails both comparisons and so lands in the
    // throw.
    if (!(unixTimeStamp >= kFirstTimeStamp && unixTimeStamp <= kLastTimeStamp)) {
        throw std::logic_error("[Utils::UnixTimeStampToDateTime] Time stamp is out of range");
    }
    // Rounding the whole stamp before splitting it lets a carry reach the seconds: 1.9996 becomes
    // 2000 ms, which is second 2 and 0 ms, not second 1 and 1000 ms.
    const auto totalMilliseconds = static_cast<int64_t>(std::llround(unixTimeStamp * 1000.0));
    int64_t seconds = totalMilliseconds / 1000;
    int64_t milliseconds = totalMilliseconds % 1000;
    // Division truncates toward zero, so stamps before the epoch leave a negative remainder. For
    // -0.25 the split is 0 s and -250 ms, which becomes -1 s and 750 ms.
    if (milliseconds < 0) {
        milliseconds += 1000;
        seconds -= 1;
    }
    const auto instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) {
        throw std::logic_error("[Utils::UnixTimeStampToDateTime] Time stamp is out of range");
    }
    return LocalDateTime{local.tm_year + 1900,
                         local.tm_mon + 1,
                         local.tm_mday,
                         local.tm_hour,
                         local.tm_min,
                         local.tm_sec,
                         static_cast<int>(milliseconds)};
}

int32_t Utils::getMinutesFrom(int64_t timestamp) {
    // Divides before saturating; the other order would cap every long span at 35791394 minutes.
    return saturated(elapsedSecondsFrom(timestamp) / 60);
}

int32_t Utils::getSecondsFrom(int64_t timestamp) {
    return saturated(elapsedSecondsFrom(timestamp));
}

glm::vec4 Utils::hexToColor(std::string_view hex) {
    const glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
    // The loop reads up to index 6, so this length test must come first.
    if (hex.size() < 7 || hex[0] != '#') return black;
    glm::vec4 color(0.0f, 0.0f, 0.0f, 1.0f);
    for (int channel = 0; channel < 3; ++channel) {
        const int high = hexDigit(hex[1 + 2 * channel]);
        const int low = hexDigit(hex[2 + 2 * channel]);
        // One bad digit discards the channels already converted, so a partly read colour is never
        // returned.
        if (high < 0 || low < 0) return black;
        color[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

std::string Utils::colorToHex(const glm::vec4& color) {
    char text[8];
    int values[3];
    for (int channel = 0; channel < 3; ++channel) {
        // NaN is tested separately because clamp would pass it through, and converting NaN to int
        // is undefined.
        const float c = std::isnan(color[channel]) ? 0.0f : std::clamp(color[channel], 0.0f, 1.0f);
        // Truncation makes 0.5 give 127 (7F), not 128.
        values[channel] = static_cast<int>(c * 255.0f);
    }
    std::snprintf(text, sizeof text, "#%02X%02X%02X", values[0], values[1], values[2]);
    return text;
}

std::string Utils::MemoryAddress::Get(const void* a) {
    char text[2 + 2 * sizeof(uintptr_t) + 1];
    std::snprintf(text, sizeof text, "0x%" PRIXPTR, reinterpret_cast<uintptr_t>(a));
    return text;
}

namespace {

// Sides of the square image, pixels.
constexpr int kSquareSize = 512;

platform::RenderSystem* runningRenderSystem(const char* operation) {
    platform::RenderSystem* system = platform::Engine::running<platform::RenderSystem>();
    if (!system) platform::Log::warning("[Utils::{0}] No render device is running", operation);
    return system;
}

}  // namespace

platform::TextureData Utils::getScreenshot(const platform::Camera& camera) {
    platform::TextureData out;
    platform::RenderSystem* system = runningRenderSystem("getScreenshot");
    platform::PixelImage pixels;
    if (!system || !system->device().readPixels(camera.targetTexture, pixels)) return out;
    out.width = pixels.width;
    out.height = pixels.height;
    out.rgba = std::move(pixels.rgba);
    return out;
}

std::string Utils::OurTempSquareImageLocation() {
    return platform::PersistentData::path() + "/p.png";
}

bool Utils::makeSquarePngFromOurVirtualThingy(platform::Camera& camera) {
    platform::RenderSystem* system = runningRenderSystem("makeSquarePngFromOurVirtualThingy");
    if (!system) return false;
    // Checked before the texture is created, so this return has nothing to destroy.
    if (!camera.isActiveAndEnabled()) {
        platform::Log::warning(
            "[Utils::makeSquarePngFromOurVirtualThingy] Camera {0} is not active and enabled",
            camera.sceneObject().name());
        return false;
    }
    platform::RenderDevice& device = system->device();
    const platform::RenderTexture square = device.createRenderTexture({kSquareSize, kSquareSize});
    const platform::RenderTexture own = camera.targetTexture;
    // One pass of every camera, as in a frame; this one draws into the square texture (aspect 1).
    camera.targetTexture = square;
    system->render();
    // Restored straight after the pass, ahead of every later return, so a failed read or write
    // cannot leave the camera on the destroyed texture.
    camera.targetTexture = own;
    platform::PixelImage pixels;
    const bool read = device.readPixels(square, pixels);
    // Destroyed before the read result is tested, so both outcomes release it.
    device.destroyRenderTexture(square);
    if (!read) return false;
    // RGB: the colour as drawn, without the target's alpha.
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    if (!platform::PersistentData::ensureDirectory(platform::PersistentData::path()).logIfFailed())
        return false;
    return platform::PngWriter::write(OurTempSquareImageLocation(), pixels.width, pixels.height, pixels.rgba);
}

platform::TextureData Utils::textureFromSprite(const platform::TextureData& texture,
                                               const platform::Sprite& sprite) {
    texture.validate();
    const glm::vec4 uv = sprite.uvRect;
    auto edge = [](float fraction, int size) {
        // Clamping happens while the value is still a float, since converting an infinite or huge
        // one to int is undefined.
        const float pixel = std::round(fraction * static_cast<float>(size));
        return std::isnan(pixel) ? 0 : static_cast<int>(std::clamp(pixel, 0.0f, static_cast<float>(size)));
    };
    // Sorting the two edges accepts a flipped rectangle: u from 0.75 to 0.25 on a width of 64
    // gives pixels 16 to 48, copied unmirrored.
    const int x0 = edge(std::min(uv.x, uv.z), texture.width), x1 = edge(std::max(uv.x, uv.z), texture.width);
    const int y0 = edge(std::min(uv.y, uv.w), texture.height),
              y1 = edge(std::max(uv.y, uv.w), texture.height);
    // The whole texture only when the rectangle covers both its width and its height.
    if (x0 == 0 && y0 == 0 && x1 == texture.width && y1 == texture.height) return texture;
    platform::TextureData out;
    out.repeat = texture.repeat;
    out.smooth = texture.smooth;
    if (x1 <= x0 || y1 <= y0) return out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    const size_t rowBytes = static_cast<size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        // Offset in bytes of the row's first pixel: with width 64, x0 16 and y0 8, row 0 starts at
        // (8 * 64 + 16) * 4 = 2112.
        const auto from = texture.rgba.begin() + ((static_cast<ptrdiff_t>(y0 + y) * texture.width + x0) * 4);
        std::copy(from, from + static_cast<ptrdiff_t>(rowBytes),
                  out.rgba.begin() + static_cast<ptrdiff_t>(y * rowBytes));
    }
    return out;
}

}  // namespace Morv::Utility
