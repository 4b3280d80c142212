#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/reflection/Reflect.h"
#include "platform/render/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFont.h"

namespace platform {

// The font is set by code; content uses the default font.
GELATOWER_REFLECT(Text, Graphic) {
    type.field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("bestFit", &Text::bestFit_)
        .field("minSize", &Text::minSize_)
        .field("maxSize", &Text::maxSize_)
        .field("alignment", &Text::alignment_);
}

void Text::awake() {
    setFontSize(fontSize_);
    setBestFitRange(minSize_, maxSize_);
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    changed();
}

void Text::setFontSize(int size) {
    fontSize_ = std::max(1, size);
    changed();
}

void Text::setBestFit(bool on) {
    bestFit_ = on;
    changed();
}

void Text::setBestFitRange(int minSize, int maxSize) {
    minSize_ = std::max(1, minSize);
    maxSize_ = std::max(minSize_, maxSize);
    changed();
}

void Text::setFont(std::shared_ptr<const Font> font) {
    font_ = std::move(font);
    changed();
}

const Font& Text::font() const {
    return font_ ? *font_ : UIFont::defaultFont();
}

int Text::resolvedFontSize() const {
    if (!bestFit_) return fontSize_;
    const RectTransform* rt = rectTransform();
    if (!rt) return fontSize_;
    const UIRect r = rt->rect();
    const Font& f = font();
    // No setter here sees the rectangle change, so version_ does not cover it and its width and
    // height are compared as well.
    if (fit_.version == version_ && fit_.font == f.id() && fit_.width == r.width && fit_.height == r.height)
        return fit_.size;

    auto fits = [&](int size) { return f.measure(text_, size) <= r.width && f.lineHeight(size) <= r.height; };
    // Widths and heights grow almost linearly with the size: start from the linear estimate at the
    // maximum, then walk to the exact answer in a few steps.
    const int widthAtMax = f.measure(text_, maxSize_);
    const int heightAtMax = f.lineHeight(maxSize_);
    float ratio = 1.0f;
    if (widthAtMax > 0) ratio = std::min(ratio, r.width / widthAtMax);
    if (heightAtMax > 0) ratio = std::min(ratio, r.height / heightAtMax);
    // At most one of the two walks below moves, since shrinking stops just under a size that
    // failed. The minimum is accepted without fitting.
    int size = std::clamp(static_cast<int>(std::floor(maxSize_ * ratio)), minSize_, maxSize_);
    while (size > minSize_ && !fits(size)) --size;
    while (size < maxSize_ && fits(size + 1)) ++size;

    fit_ = {version_, f.id(), r.width, r.height, size};
    return size;
}

float Text::preferredWidth() const {
    int width = 0, lineHeight = 0;
    measurePixels(resolvedFontSize(), width, lineHeight);
    return static_cast<float>(width);
}

void Text::measurePixels(int size, int& width, int& lineHeight) const {
    const Font& f = font();
    for (const MeasureCache& m : measured_) {
        if (m.version == version_ && m.font == f.id() && m.size == size) {
            width = m.width;
            lineHeight = m.lineHeight;
            return;
        }
    }
    MeasureCache& slot = measured_[nextMeasure_];
    // The slots are refilled in turn, so a new size replaces the earlier filled one and leaves the
    // other cached.
    nextMeasure_ = (nextMeasure_ + 1) % measured_.size();
    slot = {version_, f.id(), size, f.measure(text_, size), f.lineHeight(size)};
    width = slot.width;
    lineHeight = slot.lineHeight;
}

void Text::appendDrawItems(std::vector<UIDrawItem>& out, UIDrawItem item, float pixelScale,
                           float alpha) const {
    if (text_.empty() || !font().loaded()) return;
    int pixelSize = std::max(1, static_cast<int>(std::lround(resolvedFontSize() * pixelScale)));
    int width = 0, lineHeight = 0;
    measurePixels(pixelSize, width, lineHeight);
    // The best fit is found in canvas units; hinting makes a line drawn at the rounded pixel size a few
    // pixels wider than the scaled measure, so a fitted text steps down until its drawn line fits too.
    while (bestFit_ && pixelSize > 1 && static_cast<float>(width) > item.rect.width) {
        --pixelSize;
        measurePixels(pixelSize, width, lineHeight);
    }

    const int column = static_cast<int>(alignment_) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment_) / 3;     // upper, middle, lower
    const UIRect& r = item.rect;
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - width) * 0.5f : r.x + r.width - width;
    const float y = row == 0   ? r.y + r.height - lineHeight
                    : row == 1 ? r.y + (r.height - lineHeight) * 0.5f
                               : r.y;

    item.kind = UIDrawItem::Kind::Text;
    item.text.font = &font();
    item.text.text = text_;
    item.text.size = pixelSize;
    item.text.position = {std::round(x), std::round(y)};
    item.text.colour = color();
    item.text.colour.a *= alpha;
    out.push_back(item);
}

}  // namespace platform
