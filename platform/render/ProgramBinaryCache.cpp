#include "platform/render/ProgramBinaryCache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PersistentData.h"

namespace platform {

namespace {

constexpr std::string_view kMagic = "gelatower program binary 1\n";
// Format, key length and binary length, each a 32-bit little-endian number, after the magic line.
constexpr size_t kHeaderSize = kMagic.size() + 3 * sizeof(uint32_t);
constexpr size_t kChecksumSize = sizeof(uint64_t);

uint64_t fnv1a(const uint8_t* bytes, size_t count, uint64_t hash = 14695981039346656037ull) {
    for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

uint64_t fnv1a(std::string_view text) {
    return fnv1a(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void putNumber(std::vector<uint8_t>& out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t getNumber(const uint8_t* in, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

// The key as stored: the driver that made the binary, then the program's own key.
std::string fullKey(std::string_view key) {
    const auto text = [](GLenum name) {
        const GLubyte* value = glGetString(name);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    return text(GL_RENDERER) + "\n" + text(GL_VERSION) + "\n" + std::string(key);
}

}  // namespace

ProgramBinaryCache::ProgramBinaryCache(std::string folder) : folder_(std::move(folder)) {
    GLint formats = 0;
    if (!folder_.empty()) glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    enabled_ = formats > 0;
}

std::string ProgramBinaryCache::entryPath(std::string_view key) const {
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.bin", static_cast<unsigned long long>(fnv1a(fullKey(key))));
    return folder_ + name;
}

bool ProgramBinaryCache::load(std::string_view key, GLuint program) {
    if (!enabled_) return false;
    std::string ignored;
    const std::optional<std::vector<uint8_t>> file = AtomicFile::read(entryPath(key), &ignored);
    if (!file || file->size() < kHeaderSize + kChecksumSize) return false;
    const std::vector<uint8_t>& bytes = *file;
    if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) return false;
    const uint8_t* header = bytes.data() + kMagic.size();
    const auto format = static_cast<GLenum>(getNumber(header, 4));
    const uint64_t keyLength = getNumber(header + 4, 4);
    const uint64_t binaryLength = getNumber(header + 8, 4);
    if (kHeaderSize + keyLength + binaryLength + kChecksumSize != bytes.size()) return false;
    const size_t checked = bytes.size() - kChecksumSize;
    if (fnv1a(bytes.data(), checked) != getNumber(bytes.data() + checked, kChecksumSize)) return false;
    const std::string expected = fullKey(key);
    if (keyLength != expected.size() ||
        std::memcmp(bytes.data() + kHeaderSize, expected.data(), expected.size()) != 0)
        return false;
    glProgramBinary(program, format, bytes.data() + kHeaderSize + keyLength,
                    static_cast<GLsizei>(binaryLength));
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
    binary.resize(static_cast<size_t>(written));

    const std::string stored = fullKey(key);
    std::vector<uint8_t> bytes(kMagic.begin(), kMagic.end());
    bytes.reserve(kHeaderSize + stored.size() + binary.size() + kChecksumSize);
    putNumber(bytes, format, 4);
    putNumber(bytes, stored.size(), 4);
    putNumber(bytes, binary.size(), 4);
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    bytes.insert(bytes.end(), binary.begin(), binary.end());
    putNumber(bytes, fnv1a(bytes.data(), bytes.size()), kChecksumSize);

    std::string error;
    if (!PersistentData::ensureDirectory(folder_, &error) ||
        !AtomicFile::replace(entryPath(key), bytes, &error)) {
        Log::info("[ProgramBinaryCache::store] The program is compiled again next run: {0}", error);
        return false;
    }
    ++stores_;
    return true;
}

}  // namespace platform
