// Physics settings: the shipped file, the matrix, and one clear problem per malformed field.

#include "platform/physics/PhysicsSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "tests/platform/storage/TempDir.h"

using namespace platform;
using nlohmann::json;
using testing::ElementsAre;

namespace {

// GELATOWER_SOURCE_DIR has to expand to a string literal, because it is joined to the path by
// literal concatenation.
const std::string kShipped = GELATOWER_SOURCE_DIR "/assets/settings/physics.json";

// Builds a "layers" array of 32 empty names and then overwrites the given slots. Indices must stay
// within 0 to 31: assigning past the end makes nlohmann::json grow the array, so {32, "X"} would
// give 33 entries and the document would no longer have the required length.
json layersWith(std::initializer_list<std::pair<int, const char*>> names) {
    json layers = json::array();
    for (int i = 0; i < 32; ++i) layers.push_back("");
    for (auto [index, name] : names) layers[index] = name;
    return layers;
}

TEST(PhysicsSettingsTest, ShippedFileNamesTheGameLayers) {
    // Checked before loading, and without stopping the test, so that a malformed file shows its
    // problem lines and not just an empty optional.
    EXPECT_THAT(validatePhysicsSettingsFile(kShipped), testing::IsEmpty());
    std::optional<PhysicsSettings> settings = PhysicsSettings::loadFile(kShipped);
    ASSERT_TRUE(settings);
    // These two indices are pinned exactly, while Runner and TrackObject below may sit at any
    // index from 0 up.
    EXPECT_EQ(settings->layerIndex("STACK_ITEM"), 15);
    EXPECT_EQ(settings->layerIndex("THROWN_STACK_ITEM"), 17);
    EXPECT_GE(settings->layerIndex("Runner"), 0);
    EXPECT_GE(settings->layerIndex("TrackObject"), 0);
    // A mask is the union of one bit per named layer: 32768 for 15 plus 131072 for 17 gives
    // 163840.
    EXPECT_EQ(settings->mask({"STACK_ITEM", "THROWN_STACK_ITEM"}), (1u << 15) | (1u << 17));
}

TEST(PhysicsSettingsTest, IgnoredPairsAreSymmetricAndOthersInteract) {
    // The pair list spells out json::array because nlohmann::json reads a bare {{"A", "B"}} as the
    // object {"A": "B"}, not as a list holding one pair.
    json doc = {{"layers", layersWith({{0, "Default"}, {3, "A"}, {7, "B"}})},
                {"ignoredPairs", json::array({json::array({"A", "B"})})}};
    std::vector<std::string> problems;
    std::optional<PhysicsSettings> settings = PhysicsSettings::fromJson(doc, "p.json", problems);
    ASSERT_TRUE(settings) << testing::PrintToString(problems);
    EXPECT_FALSE(settings->interacts(3, 7));
    EXPECT_FALSE(settings->interacts(7, 3));
    // Ignoring A with B leaves A against itself alone, and layer 0, which is in no pair, still
    // meets both.
    EXPECT_TRUE(settings->interacts(3, 3));
    EXPECT_TRUE(settings->interacts(0, 7));
    // Bits of unnamed layers stay set too: only bit 7 is cleared, giving 0xFFFFFF7F.
    EXPECT_EQ(settings->interactionMask(3), ~(1u << 7));
    // 31 is the last valid index, so 32 is the nearest one that must throw. An unknown name throws
    // as well and does not quietly add nothing to the mask.
    EXPECT_THROW(settings->interacts(32, 0), std::logic_error);
    EXPECT_THROW(settings->mask({"C"}), std::logic_error);
}

// One malformed document with its complete list of problems. The name becomes the test's suffix,
// so it must be unique and made of characters GoogleTest accepts.
struct BadCase {
    const char* name;
    json document;
    std::vector<std::string> problems;
};

class PhysicsSettingsProblemTest : public testing::TestWithParam<BadCase> {};

// Whole vectors are compared, so an extra problem or a different order fails too. Several cases
// leave out "ignoredPairs" and expect no complaint about it, which keeps that member optional.
TEST_P(PhysicsSettingsProblemTest, EachProblemNamesTheFileAndField) {
    EXPECT_EQ(PhysicsSettings::validate(GetParam().document, "physics.json"), GetParam().problems);
}

// Indices in the paths count from zero, and a repeat is reported at its later place: with "Runner"
// in slots 1 and 2 the problem names /layers/2. PairOfThree uses a known name throughout, so the
// pair's length is the only thing wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsSettingsProblemTest,
    testing::Values(BadCase{"NotAnObject",
                            json::array(),
                            {"physics.json: /: expected an object with \"layers\" and \"ignoredPairs\""}},
                    BadCase{"TooFewLayers",
                            {{"layers", {"Default"}}},
                            {"physics.json: /layers: expected an array of 32 layer names"}},
                    BadCase{"RepeatedName",
                            {{"layers", layersWith({{1, "Runner"}, {2, "Runner"}})}},
                            {"physics.json: /layers/2: expected a unique name, \"Runner\" is repeated"}},
                    BadCase{
                        "UnknownLayerInPair",
                        {{"layers", layersWith({{1, "Runner"}})},
                         {"ignoredPairs", json::array({json::array({"Runner", "Ghost"})})}},
                        {"physics.json: /ignoredPairs/0/1: expected a name from \"layers\", got \"Ghost\""}},
                    BadCase{"PairOfThree",
                            {{"layers", layersWith({{1, "Runner"}})},
                             {"ignoredPairs", json::array({json::array({"Runner", "Runner", "Runner"})})}},
                            {"physics.json: /ignoredPairs/0: expected a pair of layer names"}},
                    BadCase{"UnknownMember",
                            {{"layers", layersWith({})}, {"matrix", 1}},
                            {"physics.json: /matrix: expected only \"layers\" and \"ignoredPairs\""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsSettingsTest, NonStringLayerNameIsReported) {
    json doc = {{"layers", layersWith({})}};
    // Replaced afterwards because layersWith takes only string names.
    doc["layers"][4] = 12;
    EXPECT_THAT(PhysicsSettings::validate(doc, "physics.json"),
                ElementsAre("physics.json: /layers/4: expected a string"));
}

TEST(PhysicsSettingsTest, LoadingAMalformedFileLogsOneErrorNamingIt) {
    const storage_test::TempDir folder;
    const std::string path = folder.file("physics_bad.json");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadFile reads it. The text is 13 characters long, hence the error at column 14, one past
    // its end.
    std::ofstream(path) << "{ \"layers\": [";
    LogCapture capture;
    EXPECT_FALSE(PhysicsSettings::loadFile(path));
    EXPECT_THAT(
        capture.entries(),
        ElementsAre(LogEntry{LogLevel::Error, "[PhysicsSettings::loadFile] " + path +
                                                  ": (document): well-formed JSON "
                                                  "([json.exception.parse_error.101] parse error at "
                                                  "line 1, column 14: syntax error while parsing value "
                                                  "- unexpected end of input; expected '[', '{', or a "
                                                  "literal)"}));
    // With the file gone, the same path now exercises the unreadable case. Clearing the capture
    // keeps the first error out of the second comparison.
    std::remove(path.c_str());
    capture.clear();
    EXPECT_FALSE(PhysicsSettings::loadFile(path));
    EXPECT_THAT(capture.texts(), ElementsAre("[PhysicsSettings::loadFile] " + path +
                                             ": (document): an existing, readable file"));
}

// The parser throws on a number too large for a double even when asked not to; that must stay one
// problem line, not end the program.
TEST(PhysicsSettingsTest, ANumberTooLargeToHoldIsOneProblemNamingTheFile) {
    const storage_test::TempDir folder;
    const std::string path = folder.file("physics_huge.json");
    // The largest double is about 1.8e308, so 1e999 is valid JSON syntax that overflows on
    // conversion.
    std::ofstream(path) << R"({"layers": [1e999]})";
    // Shared by both checks: validation returns this line as it is, while loadFile logs it behind
    // its own prefix.
    const std::string problem = path +
                                ": (document): well-formed JSON ([json.exception.out_of_range.406] number "
                                "overflow parsing '1e999')";
    EXPECT_THAT(validatePhysicsSettingsFile(path), ElementsAre(problem));
    LogCapture capture;
    EXPECT_FALSE(PhysicsSettings::loadFile(path));
    EXPECT_THAT(capture.texts(), ElementsAre("[PhysicsSettings::loadFile] " + problem));
    std::remove(path.c_str());
}

}  // namespace
