/*
 * Checks that one string can be written as a binary stream and read back: a header, a string
 * record with a length prefix, and an end record. Good streams are compared byte for byte. Bad
 * ones are cut, patched or extended copies of the 26-byte stream for "{}", and the text of the
 * error must match exactly. The helpers return new vectors, so the shared sample stays as it is
 * from case to case and the tests do not depend on their order.
 */
#include "platform/storage/NrbfString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::NrbfError;
using platform::NrbfString;
using Bytes = std::vector<uint8_t>;

// The stream of "{}": header, string record of two bytes, MessageEnd.
const Bytes kEmptyObject = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x02, 0x7B, 0x7D, 0x0B};

// Takes the first part by value and appends to that copy, so passing kEmptyObject leaves the
// constant as it was.
Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The count must be at most the size of the input, as nothing clamps it. A count of 17 gives
// exactly the stream header.
Bytes firstBytes(const Bytes& bytes, size_t count) {
    return Bytes(bytes.begin(), bytes.begin() + count);
}
// Patches a copy, and the offset must lie inside it. In the sample, offset 17 is the record type,
// 18 the low byte of the ObjectId and 25 the MessageEnd.
Bytes withByte(Bytes bytes, size_t offset, uint8_t value) {
    bytes[offset] = value;
    return bytes;
}
// Header and string record up to the length prefix: 22 bytes.
Bytes upToLength() {
    // 17 bytes of header, 1 of record type and 4 of ObjectId make 22, so the length prefix starts
    // at offset 22.
    return firstBytes(kEmptyObject, 22);
}

// The letters run from a to z and repeat, so bytes that change places show up in a comparison; a
// run of one letter would hide that.
std::string textOfLength(size_t length) {
    std::string text(length, ' ');
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// The size adds up as 22 bytes up to the length, 1 for the length, 2 for the text and 1 for
// MessageEnd.
TEST(NrbfString, EmptyObjectIsTheTwentySixByteFile) {
    EXPECT_EQ(NrbfString::write("{}"), kEmptyObject);
    EXPECT_EQ(NrbfString::read(kEmptyObject), "{}");
}

TEST(NrbfString, ResetProgressRecordIsA141ByteFile) {
    const std::string text =
        R"({"level":1,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,)"
        R"("disableHaptic":false,"sound":true})";
    // Checks the sample before its size is used below. 117 is under 128 and so fits a one-byte
    // prefix, which gives 22 + 1 + 117 + 1 = 141 bytes.
    ASSERT_EQ(text.size(), 117u);
    const Bytes bytes = NrbfString::write(text);
    EXPECT_EQ(bytes.size(), 141u);
    EXPECT_EQ(bytes[22], 117);
    EXPECT_EQ(NrbfString::read(bytes), text);
}

TEST(NrbfString, LengthPrefixGrowsAtSevenBitBoundaries) {
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // A prefix byte carries seven bits, lowest group first, and its high bit says that another
    // byte follows. 300 is 2 * 128 + 44, so it becomes 0x2C with the high bit set, 0xAC, and then
    // 0x02. The lengths sit on both sides of the steps from one to two, two to three and three to
    // four bytes.
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
        {2097151, {0xFF, 0xFF, 0x7F}},
        {2097152, {0x80, 0x80, 0x80, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        const std::string text = textOfLength(c.length);
        const Bytes bytes = NrbfString::write(text);
        // 23 is the 22 bytes before the prefix plus the MessageEnd byte. A wrong size ends the
        // test here, because the slices below rely on it.
        ASSERT_EQ(bytes.size(), 23 + c.prefix.size() + c.length);
        EXPECT_EQ(firstBytes(bytes, 22), upToLength());
        EXPECT_EQ(Bytes(bytes.begin() + 22, bytes.begin() + 22 + c.prefix.size()), c.prefix);
        EXPECT_EQ(std::string(bytes.begin() + 22 + c.prefix.size(), bytes.end() - 1), text);
        EXPECT_EQ(bytes.back(), 0x0B);
        EXPECT_EQ(NrbfString::read(bytes), text);
    }
}

TEST(NrbfString, TextPassesThroughUnchanged) {
    // The length counts bytes, not characters; a byte-order mark, NUL bytes and white space are kept.
    const std::string texts[] = {"\xC3\x9F\xE2\x82\xAC\xF0\x9F\x98\x80", "\xEF\xBB\xBF{}",
                                 std::string("a\0b", 3), " {}\r\n"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const Bytes bytes = NrbfString::write(text);
        // Holds because these texts are shorter than 128 bytes, so the byte at 22 is the whole
        // prefix. The first text has three characters but 2 + 3 + 4 = 9 bytes.
        EXPECT_EQ(bytes[22], text.size());
        EXPECT_EQ(NrbfString::read(bytes), text);
    }
}

TEST(NrbfString, AcceptsALengthWrittenWithMoreBytesThanNeeded) {
    // 0x82, 0x80, 0x00 decodes to 2 + 0 + 0, the same length as a plain 0x02. The second stream
    // spends the full five bytes on a length of zero.
    EXPECT_EQ(NrbfString::read(concat(upToLength(), {0x82, 0x80, 0x00, '{', '}', 0x0B})), "{}");
    EXPECT_EQ(NrbfString::read(concat(upToLength(), {0x80, 0x80, 0x80, 0x80, 0x00, 0x0B})), "");
}

TEST(NrbfString, RejectsStreamsOfAnotherForm) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string message;
    };
    // The cases follow the stream from front to back, and the offset in a message is where the bad
    // or missing part starts. The fifth prefix byte is shifted by 28 bits, so 0x08 there gives
    // 2^31, one above the limit, while 0x07 after four 0xFF bytes gives 2^31 - 1. That length is
    // allowed, and the read then fails on the missing text at offset 27.
    const Case cases[] = {
        {"empty input",
         {},
         "Truncated stream: the stream header at offset 0 runs past the end (17 needed, 0 left)"},
        {"header cut short", firstBytes(kEmptyObject, 16),
         "Truncated stream: the stream header at offset 0 runs past the end (17 needed, 16 left)"},
        {"no stream header", withByte(kEmptyObject, 0, 0x06),
         "Bad header: the first record is 0x06, not a SerializedStreamHeader (0x00)"},
        {"RootId 2", withByte(kEmptyObject, 1, 0x02), "Bad header: RootId at offset 1 is 2, expected 1"},
        {"HeaderId 0",
         concat(firstBytes(kEmptyObject, 5),
                concat({0, 0, 0, 0}, Bytes(kEmptyObject.begin() + 9, kEmptyObject.end()))),
         "Bad header: HeaderId at offset 5 is 0, expected -1"},
        {"major version 2", withByte(kEmptyObject, 9, 0x02),
         "Bad header: MajorVersion at offset 9 is 2, expected 1"},
        {"minor version 1", withByte(kEmptyObject, 13, 0x01),
         "Bad header: MinorVersion at offset 13 is 1, expected 0"},
        {"header only", firstBytes(kEmptyObject, 17),
         "Truncated stream: the root record type at offset 17 runs past the end (1 needed, 0 left)"},
        {"root is MessageEnd", concat(firstBytes(kEmptyObject, 17), {0x0B}),
         "The root object is not a string: record type 0x0B at offset 17"},
        {"root is a class", withByte(kEmptyObject, 17, 0x05),
         "The root object is not a string: record type 0x05 at offset 17"},
        {"root is a string array", withByte(kEmptyObject, 17, 0x11),
         "The root object is not a string: record type 0x11 at offset 17"},
        {"ObjectId 2", withByte(kEmptyObject, 18, 0x02),
         "Bad string record: ObjectId at offset 18 is 2, expected 1"},
        {"length prefix of 6 bytes", concat(upToLength(), {0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x0B}),
         "Length prefix at offset 22 is longer than 5 bytes"},
        {"length 2^31", concat(upToLength(), {0x80, 0x80, 0x80, 0x80, 0x08, 0x0B}),
         "Length 2147483648 at offset 22 is above 2147483647"},
        {"length 2^35 - 1", concat(upToLength(), {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x0B}),
         "Length 34359738367 at offset 22 is above 2147483647"},
        {"length prefix cut short", concat(upToLength(), {0x80}),
         "Truncated stream: the length prefix at offset 23 runs past the end (1 needed, 0 left)"},
        {"length 2^31 - 1 without the text", concat(upToLength(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x0B}),
         "Truncated stream: the string value at offset 27 runs past the end (2147483647 needed, 1 left)"},
        {"text cut short", firstBytes(kEmptyObject, 24),
         "Truncated stream: the string value at offset 23 runs past the end (2 needed, 1 left)"},
        {"MessageEnd missing", firstBytes(kEmptyObject, 25),
         "Truncated stream: the MessageEnd record at offset 25 runs past the end (1 needed, 0 left)"},
        {"another record after the string", withByte(kEmptyObject, 25, 0x06),
         "Expected MessageEnd (0x0B) at offset 25, found 0x06"},
        {"one trailing byte", concat(kEmptyObject, {0x0B}),
         "Trailing data after MessageEnd: the stream ends at offset 26 but has 27 bytes"},
        {"a second stream", concat(kEmptyObject, kEmptyObject),
         "Trailing data after MessageEnd: the stream ends at offset 26 but has 52 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The result is dropped because only the exception matters; getting past this call
            // means the bad stream was accepted. The failure recorded then does not stop the loop.
            NrbfString::read(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const NrbfError& error) {
            EXPECT_EQ(error.what(), "[NrbfString::read] " + c.message);
        }
    }
}

}  // namespace
