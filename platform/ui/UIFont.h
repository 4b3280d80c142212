#pragma once
// UIFont: the font texts use unless they are given their own, opened on first use.
//
// The default is DejaVu Sans at FontDef::kDefaultPath. A missing file is reported once by Font (naming the
// path and the FontDef::path setting); texts then measure 0 wide and draw nothing.

#include "platform/render/Font.h"

namespace platform {

class UIFont {
  public:
    static const Font& defaultFont();
    // Replaces the default font (texts pick it up at their next measurement).
    static void setDefault(FontDef def);
};

}  // namespace platform
