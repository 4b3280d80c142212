#pragma once
// ProgramBinaryEntry: the bytes of one ProgramBinaryCache file, apart from GL so that the format is checked
// on any machine. An entry is a magic line, the driver's binary format, the key's length and the binary's
// length (each a 32-bit little-endian number), the key in full, the binary, and an FNV-1a checksum (64-bit,
// little-endian) over all that comes before it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class ProgramBinaryEntry {
  public:
    // A binary inside an entry's bytes (it points into them).
    struct Binary {
        uint32_t format = 0;
        const uint8_t* bytes = nullptr;
        size_t size = 0;
    };

    // The entry for `key` holding `size` bytes of `binary` in the driver's `format`.
    static std::vector<uint8_t> encode(uint32_t format, std::string_view key, const uint8_t* binary, size_t size);
    // The binary that `file` holds for `key`; none when the file is cut short, is not an entry, is damaged
    // (its lengths or checksum do not agree) or holds another key's binary.
    static std::optional<Binary> decode(const std::vector<uint8_t>& file, std::string_view key);
    // FNV-1a, 64-bit, of `text`: the entry's file name is made from the key's.
    static uint64_t hash(std::string_view text);
};

}  // namespace platform
