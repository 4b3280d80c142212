/*
 * Opens one TrueType file through SDL2_ttf and measures or draws single lines of text with it. The
 * constructor proves that the file opens, and face then opens each further size once and keeps it
 * until destruction. Measuring and rasterising go through face, so a font that failed to load
 * yields zeros or false. The const methods change the shared faces_ and scratch_ without a lock,
 * so one Font is for one thread at a time.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <SDL_ttf.h>

#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
constexpr int kProbeSize = 16;  // size opened at construction to check the file

std::atomic<uint64_t> g_nextFontId{1};
}  // namespace

Font::Font(FontDef def) : def_(std::move(def)), id_(g_nextFontId++) {
    if (TTF_Init() != 0) {
        Log::error("[Font::Font] SDL2_ttf failed to start: {0}", TTF_GetError());
        return;
    }
    TTF_Font* probe = TTF_OpenFont(def_.path.c_str(), kProbeSize);
    if (!probe) {
        Log::error("[Font::Font] Cannot open font {0}; set FontDef::path to a TrueType file", def_.path);
        // SDL2_ttf counts its initialisations, so this balances the TTF_Init above; the destructor
        // skips its own TTF_Quit when loaded_ is false.
        TTF_Quit();
        return;
    }
    faces_[kProbeSize] = probe;
    loaded_ = true;
}

Font::~Font() {
    if (!loaded_) return;
    // Faces have to be closed while the library is still running, hence before TTF_Quit.
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
    TTF_Quit();
}

TTF_Font* Font::face(int size) const {
    if (!loaded_) return nullptr;
    size = std::clamp(size, kMinSize, kMaxSize);
    auto found = faces_.find(size);
    if (found != faces_.end()) return found->second;
    TTF_Font* face = TTF_OpenFont(def_.path.c_str(), size);
    if (!face) {
        Log::error("[Font::face] Cannot open font {0} at size {1}: {2}", def_.path, size, TTF_GetError());
        return nullptr;
    }
    faces_[size] = face;
    return face;
}

// The returned pointer holds only until the next call, which overwrites scratch_.
const char* Font::terminated(std::string_view text) const {
    scratch_.assign(text.data(), text.size());
    return scratch_.c_str();
}

int Font::measure(std::string_view text, int size) const {
    TTF_Font* f = face(size);
    if (!f || text.empty()) return 0;
    int width = 0, height = 0;
    if (TTF_SizeUTF8(f, terminated(text), &width, &height) != 0) return 0;
    return width;
}

int Font::lineHeight(int size) const {
    TTF_Font* f = face(size);
    return f ? TTF_FontHeight(f) : 0;
}

bool Font::rasterize(std::string_view text, int size, std::vector<uint8_t>& rgba, int& width,
                     int& height) const {
    rgba.clear();
    width = height = 0;
    TTF_Font* f = face(size);
    if (!f || text.empty()) return false;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, terminated(text), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);  // RGBA bytes
    SDL_FreeSurface(rendered);
    if (!surface) return false;
    width = surface->w;
    height = surface->h;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(surface);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than its visible
        // row.
        const uint8_t* source =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        // Flips the image: at height 20 the surface's top row, y = 0, lands in row 19.
        uint8_t* target = &rgba[static_cast<size_t>(height - 1 - y) * rowBytes];
        std::memcpy(target, source, rowBytes);
        // Colour is set to white even where alpha is 0, so coverage lives in alpha alone.
        for (size_t x = 0; x < rowBytes; x += 4) target[x] = target[x + 1] = target[x + 2] = 255;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace platform
