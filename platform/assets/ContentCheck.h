#pragma once
// ContentCheck: checks of content that reading its fields cannot make, registered by the layers above for
// one component or data asset class ("a road carries a spline named Path", "a level names its item
// table"). validateContent runs the component checks over every component of every template and scene it
// builds (inactive objects included) and the data asset checks over every data asset it loads. A check
// returns nothing for sound content, else the problem:
//
//   std::optional<ContentProblem> checkRoad(const RoadGenerator& road);
//   void addRoadManagerChecks() { platform::ContentCheck::add<RoadGenerator>(checkRoad); }
//
// Reported lines are "file: object Level/Roads/Road 2: <expected>" for a component (the object's names
// from its root) and "file: <where>: <expected>" for a data asset (where: a JSON pointer such as
// "/fields/levelDataSO"). A source file's checks are added by one function beside them, which its layer's
// registration function calls once (TypeRegistration.h), before content is read; the checks of one
// class run in the order they were added. Checks run on the validator's thread.
// A data asset check that must look at other content (build the template a level names) takes the
// database the asset was loaded from as a second argument:
//
//   std::optional<ContentProblem> checkMachines(const LevelSO& level, AssetDatabase& assets);
//
// A data asset check that may find several problems (the rows of the tables an asset names) returns them
// all, each reported as its own line:
//
//   std::vector<ContentProblem> checkTables(const LocalizationData& data);

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Component.h"

namespace platform {

class AssetDatabase;
class SceneObject;

struct ContentProblem {
    std::string where;  // data assets: the JSON pointer of the faulty field; components: unused
    std::string expected;
};

class ContentCheck {
  public:
    template <typename T>
    static void add(std::optional<ContentProblem> (*check)(const T&)) {
        if constexpr (std::is_base_of_v<Component, T>)
            componentChecks().push_back([check](const Component& c) -> std::optional<ContentProblem> {
                if (const T* typed = dynamic_cast<const T*>(&c)) return check(*typed);
                return std::nullopt;
            });
        else
            assetChecks().push_back(
                [check](const DataAsset& a, AssetDatabase&) -> std::vector<ContentProblem> {
                    if (const T* typed = dynamic_cast<const T*>(&a))
                        if (auto problem = check(*typed)) return {*problem};
                    return {};
                });
    }
    template <typename T>
    requires std::is_base_of_v<DataAsset, T>
    static void add(std::optional<ContentProblem> (*check)(const T&, AssetDatabase&)) {
        assetChecks().push_back(
            [check](const DataAsset& a, AssetDatabase& assets) -> std::vector<ContentProblem> {
                if (const T* typed = dynamic_cast<const T*>(&a))
                    if (auto problem = check(*typed, assets)) return {*problem};
                return {};
            });
    }
    // A data asset check with any number of problems; empty for sound content.
    template <typename T>
    requires std::is_base_of_v<DataAsset, T>
    static void add(std::vector<ContentProblem> (*check)(const T&)) {
        assetChecks().push_back([check](const DataAsset& a, AssetDatabase&) -> std::vector<ContentProblem> {
            if (const T* typed = dynamic_cast<const T*>(&a)) return check(*typed);
            return {};
        });
    }

    // Lines for every problem of the objects below `roots` (themselves included), in depth-first order,
    // each beginning with `file`.
    static std::vector<std::string> checkObjects(const std::string& file,
                                                 const std::vector<SceneObject*>& roots);
    // An object's names from its root, "Level/Roads/Road 2".
    static std::string objectPath(const SceneObject& object);
    // Lines for the problems of one data asset, loaded from `file` of `assets`.
    static std::vector<std::string> checkAsset(const std::string& file, const DataAsset& asset,
                                               AssetDatabase& assets);

  private:
    using ComponentCheck = std::function<std::optional<ContentProblem>(const Component&)>;
    using AssetCheck = std::function<std::vector<ContentProblem>(const DataAsset&, AssetDatabase&)>;
    static std::vector<ComponentCheck>& componentChecks();
    static std::vector<AssetCheck>& assetChecks();
};

}  // namespace platform
