#include "platform/json/JsonParse.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/ContentError.h"

using namespace platform;

namespace {

std::string nested(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonParse, NestingIsLimitedAndStringsDoNotCount) {
    EXPECT_EQ(jsonNestingFault(nested(kMaxJsonDepth)), "");
    EXPECT_EQ(jsonNestingFault(nested(kMaxJsonDepth + 1)),
              "JSON nested at most 512 deep (level 513 opens at byte 512)");
    // Objects count like arrays; siblings do not add up.
    std::string objects;
    for (int i = 0; i < kMaxJsonDepth; ++i) objects += "{\"a\":";
    objects += '1';
    objects.append(kMaxJsonDepth, '}');
    EXPECT_EQ(jsonNestingFault(objects), "");
    const std::string sibling = nested(kMaxJsonDepth - 1);
    EXPECT_EQ(jsonNestingFault("[" + sibling + "," + sibling + "]"), "");
    // Brackets in strings are text, an escaped quote does not end the string, an escaped backslash does.
    EXPECT_EQ(jsonNestingFault("[\"" + std::string(1000, '[') + "\\\"[[[\"]"), "");
    EXPECT_NE(jsonNestingFault("[\"\\\\\"" + nested(kMaxJsonDepth) + "]"), "");
}

TEST(JsonParse, TooDeepIsADecodeErrorOfTheFile) {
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

// Strings, values and member names alike, are refused past the limit with the JSON pointer of the string
// (escaped as pointers are); at the limit they are read whole.
TEST(JsonParse, StringsAreLimitedAndNamedByTheirPointer) {
    const std::string limit(kMaxJsonStringBytes, 'a'), over(kMaxJsonStringBytes + 1, 'a');
    struct Case {
        std::string text;
        std::string message;  // empty: parses
    };
    const Case cases[] = {
        {"\"" + limit + "\"", ""},
        {"{\"name\":\"" + limit + "\"}", ""},
        {"\"" + over + "\"", "t.json: (document): a string of at most 16384 bytes (this one has 16385)"},
        {R"({"children":[{},{"name":")" + over + R"("}]})",
         "t.json: /children/1/name: a string of at most 16384 bytes (this one has 16385)"},
        {R"({"a/b~":[[1,2],")" + over + R"("]})",
         "t.json: /a~1b~0/1: a string of at most 16384 bytes (this one has 16385)"},
        {"{\"" + over + "\":1}",
         "t.json: /" + over + ": a string of at most 16384 bytes (this one has 16385)"},
        // An escape counts as the character it stands for: 16,384 escaped letters are within the limit.
        {"[\"" + [] {
             std::string out;
             for (size_t i = 0; i < kMaxJsonStringBytes; ++i) out += "\\u0061";
             return out;
         }() + "\"]",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        if (c.message.empty()) {
            EXPECT_NO_THROW(parseJson(c.text, "t.json"));
            continue;
        }
        try {
            parseJson(c.text, "t.json");
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
