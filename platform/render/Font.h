#pragma once
// Font: a TrueType face opened with SDL2_ttf at any pixel size, for measuring and rasterising one-line
// texts. Needs no window or GL context.
//
// A font file that cannot be opened logs an error naming the path and the FontDef::path setting, once;
// such a font measures every text as 0 pixels wide and rasterises nothing.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace platform {

struct FontDef {
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string path = kDefaultPath;  // TrueType file
};

class Font {
  public:
    explicit Font(FontDef def = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return loaded_; }
    const std::string& path() const { return def_.path; }
    // Distinguishes fonts for caches keyed by font; never reused within a run.
    uint64_t id() const { return id_; }

    // Width in pixels of `text` (UTF-8, one line) at pixel size `size` (1..512, clamped).
    int measure(std::string_view text, int size) const;
    // Height in pixels of a line box at `size`: ascent plus descent.
    int lineHeight(int size) const;

    // White pixels whose alpha is the glyph coverage, rows bottom to top. False for an empty text or an
    // unloaded font; `rgba` is then left empty.
    bool rasterize(std::string_view text, int size, std::vector<uint8_t>& rgba, int& width,
                   int& height) const;

  private:
    _TTF_Font* face(int size) const;
    const char* terminated(std::string_view text) const;

    FontDef def_;
    uint64_t id_;
    bool loaded_ = false;
    mutable std::map<int, _TTF_Font*> faces_;  // by pixel size, opened on first use
    mutable std::string scratch_;              // NUL-terminated copy of the text being measured
};

}  // namespace platform
