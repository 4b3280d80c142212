/*
 * Saves linked GL programs to disk and hands them back on a later run, leaving the byte layout to
 * ProgramBinaryEntry and the file handling to AtomicFile. Both directions use the same
 * driver-qualified key, hashed for the file name and whole inside the entry, so keys whose hashes
 * collide share a file but cannot load each other's binary. With a folder given, the GL context
 * must already be current in the constructor, which decides whether the cache is on.
 */
#include "platform/render/ProgramBinaryCache.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/ProgramBinaryEntry.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PersistentData.h"
namespace platform {

namespace {

// The key as stored: the driver that made the binary, then the program's own key.
std::string fullKey(std::string_view key) {
    const auto text = [](GLenum name) {
        // glGetString gives null on an error, and a std::string must not be built from null.
        const GLubyte* value = glGetString(name);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    return text(GL_RENDERER) + "\n" + text(GL_VERSION) + "\n" + std::string(key);
}

}  // namespace

ProgramBinaryCache::ProgramBinaryCache(std::string folder) : folder_(std::move(folder)) {
    GLint formats = 0;
    // With an empty folder GL is not asked, and the count of 0 leaves the cache off.
    if (!folder_.empty()) glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    enabled_ = formats > 0;
}

std::string ProgramBinaryCache::entryPath(std::string_view key) const {
    // The name takes 22 bytes: the slash, 16 digits, ".bin" and the terminating zero.
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.bin",
                  static_cast<unsigned long long>(ProgramBinaryEntry::hash(fullKey(key))));
    return folder_ + name;
}

bool ProgramBinaryCache::load(std::string_view key, GLuint program) {
    if (!enabled_) return false;
    // A missing or unreadable entry is a program to compile again, as on the first run.
    const FileResult<std::vector<uint8_t>> file = AtomicFile::read(entryPath(key));
    if (!file) return false;
    // The decoded binary points into file.value, so file has to outlive the glProgramBinary call.
    const std::optional<ProgramBinaryEntry::Binary> binary =
        ProgramBinaryEntry::decode(file.value, fullKey(key));
    if (!binary) return false;
    glProgramBinary(program, binary->format, binary->bytes, static_cast<GLsizei>(binary->size));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) return false;
    ++hits_;
    return true;
}

bool ProgramBinaryCache::store(std::string_view key, GLuint program) {
    if (!enabled_) return false;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return false;
    std::vector<uint8_t> binary(static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) return false;
    // length was only the room offered; written is what the driver filled.
    binary.resize(static_cast<size_t>(written));

    const std::vector<uint8_t> bytes =
        ProgramBinaryEntry::encode(format, fullKey(key), binary.data(), binary.size());

    FileResult<> stored = PersistentData::ensureDirectory(folder_);
    // A failed directory step skips the write, and its error is the one logged.
    if (stored) stored = AtomicFile::replace(entryPath(key), bytes);
    if (!stored) {
        Log::info("[ProgramBinaryCache::store] The program is compiled again next run: {0}", stored.error);
        return false;
    }
    ++stores_;
    return true;
}

}  // namespace platform
