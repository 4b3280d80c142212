#pragma once
// StackItemSO: one entry of the evolve table (EvolveGateSO), describing one evolve level.

#include "framework/data/BaseDataAsset.h"
#include "game/shared/CollectableType.h"
#include "platform/assets/TemplateRef.h"

class StackItemSO : public Morv::BaseDataAsset {
  public:
    // The collectable kind whose node starts at this entry's level.
    CollectableType type = CollectableType::None;
    // The item a node carries at this level: a template whose root carries a StackItem. Authored as
    // "template".
    platform::TemplateRef itemTemplate;
    // The display model of this level that evolve gates show.
    platform::TemplateRef gateMockTemplate;

    ~StackItemSO() override;
};
