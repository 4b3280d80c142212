#pragma once
// LevelSO: one level of the list: the level's template and the settings its track objects get.

#include <memory>

#include "framework/data/BaseDataAsset.h"
#include "game/track/CollectableSO.h"
#include "game/track/EvolveGateSO.h"
#include "game/track/LevelDataSO.h"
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

    ~LevelSO() override;
};
