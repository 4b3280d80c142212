/*
 * Runs the content validator over small asset trees written to a temporary folder and compares its
 * messages with the exact text expected. The first test breaks one reference of a level at a time,
 * and the second varies only the star thresholds. Each tree also holds a sound level, which must
 * add no message. The level templates contain no score platform, so they are reported too: the
 * first test expects those lines, the second filters them out.
 */
#include "game/shared/LevelSO.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/validation/ContentValidator.h"
#include "tests/game/flow/FlowContent.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// Every level file here has valid thresholds, so each broken one fails for a single reference and
// yields a single message.
TEST(LevelSO, TheValidatorNamesALevelThatCannotBePlayed) {
    storage_test::TempDir folder;
    folder.put("templates/Level.json", R"({"name": "Level", "components": [{"type": "Level"}]})");
    // A level template nested as the root of another still counts.
    folder.put("templates/Wrapped.json", R"({"template": "templates/Level.json", "name": "Wrapped"})");
    // A template that exists but has no Level on its root, used to tell a wrong template from a
    // missing one.
    folder.put("templates/Plain.json", R"({"name": "Plain"})");
    // Empty lists are enough: neither table adds a line to the expected messages.
    folder.put("data/Items.json", R"({"type": "LevelDataSO", "fields": {"itemDataList": []}})");
    folder.put("data/Evolve.json", R"({"type": "EvolveGateSO", "fields": {"stackItemSOList": []}})");
    folder.put(
        "data/levels/Good.json",
        R"({"type": "LevelSO", "fields": {"starThresholds": [0.5, 0.8], "levelTemplate": "templates/Wrapped.json",
                                            "evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Items.json"}})");
    // The path is set but data/Gone.json is never written, so the complaint is about the file, not
    // about a null field.
    folder.put("data/levels/MissingFile.json",
               R"({"type": "LevelSO", "fields": {"starThresholds": [0.5, 0.8], "levelTemplate":
                                                   "templates/Level.json", "evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Gone.json"}})");
    // Leaving the key out altogether is reported as a null reference, as in the next two levels.
    folder.put(
        "data/levels/NoTable.json",
        R"({"type": "LevelSO", "fields": {"starThresholds": [0.5, 0.8], "levelTemplate": "templates/Level.json",
                                               "evolveGateSO": "data/Evolve.json"}})");
    folder.put(
        "data/levels/NoEvolve.json",
        R"({"type": "LevelSO", "fields": {"starThresholds": [0.5, 0.8], "levelTemplate": "templates/Level.json",
                                                "levelDataSO": "data/Items.json"}})");
    folder.put(
        "data/levels/NoTemplate.json",
        R"({"type": "LevelSO", "fields": {"starThresholds": [0.5, 0.8], "evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Items.json"}})");
    folder.put(
        "data/levels/NotALevel.json",
        R"({"type": "LevelSO", "fields": {"starThresholds": [0.5, 0.8], "levelTemplate": "templates/Plain.json",
                                                 "evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Items.json"}})");
    // The whole list is compared, so order counts too: messages come sorted by path, with capitals
    // before small letters, which puts NoTemplate ahead of NotALevel. Good.json must not appear.
    EXPECT_EQ(
        platform::validateContent(folder.path()),
        (std::vector<std::string>{
            "data/levels/MissingFile.json: /fields/levelDataSO: the path of an existing asset file (no file "
            "'data/Gone.json')",
            "data/levels/NoEvolve.json: /fields/evolveGateSO: an EvolveGateSO data asset (not null)",
            "data/levels/NoTable.json: /fields/levelDataSO: a LevelDataSO data asset (not null)",
            "data/levels/NoTemplate.json: /fields/levelTemplate: a level template (not null)",
            "data/levels/NotALevel.json: /fields/levelTemplate: a template whose root carries a Level "
            "component (not 'templates/Plain.json')",
            // The level templates here end at no score platform.
            "templates/Level.json: object Level: a ScorePlatform on an active object below the level",
            "templates/Wrapped.json: object Wrapped: a ScorePlatform on an active object below the level",
        }));
}

TEST(LevelSO, TheValidatorNamesALevelWhoseStarThresholdsAreMissingOrOutOfOrder) {
    storage_test::TempDir folder;
    folder.put("templates/Level.json", R"({"name": "Level", "components": [{"type": "Level"}]})");
    folder.put("data/Items.json", R"({"type": "LevelDataSO", "fields": {"itemDataList": []}})");
    folder.put("data/Evolve.json", R"({"type": "EvolveGateSO", "fields": {"stackItemSOList": []}})");
    // Each fragment carries its own trailing comma, so the empty one for Missing drops the key and
    // still leaves well-formed JSON. Equal shows that ascending is strict, Three that exactly two
    // values are needed, and AboveOne that 1.2 is out of range although the pair ascends.
    const std::vector<std::pair<std::string, std::string>> levels = {
        {"Sound", R"("starThresholds": [0.4, 0.75],)"},     {"Missing", ""},
        {"Descending", R"("starThresholds": [0.8, 0.5],)"}, {"Equal", R"("starThresholds": [0.5, 0.5],)"},
        {"Three", R"("starThresholds": [0.2, 0.5, 0.8],)"}, {"AboveOne", R"("starThresholds": [0.5, 1.2],)"},
    };
    for (const auto& [name, thresholds] : levels)
        folder.put("data/levels/" + name + ".json",
                   R"({"type": "LevelSO", "fields": {)" + thresholds +
                       R"("levelTemplate": "templates/Level.json", "evolveGateSO": "data/Evolve.json",
                          "levelDataSO": "data/Items.json"}})");
    std::vector<std::string> expected;
    // The names are in alphabetical order to match the validator's output, and Sound is absent
    // because it must pass. All five mistakes share one message, so only the file name differs.
    for (const std::string name : {"AboveOne", "Descending", "Equal", "Missing", "Three"})
        expected.push_back("data/levels/" + name +
                           ".json: /fields/starThresholds: two star thresholds, shares of the level's cones "
                           "for the second and the third star, ascending within 0 to 1, such as [0.5, 0.8]");
    // The level template, which ends at no score platform, is reported as well; the levels are the point.
    std::vector<std::string> found;
    // rfind with start 0 can match only at the beginning of the line, which makes this a prefix
    // test.
    for (const std::string& line : platform::validateContent(folder.path()))
        if (line.rfind("data/levels/", 0) == 0) found.push_back(line);
    EXPECT_EQ(found, expected);
}

}  // namespace
