/*
 * Holds one font, built on first request; setDefault() destroys the previous one, so references
 * taken earlier must not be kept.
 */
#include "platform/ui/UIFont.h"

#include <memory>

namespace platform {
namespace {

std::unique_ptr<Font>& slot() {
    static std::unique_ptr<Font> font;
    return font;
}

}  // namespace

const Font& UIFont::defaultFont() {
    if (!slot()) slot() = std::make_unique<Font>();
    return *slot();
}

void UIFont::setDefault(FontDef def) {
    slot() = std::make_unique<Font>(std::move(def));
}

}  // namespace platform
