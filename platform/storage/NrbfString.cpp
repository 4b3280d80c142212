/*
 * Wraps a text in a fixed-form binary record stream and unwraps it again. Writing appends the
 * records to one buffer in order. Reading moves a bounds-checked cursor once from front to back,
 * compares the fixed fields with the constants that writing uses, and throws at the first
 * mismatch. A change to a constant or to the record order therefore affects both directions, and
 * streams written before it would be refused.
 */
#include "platform/storage/NrbfString.h"

#include <cstdio>
#include <limits>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int32_t kObjectId = 1;
// One type byte and four 4-byte integers: 1 + 4 * 4 = 17.
constexpr size_t kHeaderSize = 17;
// Five groups of 7 bits hold 35 bits, enough for the 31-bit maximum below; four would hold only
// 28.
constexpr size_t kMaxLengthBytes = 5;
constexpr uint64_t kMaxLength = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());

void putInt32(std::vector<uint8_t>& out, int32_t value) {
    // Shifts the unsigned form, low byte first, so -1 becomes FF FF FF FF.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

std::string hexByte(uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

template <typename... Args>
[[noreturn]] void reject(std::string_view format, const Args&... args) {
    const std::string parts[] = {Log::toText(args)...};
    throw NrbfError(Log::fill(format, parts, sizeof...(Args)));
}

// Reads the stream front to back; every read checks the bytes left first.
class Cursor {
  public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return offset_; }
    size_t left() const { return bytes_.size() - offset_; }

    // Compares the count with the bytes left instead of adding it to the offset, so a huge count
    // cannot overflow. The returned span points into the caller's bytes without a copy.
    std::span<const uint8_t> take(size_t count, std::string_view what) {
        if (count > left()) {
            reject(
                "[NrbfString::read] Truncated stream: {0} at offset {1} runs past the end ({2} needed, {3} "
                "left)",
                what, offset_, count, left());
        }
        std::span<const uint8_t> part = bytes_.subspan(offset_, count);
        offset_ += count;
        return part;
    }
    uint8_t byte(std::string_view what) { return take(1, what)[0]; }
    int32_t int32(std::string_view what) {
        std::span<const uint8_t> part = take(4, what);
        uint32_t bits = 0;
        // The last byte is the highest, so it goes in first: 2C 01 00 00 gives 300.
        for (int i = 3; i >= 0; --i) bits = (bits << 8) | part[static_cast<size_t>(i)];
        return static_cast<int32_t>(bits);
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

void expectInt32(Cursor& in, std::string_view name, int32_t expected, std::string_view record) {
    // Taken before the read moves the cursor, so the message points at the start of the field.
    const size_t at = in.offset();
    const int32_t value = in.int32(name);
    if (value != expected) {
        reject("[NrbfString::read] Bad {0}: {1} at offset {2} is {3}, expected {4}", record, name, at, value,
               expected);
    }
}

}  // namespace

std::vector<uint8_t> NrbfString::write(std::string_view utf8Text) {
    if (utf8Text.size() > kMaxLength) {
        throw std::logic_error("[NrbfString::write] Text of " + std::to_string(utf8Text.size()) +
                               " bytes is longer than a string record can hold (2147483647 bytes)");
    }
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + 1 + 4 + kMaxLengthBytes + utf8Text.size() + 1);
    out.push_back(kSerializedStreamHeader);
    putInt32(out, kRootId);
    putInt32(out, kHeaderId);
    putInt32(out, kMajorVersion);
    putInt32(out, kMinorVersion);
    out.push_back(kBinaryObjectString);
    putInt32(out, kObjectId);
    // Fits in 32 bits after the check above. 300 is written as AC 02: the low seven bits with the
    // high bit set, then 300 >> 7 = 2. Length 0 skips the loop and still writes one 00 byte.
    auto length = static_cast<uint32_t>(utf8Text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), utf8Text.begin(), utf8Text.end());
    out.push_back(kMessageEnd);
    return out;
}

std::string NrbfString::read(std::span<const uint8_t> bytes) {
    // Checked up front so that a short header gives one message about the whole header instead of
    // one about whichever field ran out.
    if (bytes.size() < kHeaderSize) {
        reject(
            "[NrbfString::read] Truncated stream: the stream header at offset 0 runs past the end (17 "
            "needed, {0} left)",
            bytes.size());
    }
    Cursor in(bytes);

    if (const uint8_t type = in.byte("the header record type"); type != kSerializedStreamHeader) {
        reject("[NrbfString::read] Bad header: the first record is {0}, not a SerializedStreamHeader (0x00)",
               hexByte(type));
    }
    expectInt32(in, "RootId", kRootId, "header");
    expectInt32(in, "HeaderId", kHeaderId, "header");
    expectInt32(in, "MajorVersion", kMajorVersion, "header");
    expectInt32(in, "MinorVersion", kMinorVersion, "header");

    const size_t rootAt = in.offset();
    if (const uint8_t type = in.byte("the root record type"); type != kBinaryObjectString) {
        reject("[NrbfString::read] The root object is not a string: record type {0} at offset {1}",
               hexByte(type), rootAt);
    }
    expectInt32(in, "ObjectId", kObjectId, "string record");

    const size_t lengthAt = in.offset();
    // 64 bits wide because five groups can carry 35; in 32 bits the top three would be lost and an
    // oversized length could pass the limit check.
    uint64_t length = 0;
    for (size_t index = 0;; ++index) {
        if (index == kMaxLengthBytes) {
            reject("[NrbfString::read] Length prefix at offset {0} is longer than 5 bytes", lengthAt);
        }
        const uint8_t part = in.byte("the length prefix");
        length |= static_cast<uint64_t>(part & 0x7F) << (7 * index);
        if ((part & 0x80) == 0) break;
    }
    // Comes before the take, so an impossible length is reported as such and not as a truncated
    // stream.
    if (length > kMaxLength) {
        reject("[NrbfString::read] Length {0} at offset {1} is above 2147483647", length, lengthAt);
    }

    std::span<const uint8_t> text = in.take(static_cast<size_t>(length), "the string value");

    const size_t endAt = in.offset();
    if (const uint8_t type = in.byte("the MessageEnd record"); type != kMessageEnd) {
        reject("[NrbfString::read] Expected MessageEnd (0x0B) at offset {0}, found {1}", endAt,
               hexByte(type));
    }
    if (in.left() > 0) {
        reject(
            "[NrbfString::read] Trailing data after MessageEnd: the stream ends at offset {0} but has {1} "
            "bytes",
            in.offset(), bytes.size());
    }
    // Copies the text, so the result does not depend on the lifetime of the input buffer.
    return std::string(text.begin(), text.end());
}

}  // namespace platform
