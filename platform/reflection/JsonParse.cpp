#include "platform/reflection/JsonParse.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/reflection/ContentError.h"

namespace platform {

Json parseJson(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw ContentError(file, "", "well-formed JSON (" + std::string(e.what()) + ")");
    }
}

std::optional<Json> readJsonFile(const std::string& path, std::vector<std::string>& problems) {
    try {
        std::error_code ec;
        std::ifstream in(path, std::ios::binary);
        // A folder opens as a stream and reads as empty text: it cannot be read, rather than malformed.
        if (!in || !std::filesystem::is_regular_file(path, ec))
            throw ContentError(path, "", "an existing, readable file");
        std::ostringstream text;
        text << in.rdbuf();
        return parseJson(text.str(), path);
    } catch (const ContentError& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
}

}  // namespace platform
