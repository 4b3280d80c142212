#pragma once
// EvolveGateSO: the evolve table. Entry i describes evolve level i: entry 0 is the plain cone, then the
// evolved desserts in order. Stack nodes create and evolve their items from it; evolve gates show its
// display models.
//
// The authored list is keyed by each entry's collectable type when the asset is loaded (onEnable); a
// later entry with the same type replaces an earlier one in that map. Empty entries (null) are left out
// of the map and count as missing.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/data/BaseDataAsset.h"
#include "game/shared/CollectableType.h"
#include "game/shared/EvolveLevel.h"
#include "game/shared/StackItemSO.h"

class EvolveGateSO : public Morv::BaseDataAsset {
  public:
    std::vector<std::shared_ptr<StackItemSO>> stackItemSOList;

    ~EvolveGateSO() override;

    // The entry of `type` and its level, the position of that entry in stackItemSOList (its first
    // occurrence). Throws std::out_of_range "[EvolveGateSO::bringStackItemSO] Type:{0} is not found in
    // dictionary!" with the type's name when no entry has that type.
    std::pair<std::shared_ptr<StackItemSO>, EvolveLevel> bringStackItemSO(CollectableType type) const;
    // Entry `index` of stackItemSOList. Throws std::out_of_range "[EvolveGateSO::bringStackItemSOByIndex]
    // Index:{0} is not found in dictionary!" for an index that is negative or not below the entry count.
    std::shared_ptr<StackItemSO> bringStackItemSOByIndex(int index) const;
    // Entry 0, with bringStackItemSOByIndex's error for an empty table.
    std::shared_ptr<StackItemSO> bringInitialStackItemSO() const;

    // Rebuilds the map from stackItemSOList; the asset database calls it on load. Tables built in code
    // call it after filling the list.
    void onEnable() override;

  private:
    std::map<CollectableType, std::shared_ptr<StackItemSO>> _cached;
};
