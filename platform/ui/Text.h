#pragma once
// Text: one line of text placed in its rectangle.
//
// Sizes are canvas units (a font size of 48 is 48 pixels at scale factor 1). With best fit the font size
// is the largest in [minSize, maxSize] at which the line fits the rectangle's width and height (minSize
// when none fits). The preferred width is the measured width of the line at the size in use, scale
// factor 1. Measurements are cached and redone only when the text, sizes, font or rectangle change.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reflection/EnumNames.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
GELATOWER_ENUM_NAMES(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"},
                     {TextAnchor::UpperCenter, "UpperCenter"}, {TextAnchor::UpperRight, "UpperRight"},
                     {TextAnchor::MiddleLeft, "MiddleLeft"}, {TextAnchor::MiddleCenter, "MiddleCenter"},
                     {TextAnchor::MiddleRight, "MiddleRight"}, {TextAnchor::LowerLeft, "LowerLeft"},
                     {TextAnchor::LowerCenter, "LowerCenter"}, {TextAnchor::LowerRight, "LowerRight"})

class Text final : public Graphic {
    GELATOWER_REFLECTED(Text)

  public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // Default 32; at least 1.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    // Default off, range 10 to 40.
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on);
    int minSize() const { return minSize_; }
    int maxSize() const { return maxSize_; }
    // Both at least 1; a maximum below the minimum is raised to it.
    void setBestFitRange(int minSize, int maxSize);
    // Default MiddleCenter.
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // nullptr: the default font (UIFont).
    void setFont(std::shared_ptr<const Font> font);
    const Font& font() const;

    // The font size in use: fontSize, or the best-fit size for the current rectangle.
    int resolvedFontSize() const;
    // Canvas units, scale factor 1; 0 for an empty text or a font that could not be opened.
    float preferredWidth() const;

    void appendDrawItems(std::vector<UIDrawItem>& out, UIDrawItem item, float pixelScale,
                         float alpha) const override;

    // Authored sizes as the setters take them (font size at least 1, best-fit range ordered), and the
    // measurements redone.
    void awake() override;

  private:
    void changed() { ++version_; }
    // Width and line height in pixels at pixel size `size`, cached.
    void measurePixels(int size, int& width, int& lineHeight) const;

    std::string text_;
    int fontSize_ = 32;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    std::shared_ptr<const Font> font_;
    uint64_t version_ = 1;

    struct FitCache {
        uint64_t version = 0;
        uint64_t font = 0;
        float width = -1.0f;
        float height = -1.0f;
        int size = 0;
    };
    struct MeasureCache {
        uint64_t version = 0;
        uint64_t font = 0;
        int size = 0;
        int width = 0;
        int lineHeight = 0;
    };
    mutable FitCache fit_;
    // Two sizes are in use at once: the canvas-unit size (preferred width) and the drawn pixel size.
    mutable std::array<MeasureCache, 2> measured_{};
    mutable size_t nextMeasure_ = 0;
};

}  // namespace platform
