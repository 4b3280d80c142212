#pragma once
// The binary record stream that wraps a save file's text: a serialization stream whose root object is one
// string. All integers are little-endian.
//
//   offset 0   SerializedStreamHeader: record type 0x00, RootId 1, HeaderId -1, MajorVersion 1, MinorVersion
//   0 offset 17  BinaryObjectString: record type 0x06, ObjectId 1, length of the text in bytes as a 7-bit
//              variable-length integer (7 bits per byte, low group first, high bit on all bytes but the
//              last; 1 to 5 bytes), then the text itself
//   last       MessageEnd: record type 0x0B
//
// The text is UTF-8 without byte-order mark or terminator; it passes through unchanged both ways. An empty
// JSON object "{}" gives a stream of 26 bytes.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A stream that is not the form above. The message names the fault and its byte offset.
class NrbfError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class NrbfString {
  public:
    // The stream of `utf8Text`: 23 bytes plus the length prefix plus the text. Throws std::logic_error for a
    // text longer than 2147483647 bytes, the largest length the record can hold.
    static std::vector<uint8_t> write(std::string_view utf8Text);

    // The text of a stream. Throws NrbfError for a bad header, a root that is not a string, a truncated
    // stream, a length prefix longer than 5 bytes or above 2147483647, or bytes after MessageEnd. A length
    // written with more bytes than it needs is accepted.
    static std::string read(std::span<const uint8_t> bytes);
};

}  // namespace platform
