#include "platform/assets/ContentCheck.h"

#include <gtest/gtest.h>

#include "TestContent.h"
#include "platform/validation/ContentValidator.h"

using namespace platform;
using namespace content_test;

namespace {

// Content the field reader accepts but these checks refuse: a marker labelled "faulty", a record with a
// negative level.
std::optional<ContentProblem> checkMarker(const Marker& marker) {
    if (marker.label == "faulty") return ContentProblem{{}, "a marker with a real label"};
    return std::nullopt;
}
std::optional<ContentProblem> checkRecord(const ProgressRecord& record) {
    if (record.level < 0) return ContentProblem{"/fields/level", "a level of 0 or more"};
    return std::nullopt;
}
// Added when the test program starts, as the test classes are registered (support/TestTypes.h).
[[maybe_unused]] const bool checksAdded = [] {
    ContentCheck::add<Marker>(checkMarker);
    ContentCheck::add<ProgressRecord>(checkRecord);
    return true;
}();

TEST(ContentCheck, TheValidatorRunsTheChecksOverAssetsAndEveryBuiltObject) {
    AssetsFolder folder;
    folder.put("data/Good.json", R"({"type":"ProgressRecord","fields":{"level":2}})");
    // The rule is registered for ProgressRecord, but this file holds the derived TunedRecord: a
    // rule for a base type covers derived types too.
    folder.put("data/Negative.json", R"({"type":"TunedRecord","fields":{"level":-1}})");
    // Inactive objects are checked too; the nesting file reports the nested fault under its own name.
    folder.put("templates/Part.json", R"({"name": "Part", "children": [{"name": "Inner", "active": false,
        "components": [{"type": "Marker", "fields": {"label": "faulty"}}]}]})");
    folder.put("templates/Whole.json", R"({"name": "Whole", "components": [{"type": "Marker"}],
        "children": [{"template": "templates/Part.json", "name": "Left"}]})");
    folder.put("scenes/Stage.json", R"({"objects": [{"name": "Prop", "components": [{"type": "Marker",
        "fields": {"label": "faulty"}}]}, {"name": "Fine", "components": [{"type": "Marker"}]}]})");
    EXPECT_EQ(validateContent(folder.path()),
              (std::vector<std::string>{
                  "data/Negative.json: /fields/level: a level of 0 or more",
                  "templates/Part.json: object Part/Inner: a marker with a real label",
                  "templates/Whole.json: object Whole/Left/Inner: a marker with a real label",
                  "scenes/Stage.json: object Prop: a marker with a real label",
              }));
}

}  // namespace
