// A class that GELATOWER_REFLECT describes but no registration function lists, as when a new class is
// left out of its layer's list: content naming it is refused as naming an unknown type.

#include <gtest/gtest.h>

#include "../assets/TestContent.h"
#include "platform/validation/ContentValidator.h"
#include "platform/reflection/Reflect.h"
#include "platform/reflection/TypeInfo.h"

namespace unlisted_test {

class Unlisted : public platform::Component {
  public:
    int32_t count = 0;
};

class UnlistedRecord : public platform::DataAsset {
  public:
    int32_t level = 0;
};

// Described as every class is, and on purpose listed nowhere.
GELATOWER_REFLECT(Unlisted, platform::Component) {
    type.field("count", &Unlisted::count);
}
GELATOWER_REFLECT(UnlistedRecord, platform::DataAsset) {
    type.field("level", &UnlistedRecord::level);
}

}  // namespace unlisted_test

namespace {

TEST(TypeRegistration, ContentNamingAClassLeftOutOfTheListsIsReportedAsAnUnknownType) {
    EXPECT_EQ(platform::TypeRegistry::find("Unlisted"), nullptr);
    EXPECT_EQ(platform::TypeRegistry::find("UnlistedRecord"), nullptr);
    content_test::AssetsFolder folder;
    folder.put("data/Record.json", R"({"type":"UnlistedRecord","fields":{"level":2}})");
    folder.put("templates/Counter.json", R"({"components":[{"type":"Unlisted","fields":{"count":1}}]})");
    folder.put("scenes/Level.json", R"({"objects":[{"name":"Level","children":[
        {"name":"Road","components":[{"type":"Mover"},{"type":"Unlisted"}]}]}]})");
    EXPECT_EQ(platform::validateContent(folder.path()),
              (std::vector<std::string>{
                  "data/Record.json: /type: a registered, concrete data asset type (not 'UnlistedRecord')",
                  "templates/Counter.json: /components/0/type: a registered component type (no component "
                  "type 'Unlisted')",
                  "scenes/Level.json: /objects/0/children/0/components/1/type: a registered component type "
                  "(no component type 'Unlisted')",
              }));
}

}  // namespace
