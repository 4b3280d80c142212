#pragma once
// readJsonFile: the JSON document of a whole file, for readers that collect problems instead of throwing
// (the physics settings, animator controllers). The file is read as AtomicFile reads it (regular files
// only) and parsed by parseJson, with its limits (JsonParse.h).

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace platform {

// The document in the file at `path`, or nullopt with one problem appended to `problems`, naming `path`:
// "<path>: (document): an existing, readable file" or parseJson's "<path>: (document): well-formed JSON
// (...)".
std::optional<Json> readJsonFile(const std::string& path, std::vector<std::string>& problems);

}  // namespace platform
