// Content checks of a level's track objects against the level's tables, so that the validator names the
// faults that would otherwise stop the level's set-up (Level::initialize) when a player reaches it:
//   - a machine whose kind has no entry in the level's item table (a particle machine's entry also needs
//     its effect object, "item");
//   - an evolve gate with more display mounts than the level's evolve table has entries with a display
//     model.
// Each check builds the level's template without activating it and looks at every machine or evolve gate
// in it, inactive ones included. A level without a template or tables is reported by LevelSO's own check.

#include <functional>
#include <optional>
#include <string>

#include "game/shared/EvolveGateSO.h"
#include "game/shared/LevelDataSO.h"
#include "game/shared/LevelSO.h"
#include "game/track/EvolveGate.h"
#include "game/track/Machine.h"
#include "game/track/ParticleMachine.h"
#include "platform/assets/ContentCheck.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/Template.h"
#include "platform/core/SceneObject.h"
#include "platform/json/ContentError.h"

namespace {

// The first problem `inspect` finds among the T of the level's template, built inactive. A template that
// does not build is reported where the validator builds it on its own.
template <typename T>
std::optional<std::string> firstProblem(const LevelSO& level, platform::AssetDatabase& assets,
                                        const std::function<std::optional<std::string>(const T&)>& inspect) {
    std::optional<std::string> problem;
    try {
        platform::Instantiator::check(*level.levelTemplate.asset, assets,
                                      [&](const std::vector<platform::SceneObject*>& roots) {
                                          for (const platform::SceneObject* root : roots)
                                              for (const T* found : root->getComponentsInChildren<T>(true))
                                                  if (!problem) problem = inspect(*found);
                                      });
    } catch (const platform::ContentError&) {
        return std::nullopt;
    }
    return problem;
}

std::optional<platform::ContentProblem> checkMachines(const LevelSO& level, platform::AssetDatabase& assets) {
    if (!level.levelTemplate || !level.levelDataSO) return std::nullopt;
    const LevelDataSO& table = *level.levelDataSO;
    auto problem =
        firstProblem<Machine>(level, assets, [&](const Machine& machine) -> std::optional<std::string> {
            const std::string where =
                "for object " + platform::ContentCheck::objectPath(machine.sceneObject());
            const std::string kind = platform::enumName(machine.type());
            try {
                const ItemData& entry = table.bringItemData(machine.type());
                if (dynamic_cast<const ParticleMachine*>(&machine) && !entry.item)
                    return "the " + kind + " entry of " + table.assetPath() + " has no item, " + where;
            } catch (const std::out_of_range&) {
                return table.assetPath() + " has no " + kind + ", " + where;
            }
            return std::nullopt;
        });
    if (!problem) return std::nullopt;
    return platform::ContentProblem{
        "/fields/levelDataSO",
        "an item for every machine of " + level.levelTemplate.path + " (" + *problem + ")"};
}

std::optional<platform::ContentProblem> checkEvolveGates(const LevelSO& level,
                                                         platform::AssetDatabase& assets) {
    if (!level.levelTemplate || !level.evolveGateSO) return std::nullopt;
    const EvolveGateSO& table = *level.evolveGateSO;
    const size_t entries = table.stackItemSOList.size();
    auto problem =
        firstProblem<EvolveGate>(level, assets, [&](const EvolveGate& gate) -> std::optional<std::string> {
            const std::string where = "for object " + platform::ContentCheck::objectPath(gate.sceneObject());
            const size_t mounts = gate.mockItemParents().size();
            if (mounts > entries)
                return table.assetPath() + " has " + std::to_string(entries) + " entries, " + where +
                       " with " + std::to_string(mounts) + " mounts";
            for (size_t i = 0; i < mounts; ++i)
                if (!table.stackItemSOList[i] || !table.stackItemSOList[i]->gateMockTemplate)
                    return "entry " + std::to_string(i) + " of " + table.assetPath() +
                           " has no gateMockTemplate, " + where;
            return std::nullopt;
        });
    if (!problem) return std::nullopt;
    return platform::ContentProblem{
        "/fields/evolveGateSO",
        "a display model for every evolve gate mount of " + level.levelTemplate.path + " (" + *problem + ")"};
}

}  // namespace

void addTrackContentChecks() {
    platform::ContentCheck::add<LevelSO>(checkMachines);
    platform::ContentCheck::add<LevelSO>(checkEvolveGates);
}
