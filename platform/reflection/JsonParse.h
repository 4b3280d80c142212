#pragma once
// parseJson: JSON text to a Json value, or a ContentError naming `file` ("well-formed JSON (...)" with the
// parser's own account of the fault). Every failure of the parser ends up here, including numbers too
// large to hold, which the parser reports by throwing even when asked not to.

#include <string>
#include <string_view>

#include "platform/reflection/Json.h"

namespace platform {

Json parseJson(std::string_view text, const std::string& file);

}  // namespace platform
