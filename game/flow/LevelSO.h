#pragma once
// LevelSO: one level of the list: the level's template and the settings its track objects get.

#include <memory>

#include "framework/data/BaseDataAsset.h"
#include "game/track/LevelDataSO.h"
#include "platform/assets/TemplateRef.h"

class LevelSO : public Morv::BaseDataAsset {
  public:
    // The level's template; its root carries the Level component.
    platform::TemplateRef levelTemplate;
    // The item table every machine of the level gets.
    std::shared_ptr<LevelDataSO> levelDataSO;

    ~LevelSO() override;
};
