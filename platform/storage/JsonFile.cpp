#include "platform/storage/JsonFile.h"

#include <cstdint>

#include "platform/json/ContentError.h"
#include "platform/json/JsonParse.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

std::optional<Json> readJsonFile(const std::string& path, std::vector<std::string>& problems) {
    try {
        // Only regular files are opened: a folder cannot be read, and a FIFO would block the reader.
        const FileResult<std::vector<uint8_t>> bytes = AtomicFile::read(path);
        if (!bytes) throw ContentError(path, "", "an existing, readable file");
        return parseJson(
            std::string_view(reinterpret_cast<const char*>(bytes.value.data()), bytes.value.size()), path);
    } catch (const ContentError& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
}

}  // namespace platform
