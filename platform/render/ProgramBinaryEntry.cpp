/*
 * Packs a program binary into a self-checking block of bytes and unpacks it. encode and decode
 * rely on the same constants and number helpers, so a change of field order or width has to be
 * made in both. decode tests size, magic, lengths, checksum and key in that order, because the
 * earlier tests keep the later reads inside the file.
 */
#include "platform/render/ProgramBinaryEntry.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::string_view kMagic = "gelatower program binary 1\n";
constexpr size_t kHeaderSize = kMagic.size() + 3 * sizeof(uint32_t);
constexpr size_t kChecksumSize = sizeof(uint64_t);

uint64_t fnv1a(const uint8_t* bytes, size_t count, uint64_t hash = 14695981039346656037ull) {
    for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Lowest byte first whatever the host's order: 300 in 4 bytes becomes 44, 1, 0, 0.
void putNumber(std::vector<uint8_t>& out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t getNumber(const uint8_t* in, size_t bytes) {
    uint64_t value = 0;
    // Widened before the shift, since the checksum's upper bytes move by 32 bits or more, too far
    // for an int.
    for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

}  // namespace

std::vector<uint8_t> ProgramBinaryEntry::encode(uint32_t format, std::string_view key, const uint8_t* binary,
                                                size_t size) {
    std::vector<uint8_t> bytes(kMagic.begin(), kMagic.end());
    bytes.reserve(kHeaderSize + key.size() + size + kChecksumSize);
    putNumber(bytes, format, 4);
    putNumber(bytes, key.size(), 4);
    putNumber(bytes, size, 4);
    bytes.insert(bytes.end(), key.begin(), key.end());
    bytes.insert(bytes.end(), binary, binary + size);
    // The hash is taken before putNumber appends, so the checksum does not cover itself.
    putNumber(bytes, fnv1a(bytes.data(), bytes.size()), kChecksumSize);
    return bytes;
}

std::optional<ProgramBinaryEntry::Binary> ProgramBinaryEntry::decode(const std::vector<uint8_t>& file,
                                                                     std::string_view key) {
    // The smallest entry, with empty key and binary, is 47 bytes: 27 of magic, 12 of numbers, 8 of
    // checksum.
    if (file.size() < kHeaderSize + kChecksumSize) return std::nullopt;
    if (std::memcmp(file.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
    const uint8_t* header = file.data() + kMagic.size();
    const uint64_t keyLength = getNumber(header + 4, 4);
    const uint64_t binaryLength = getNumber(header + 8, 4);
    // Each length has 32 bits but is held in 64, so a damaged header cannot make this sum wrap
    // round to the file's size.
    if (kHeaderSize + keyLength + binaryLength + kChecksumSize != file.size()) return std::nullopt;
    const size_t checked = file.size() - kChecksumSize;
    if (fnv1a(file.data(), checked) != getNumber(file.data() + checked, kChecksumSize)) return std::nullopt;
    if (keyLength != key.size() || std::memcmp(file.data() + kHeaderSize, key.data(), key.size()) != 0)
        return std::nullopt;
    return Binary{static_cast<uint32_t>(getNumber(header, 4)), file.data() + kHeaderSize + keyLength,
                  static_cast<size_t>(binaryLength)};
}

uint64_t ProgramBinaryEntry::hash(std::string_view text) {
    return fnv1a(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace platform
