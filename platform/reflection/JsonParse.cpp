/*
 * Turns JSON text or a whole file into a Json value and reports failures as ContentError. The text
 * is scanned for nesting depth before the parser sees it, and the parser's own exceptions are
 * rewrapped to name the file. readJsonFile takes the same path but catches the error and adds its
 * message to the caller's list.
 */
#include "platform/reflection/JsonParse.h"

#include <cstdint>

#include "platform/reflection/ContentError.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

std::string jsonNestingFault(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                return "JSON nested at most " + std::to_string(kMaxJsonDepth) + " deep (level " +
                       std::to_string(depth) + " opens at byte " + std::to_string(i) + ")";
        } else if (c == ']' || c == '}') {
            // Unmatched closers can take the depth below zero; the parser rejects such text at the
            // first of them.
            --depth;
        }
    }
    return {};
}

Json parseJson(std::string_view text, const std::string& file) {
    if (std::string fault = jsonNestingFault(text); !fault.empty()) throw ContentError(file, "", fault);
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw ContentError(file, "", "well-formed JSON (" + std::string(e.what()) + ")");
    }
}

std::optional<Json> readJsonFile(const std::string& path, std::vector<std::string>& problems) {
    try {
        // Only regular files are opened: a folder cannot be read, and a FIFO would block the reader.
        std::string reason;
        const std::optional<std::vector<uint8_t>> bytes = AtomicFile::read(path, &reason);
        if (!bytes) throw ContentError(path, "", "an existing, readable file");
        // The view borrows from bytes, which outlives the call; the returned Json owns its data.
        return parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
    } catch (const ContentError& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
}

}  // namespace platform
