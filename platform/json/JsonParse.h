#pragma once
// parseJson: JSON text to a Json value, or a ContentError naming `file` ("well-formed JSON (...)" with the
// parser's own account of the fault). Every failure of the parser ends up here, including numbers too
// large to hold, which the parser reports by throwing even when asked not to.
// readJsonFile (platform/storage/JsonFile.h) does the same for a whole file.
//
// Every JSON read of the program (content, saves, stored preferences) refuses text whose arrays and
// objects nest deeper than kMaxJsonDepth: the readers of a parsed document recurse once per level, and a
// hostile file nested 100,000 deep would overflow the stack. No authored or saved file comes near it.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace platform {

// Levels of nested arrays and objects a JSON read accepts; the top-level value is level 1.
inline constexpr int kMaxJsonDepth = 512;

// Bytes a JSON string (a value or a member name, after unescaping) may hold: 16 KiB. The longest string of
// the shipped content is 44 bytes (an asset path), saves hold numbers and short names. A longer string is
// refused at the parse, before anything copies it: an object name is copied into every instance of its
// template (some templates are instanced thousands of times in one level).
inline constexpr size_t kMaxJsonStringBytes = 16 * 1024;

// The faults of text that nests deeper than kMaxJsonDepth, as parseJson words it ("JSON nested at most
// 512 deep (level 513 opens at byte 512)"), or an empty string for text within the limit. One pass over
// the bytes; strings are skipped, so brackets inside them do not count.
std::string jsonNestingFault(std::string_view text);

// Refuses, as a ContentError naming `file` and the JSON pointer of the string, a string longer than
// kMaxJsonStringBytes ("a string of at most 16384 bytes (this one has 10485760)").
Json parseJson(std::string_view text, const std::string& file);

}  // namespace platform
