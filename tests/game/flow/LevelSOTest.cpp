/*
 * Runs the content validator over a folder of LevelSO assets, one complete and the others each
 * spoiled in one field. The files are written first, then a single validateContent() call reads
 * the folder, and its messages are compared as one exact list. Besides the data assets, the level
 * templates themselves are checked for a score platform.
 */
#include "game/flow/LevelSO.h"

#include <gtest/gtest.h>

#include "platform/assets/ContentValidator.h"
#include "tests/game/flow/FlowContent.h"
#include "tests/platform/storage/TempDir.h"

namespace {

TEST(LevelSO, TheValidatorNamesALevelThatCannotBePlayed) {
    storage_test::TempDir folder;
    folder.put("templates/Level.json", R"({"name": "Level", "components": [{"type": "Level"}]})");
    // A level template nested as the root of another still counts.
    folder.put("templates/Wrapped.json", R"({"template": "templates/Level.json", "name": "Wrapped"})");
    // A valid template file whose root has no Level component, for the NotALevel case below.
    folder.put("templates/Plain.json", R"({"name": "Plain"})");
    folder.put("data/Items.json", R"({"type": "LevelDataSO", "fields": {"itemDataList": []}})");
    folder.put("data/Evolve.json", R"({"type": "EvolveGateSO", "fields": {"stackItemSOList": []}})");
    // The complete asset: its three references are filled, and it reaches its Level through the
    // nested template. It must not appear in the messages.
    folder.put("data/levels/Good.json",
               R"({"type": "LevelSO", "fields": {"levelTemplate": "templates/Wrapped.json",
                                            "evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Items.json"}})");
    // The field is filled but names a file that does not exist, which gives another message than a
    // field left out, as in NoTable.
    folder.put("data/levels/MissingFile.json", R"({"type": "LevelSO", "fields": {"levelTemplate":
                                                   "templates/Level.json", "evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Gone.json"}})");
    folder.put("data/levels/NoTable.json",
               R"({"type": "LevelSO", "fields": {"levelTemplate": "templates/Level.json",
                                               "evolveGateSO": "data/Evolve.json"}})");
    folder.put("data/levels/NoEvolve.json",
               R"({"type": "LevelSO", "fields": {"levelTemplate": "templates/Level.json",
                                                "levelDataSO": "data/Items.json"}})");
    folder.put(
        "data/levels/NoTemplate.json",
        R"({"type": "LevelSO", "fields": {"evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Items.json"}})");
    // The template exists, so the check must look into it: what is missing is the Level on its
    // root.
    folder.put("data/levels/NotALevel.json",
               R"({"type": "LevelSO", "fields": {"levelTemplate": "templates/Plain.json",
                                                 "evolveGateSO": "data/Evolve.json", "levelDataSO": "data/Items.json"}})");
    // The messages come sorted by path and not in the order the files were written, with capitals
    // before small letters, so NoTemplate precedes NotALevel. The comparison is exact, so a new
    // rule in the validator that these files break will need its line here.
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

}  // namespace
