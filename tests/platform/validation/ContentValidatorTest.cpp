/*
 * Pins down the exact text, order and number of the problems validateContent reports for an assets
 * folder. A typical test puts small JSON files into an AssetsFolder, validates its path and
 * compares the whole returned vector, so an extra, missing or reordered entry fails. An entry
 * reads as file, place, then what was expected there; the place is a JSON pointer, or "(document)"
 * when the file as a whole is at fault. Some tests also check side effects: hook calls, a leftover
 * engine, changed scene roots or log output.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/validation/ContentValidator.h"
#include "tests/platform/assets/TestContent.h"

using namespace platform;
using namespace content_test;

namespace {

TEST(ContentValidator, ReportsEveryProblemOnceAndRunsNoHook) {
    AssetsFolder folder;
    folder.put("data/Good.json", R"({"type":"ProgressRecord","fields":{"level":2}})");
    folder.put("data/Typo.json", R"({"type":"ProgressRecord","fields":{"levle":2}})");
    folder.put("templates/Good.json", R"({"components":[{"type":"Mover","fields":{"target":""}}]})");
    folder.put("templates/Dangling.json",
               R"({"children":[{"components":[{"type":"Mover","fields":{"target":"X"}}]}]})");
    // Nests.json is faulty only through the template it refers to. The expected list names
    // Broken.json alone, so one broken template does not repeat under its users.
    folder.put("templates/Nests.json", R"({"children":[{"template":"templates/Broken.json"}]})");
    folder.put("templates/Broken.json", R"({"name": 5})");
    folder.put("scenes/Level.json",
               R"({"objects":[{"template":"templates/Good.json"},{"components":[{"type":"Ghost"}]}]})");
    // The call record is static and outlives a test, so it is emptied first; entries left by
    // earlier use of Mover would otherwise fail the check below.
    Mover::calls.clear();
    EXPECT_EQ(
        validateContent(folder.path()),
        (std::vector<std::string>{
            "data/Typo.json: /fields/levle: a field of ProgressRecord",
            "templates/Broken.json: /name: a string",
            "templates/Dangling.json: /children/0/components/0/fields/target: the path of an object in the "
            "same "
            "template or scene (no object at 'X')",
            "scenes/Level.json: /objects/1/components/0/type: a registered component type (no component type "
            "'Ghost')",
        }));
    EXPECT_TRUE(Mover::calls.empty());
    // This test makes no engine itself, so one existing here would have been left behind by the
    // validation.
    EXPECT_FALSE(Engine::exists());
}

TEST(ContentValidator, LeavesALiveSceneGraphAsItWas) {
    AssetsFolder folder;
    folder.put("templates/Good.json", R"({"components":[{"type":"Mover"}],"children":[{"name":"A"}]})");
    Engine engine;
    SceneObject::create("Existing");
    // A copy taken before validating. The later comparison is by pointer and order, so an added,
    // removed, replaced or moved root object would show.
    const std::vector<SceneObject*> before = engine.activeScene().rootObjects();
    Mover::calls.clear();
    EXPECT_TRUE(validateContent(folder.path()).empty());
    EXPECT_EQ(engine.activeScene().rootObjects(), before);
    EXPECT_TRUE(Mover::calls.empty());
    // A folder that does not exist comes back as a single problem under its own path, not as an
    // empty list that would read as success.
    EXPECT_EQ(validateContent(folder.path() + "/missing"),
              (std::vector<std::string>{folder.path() + "/missing: (document): expected an assets folder"}));
}

TEST(ContentValidator, ChecksThePhysicsSettingsAndEveryAnimatorController) {
    AssetsFolder folder;
    // One name where 32 are required, so the whole array is reported, not a single element.
    folder.put("settings/physics.json", R"({"layers": ["Default"], "ignoredPairs": []})");
    folder.put("animators/Good.json", R"({"layers":[{"defaultState":"a","states":[{"name":"a"}]}]})");
    folder.put("animators/Typed.json", R"({"parameters":[{"name":"p","type":"vector"}],
        "layers":[{"defaultState":"a","states":[{"name":"a"}]}]})");
    // 1e999 is beyond the largest double, about 1.8e308, so parsing itself fails and the problem
    // belongs to the document, not to a field. The file also shows that subfolders are searched;
    // its path sorts before Typed.json.
    folder.put("animators/Nested/Huge.json", R"({"clips":[{"name":"a","length":1e999}]})");
    EXPECT_EQ(
        validateContent(folder.path()),
        (std::vector<std::string>{
            "settings/physics.json: /layers: expected an array of 32 layer names",
            "animators/Nested/Huge.json: (document): well-formed JSON ([json.exception.out_of_range.406] "
            "number overflow parsing '1e999')",
            "animators/Typed.json: /parameters/0/type: expected \"float\", \"int\", \"bool\" or "
            "\"trigger\"",
        }));
}

TEST(ContentValidator, FilesTheStartNeedsMustExistAsRegularFiles) {
    AssetsFolder folder;
    folder.put("scenes/Boot.json", R"({"objects": []})");
    std::filesystem::create_directories(folder.path() + "/scenes/Game.json");  // a folder, not a file
    // The second argument lists files that have to be there. Boot.json passes, the directory named
    // Game.json does not count as a file, and the absent physics settings are a problem only
    // because they are listed: the first test has none either and gets no such entry.
    EXPECT_EQ(
        validateContent(folder.path(), {"scenes/Boot.json", "scenes/Game.json", "settings/physics.json"}),
        (std::vector<std::string>{"scenes/Game.json: (document): an existing, readable file",
                                  "settings/physics.json: (document): an existing, readable file"}));
}

TEST(ContentValidator, ATemplateNestedTooDeepIsOneDecodeError) {
    AssetsFolder folder;
    std::string deep;
    // Each round opens two levels, an object and an array, in 14 bytes. The limit of 512 levels is
    // reached after 256 rounds, 256 * 14 = 3584 bytes, so the next brace, at offset 3584, opens
    // level 513. The scene using this template adds no second entry.
    for (int i = 0; i < 20000; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 20000; ++i) deep += "]}";
    folder.put("templates/Deep.json", deep);
    folder.put("scenes/Level.json", R"({"objects": [{"template": "templates/Deep.json"}]})");
    EXPECT_EQ(
        validateContent(folder.path()),
        std::vector<std::string>{
            "templates/Deep.json: (document): JSON nested at most 512 deep (level 513 opens at byte 3584)"});
}

TEST(ContentValidator, EveryLayerNameMustBeOneThePhysicsSettingsDefine) {
    AssetsFolder folder;
    folder.put("settings/physics.json", physicsSettingsJson({{15, "STACK_ITEM"}}));
    folder.put("templates/Good.json", R"({"layer":"STACK_ITEM","children":[{"layer":"Default"}]})");
    folder.put("templates/Odd.json", R"({"children":[{"name":"A"},{"name":"B","layer":"GHOST"}]})");
    // STACK is only the beginning of the defined name STACK_ITEM, so it must be rejected: names
    // match whole. It also shows that layers set by overrides are checked, not just those of
    // objects.
    folder.put("scenes/Level.json", R"({"objects":[{"template":"templates/Good.json",
        "overrides":[{"path":"","layer":"STACK"}]}]})");
    // Has to exist before the validation runs to catch what it logs; unknown layers are to be
    // returned as problems without also being logged.
    LogCapture log;
    EXPECT_EQ(validateContent(folder.path()),
              (std::vector<std::string>{
                  "templates/Odd.json: /children/1/layer: a layer named in settings/physics.json (no layer "
                  "'GHOST')",
                  "scenes/Level.json: /objects/0/overrides/0/layer: a layer named in settings/physics.json "
                  "(no layer 'STACK')",
              }));
    EXPECT_TRUE(log.texts().empty());
}

// The closing line counts the files read of each kind, problems or not, in words that fit the numbers.
TEST(ContentValidator, SaysWhatItChecked) {
    AssetsFolder folder;
    folder.put("data/Good.json", R"({"type":"ProgressRecord","fields":{"level":2}})");
    folder.put("data/Typo.json", R"({"type":"ProgressRecord","fields":{"levle":2}})");
    folder.put("templates/Good.json", R"({"components":[{"type":"Mover"}]})");
    folder.put("scenes/A.json", R"({"objects":[{"template":"templates/Good.json"}]})");
    folder.put("scenes/B.json", R"({"objects":[]})");
    folder.put("README.md", "not content");
    ContentChecked checked;
    // The one problem is Typo.json, which still counts among the two data assets below. README.md
    // appears in no count.
    EXPECT_EQ(validateContent(folder.path(), {}, &checked).size(), 1u);
    EXPECT_EQ(checked.scenes, 2u);
    EXPECT_EQ(checked.templates, 1u);
    EXPECT_EQ(checked.dataAssets, 2u);
    EXPECT_EQ(checked.animatorControllers, 0u);
    EXPECT_FALSE(checked.physicsSettings);
    EXPECT_EQ(describeCheck(checked, 1),
              "2 scenes, 1 template, 2 data assets and 0 animator controllers: 1 problem");

    // The initializers follow the order scenes, templates, data assets, animator controllers,
    // physics settings. The rows cover singular and plural of the nouns, the "no problems"
    // wording, and the physics flag, which moves the "and" to the end of the list.
    const struct {
        ContentChecked checked;
        size_t problems;
        const char* line;
    } cases[] = {
        {{1, 0, 1, 1, true},
         0,
         "1 scene, 0 templates, 1 data asset, 1 animator controller and the physics settings: no problems"},
        {{3, 40, 25, 2, false},
         7,
         "3 scenes, 40 templates, 25 data assets and 2 animator controllers: 7 problems"},
        {{}, 1, "0 scenes, 0 templates, 0 data assets and 0 animator controllers: 1 problem"},
    };
    for (const auto& c : cases) EXPECT_EQ(describeCheck(c.checked, c.problems), c.line);
}

}  // namespace
