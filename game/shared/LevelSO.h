#pragma once
// LevelSO: one level of the list: the level's template and the settings its track objects get.

#include <memory>
#include <vector>

#include "framework/data/BaseDataAsset.h"
#include "game/shared/CollectableSO.h"
#include "game/shared/EvolveGateSO.h"
#include "game/shared/LevelDataSO.h"
#include "platform/assets/TemplateRef.h"

class LevelSO : public Morv::BaseDataAsset {
  public:
    // The level's template; its root carries the Level component.
    platform::TemplateRef levelTemplate;
    // Authored; nothing reads it (a level's collectables are placed in its template).
    std::shared_ptr<CollectableSO> collectableSO;
    // The evolve table given to the level's evolve gates and to the runner's stack.
    std::shared_ptr<EvolveGateSO> evolveGateSO;
    // The item table every machine of the level gets.
    std::shared_ptr<LevelDataSO> levelDataSO;
    // The shares of the level's cones (0 to 1) a completed run must bring for its second and its third
    // star, in ascending order: [0.5, 0.8] gives one star below half the cones, two from half, three
    // from 80 %. Missing or out of order: the content check names the file, and at run time the level
    // gives one star per third (ScoreRules).
    std::vector<float> starThresholds;

    ~LevelSO() override;
};
