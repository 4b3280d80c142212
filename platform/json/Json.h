#pragma once
// The JSON value type of authored content and save files. ordered_json keeps members in the order they
// were written, which the save files' "declaration order" needs.

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

}  // namespace platform
