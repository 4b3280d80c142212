// The program cache's entry format, without GL: an entry gives back its binary for its own key only, and
// any change to its bytes (cut short, a length, the checksum, a foreign file) makes it unreadable, so that
// the cache compiles the program again instead of handing the driver a damaged binary.

#include "platform/render/ProgramBinaryEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::ProgramBinaryEntry;

const std::vector<uint8_t> kBinary{0x01, 0x00, 0xff, 0x7f, 0x42, 0x13, 0x37};
constexpr std::string_view kKey = "llvmpipe\n4.5 (Core Profile) Mesa\nvertex source\nfragment source";

TEST(ProgramBinaryEntryTest, GivesBackTheBinaryAndFormatForItsKey) {
    const std::vector<uint8_t> file = ProgramBinaryEntry::encode(0x8741, kKey, kBinary.data(), kBinary.size());
    const auto binary = ProgramBinaryEntry::decode(file, kKey);
    ASSERT_TRUE(binary);
    EXPECT_EQ(binary->format, 0x8741u);
    EXPECT_EQ(std::vector<uint8_t>(binary->bytes, binary->bytes + binary->size), kBinary);

    const std::vector<uint8_t> empty = ProgramBinaryEntry::encode(7, kKey, nullptr, 0);
    const auto none = ProgramBinaryEntry::decode(empty, kKey);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size, 0u);
}

struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
};

class DamagedEntry : public testing::TestWithParam<Damage> {};

TEST_P(DamagedEntry, IsNotRead) {
    std::vector<uint8_t> file = ProgramBinaryEntry::encode(0x8741, kKey, kBinary.data(), kBinary.size());
    ASSERT_TRUE(ProgramBinaryEntry::decode(file, kKey));
    GetParam().apply(file);
    EXPECT_FALSE(ProgramBinaryEntry::decode(file, kKey)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DamagedEntry,
    testing::Values(Damage{"empty", [](std::vector<uint8_t>& f) { f.clear(); }},
                    Damage{"cut short by one byte", [](std::vector<uint8_t>& f) { f.pop_back(); }},
                    Damage{"one byte more", [](std::vector<uint8_t>& f) { f.push_back(0); }},
                    Damage{"a binary byte changed", [](std::vector<uint8_t>& f) { f[f.size() - 9] ^= 1; }},
                    Damage{"the checksum changed", [](std::vector<uint8_t>& f) { f.back() ^= 0x80; }},
                    Damage{"the magic line changed", [](std::vector<uint8_t>& f) { f[0] = 'G'; }},
                    Damage{"the binary's length changed",
                           [](std::vector<uint8_t>& f) {
                               // The third number after the 27-byte magic line.
                               f[27 + 8] += 1;
                           }},
                    Damage{"another file's bytes",
                           [](std::vector<uint8_t>& f) { f.assign(64, 'x'); }}),
    [](const testing::TestParamInfo<Damage>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(ProgramBinaryEntryTest, IsNotReadForAnotherKey) {
    const std::vector<uint8_t> file = ProgramBinaryEntry::encode(1, kKey, kBinary.data(), kBinary.size());
    // Another driver version, another shader, or a key that is a prefix of the stored one.
    EXPECT_FALSE(ProgramBinaryEntry::decode(file, "llvmpipe\n4.6 (Core Profile) Mesa\nvertex source\nfragment source"));
    EXPECT_FALSE(ProgramBinaryEntry::decode(file, kKey.substr(0, kKey.size() - 1)));
    EXPECT_FALSE(ProgramBinaryEntry::decode(file, ""));
}

TEST(ProgramBinaryEntryTest, HashesAreFnv1a) {
    EXPECT_EQ(ProgramBinaryEntry::hash(""), 14695981039346656037ull);
    EXPECT_EQ(ProgramBinaryEntry::hash("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_NE(ProgramBinaryEntry::hash(kKey), ProgramBinaryEntry::hash(kKey.substr(1)));
}

}  // namespace
