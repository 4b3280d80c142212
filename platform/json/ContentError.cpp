/*
 * Composes the full message once, at construction, and keeps its three parts for callers to read
 * separately.
 */
#include "platform/json/ContentError.h"

namespace platform {

namespace {
std::string describe(const std::string& file, const std::string& pointer, const std::string& expected) {
    return file + ": " + (pointer.empty() ? std::string("(document)") : pointer) + ": " + expected;
}
}  // namespace

// The base is initialised first, so describe reads the strings before they are moved into the
// members.
ContentError::ContentError(std::string file, std::string pointer, std::string expected)
    : std::runtime_error(describe(file, pointer, expected)),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      expected_(std::move(expected)) {}

}  // namespace platform
