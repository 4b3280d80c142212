#include "platform/reflection/JsonParse.h"

#include "platform/reflection/ContentError.h"

namespace platform {

Json parseJson(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw ContentError(file, "", "well-formed JSON (" + std::string(e.what()) + ")");
    }
}

}  // namespace platform
