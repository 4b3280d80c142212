// The checks of a level data asset that need the flow's own types: its template's root carries a Level,
// and its star thresholds are ones the score rules accept. Kept beside the flow, not beside LevelSO,
// because the data asset is shared by folders below the flow (the track's checks read it as well).

#include <optional>
#include <typeindex>

#include "game/flow/Level.h"
#include "game/flow/end/ScoreRules.h"
#include "game/shared/LevelSO.h"
#include "platform/assets/ContentCheck.h"
#include "platform/assets/Template.h"
#include "platform/reflection/Reflect.h"

namespace {

// Whether the root object of a template (or of the template it nests) carries a `type`.
bool rootCarries(const platform::ObjectSpec& root, const platform::TypeInfo& type) {
    for (const platform::ComponentSpec& c : root.components)
        if (c.type && c.type->isA(type)) return true;
    return root.nested && rootCarries(root.nested->roots().front(), type);
}

// A level is playable only with a template whose root is a Level, an evolve table for its stack and gates
// and an item table for its machines.
std::optional<platform::ContentProblem> checkLevel(const LevelSO& level) {
    if (!level.levelTemplate)
        return platform::ContentProblem{"/fields/levelTemplate", "a level template (not null)"};
    const platform::TypeInfo* levelType = platform::TypeRegistry::find(std::type_index(typeid(Level)));
    if (levelType && !rootCarries(level.levelTemplate.asset->roots().front(), *levelType))
        return platform::ContentProblem{
            "/fields/levelTemplate",
            "a template whose root carries a Level component (not '" + level.levelTemplate.path + "')"};
    if (!level.evolveGateSO)
        return platform::ContentProblem{"/fields/evolveGateSO", "an EvolveGateSO data asset (not null)"};
    if (!level.levelDataSO)
        return platform::ContentProblem{"/fields/levelDataSO", "a LevelDataSO data asset (not null)"};
    return std::nullopt;
}

// The stars of a completed run come from the level's own thresholds.
std::optional<platform::ContentProblem> checkStarThresholds(const LevelSO& level) {
    if (ScoreRules::validThresholds(level.starThresholds)) return std::nullopt;
    return platform::ContentProblem{"/fields/starThresholds", ScoreRules::kThresholdsExpected};
}

}  // namespace

void addLevelContentChecks() {
    platform::ContentCheck::add<LevelSO>(checkLevel);
    platform::ContentCheck::add<LevelSO>(checkStarThresholds);
}
