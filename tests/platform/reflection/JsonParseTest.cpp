/*
 * Checks the nesting limit for JSON text, first through jsonNestingFault, which returns a message
 * or an empty string, then through parseJson, which turns the same fault into a ContentError
 * naming the file. Both are fed generated text that sits exactly at the limit or beyond it.
 */
#include "platform/reflection/JsonParse.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/reflection/ContentError.h"

using namespace platform;

namespace {

// Depth 3 gives "[[[]]]".
std::string nested(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonParse, NestingIsLimitedAndStringsDoNotCount) {
    EXPECT_EQ(jsonNestingFault(nested(kMaxJsonDepth)), "");
    // Byte offsets count from 0, so the 513th bracket is at byte 512.
    EXPECT_EQ(jsonNestingFault(nested(kMaxJsonDepth + 1)),
              "JSON nested at most 512 deep (level 513 opens at byte 512)");
    // Objects count like arrays; siblings do not add up.
    std::string objects;
    for (int i = 0; i < kMaxJsonDepth; ++i) objects += "{\"a\":";
    objects += "1" + std::string(kMaxJsonDepth, '}');
    EXPECT_EQ(jsonNestingFault(objects), "");
    // Each sibling reaches level 1 + 511 = 512, exactly the limit.
    EXPECT_EQ(jsonNestingFault("[" + nested(kMaxJsonDepth - 1) + "," + nested(kMaxJsonDepth - 1) + "]"), "");
    // Brackets in strings are text, an escaped quote does not end the string, an escaped backslash does.
    EXPECT_EQ(jsonNestingFault("[\"" + std::string(1000, '[') + "\\\"[[[\"]"), "");
    // The string holds one escaped backslash and then ends, so the brackets after it count: 1 +
    // 512 = 513 levels.
    EXPECT_NE(jsonNestingFault("[\"\\\\\"" + nested(kMaxJsonDepth) + "]"), "");
}

TEST(JsonParse, TooDeepIsADecodeErrorOfTheFile) {
    // The prefix is 12 bytes long and its object is level 1. Level 513 is therefore the 512th
    // bracket, at byte 12 + 511 = 523.
    const std::string deep = "{\"children\":" + nested(100000) + "}";
    try {
        parseJson(deep, "templates/Deep.json");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(),
                     "templates/Deep.json: (document): JSON nested at most 512 deep (level 513 opens at "
                     "byte 523)");
    }
    EXPECT_EQ(parseJson(nested(kMaxJsonDepth), "ok.json").size(), 1u);
}

}  // namespace
