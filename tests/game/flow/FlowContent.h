#pragma once
// A fresh engine with a scratch assets folder that the shared asset database reads, for the flow tests.
// Level templates are written with roads (a RoadGenerator each, its spline on a child named "Path").

#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace flow_test {

// A road object, `length` units straight along +z from `z0`, its spline on a child named `pathName`.
inline std::string road(const std::string& name, float z0, float length,
                        const std::string& pathName = "Path") {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RoadGenerator"}], "children": [{"name": ")" + pathName +
           R"(", "components": [{"type": "Spline", "fields": {"space": "World", "points": [[0, 0, )" +
           std::to_string(z0) + "], [0, 0, " + std::to_string(z0 + length) + "]]}}]}]}";
}

class FlowTest : public testing_support::EngineTest {
  protected:
    FlowTest() { platform::Resources::setAssetsRoot(assets.path()); }
    ~FlowTest() override {
        platform::AssetDatabase::shared().unloadAll();
        platform::Resources::setAssetsRoot("");
    }

    // templates/<name>.json: a level root with the given road objects below "Roads", placed off the origin
    // and turned 30 degrees.
    // `others`: more children of the root, each with a leading comma.
    void putLevel(const std::string& name, const std::string& roads, const std::string& levelFields = "",
                  const std::string& others = "") {
        assets.put("templates/" + name + ".json",
                   R"({"name": ")" + name +
                       R"(", "transform": {"position": [5, 0, 5], "rotation": [0, 30, 0]},
                     "components": [{"type": "Level", "fields": {"_roadsParent": "Roads")" +
                       (levelFields.empty() ? "" : ", " + levelFields) + R"(}}],
                     "children": [{"name": "Roads", "children": [)" +
                       roads + "]}" + others + "]}");
    }

    // data/<name>.json: a LevelSO of templates/<levelTemplate>.json with an empty item table.
    void putLevelSO(const std::string& name, const std::string& levelTemplate) {
        assets.put("data/Items.json", R"({"type": "LevelDataSO", "fields": {"itemDataList": []}})");
        assets.put("data/Evolve.json", R"({"type": "EvolveGateSO", "fields": {"stackItemSOList": []}})");
        assets.put("data/" + name + ".json",
                   R"({"type": "LevelSO", "fields": {"levelTemplate": "templates/)" + levelTemplate +
                       R"(.json", "levelDataSO": "data/Items.json"}})");
    }

    storage_test::TempDir assets;
};

}  // namespace flow_test
