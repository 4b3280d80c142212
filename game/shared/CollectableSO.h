#pragma once
// CollectableSO: names a collectable kind and its template, for the level settings. Nothing in the game
// reads the fields at run time: a level's collectables are placed in the level template itself.

#include "framework/data/BaseDataAsset.h"
#include "game/shared/CollectableType.h"
#include "platform/assets/TemplateRef.h"

class CollectableSO : public Morv::BaseDataAsset {
  public:
    CollectableType type = CollectableType::None;
    // A template whose root carries a Collectable. Authored as "template".
    platform::TemplateRef collectableTemplate;

    ~CollectableSO() override;
};
