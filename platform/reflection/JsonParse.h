#pragma once
// parseJson: JSON text to a Json value, or a ContentError naming `file` ("well-formed JSON (...)" with the
// parser's own account of the fault). Every failure of the parser ends up here, including numbers too
// large to hold, which the parser reports by throwing even when asked not to.
// readJsonFile: the same for a whole file, for readers that collect problems instead of throwing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflection/Json.h"

namespace platform {

Json parseJson(std::string_view text, const std::string& file);

// The document in the file at `path`, or nullopt with one problem appended to `problems`, naming `path`:
// "<path>: (document): an existing, readable file" or parseJson's "<path>: (document): well-formed JSON
// (...)".
std::optional<Json> readJsonFile(const std::string& path, std::vector<std::string>& problems);

}  // namespace platform
