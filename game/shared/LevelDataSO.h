#pragma once
// LevelDataSO: a level's item table, the ItemData of each machine kind. The authored list is turned into
// a map keyed by kind when the asset is loaded; a later entry of the same kind replaces an earlier one.

#include <unordered_map>
#include <vector>

#include "framework/data/BaseDataAsset.h"
#include "game/shared/ItemData.h"
#include "platform/reflection/Reflected.h"

class LevelDataSO : public Morv::BaseDataAsset {
  public:
    std::vector<ItemData> itemDataList;

    ~LevelDataSO() override;

    // The entry for `type`. A kind without an entry throws std::out_of_range
    // "[LevelDataSO::bringItemData] Type:{type} is not found in dictionary of {file}!", naming the asset's
    // file ("... in dictionary!" for a table made in code).
    const ItemData& bringItemData(ItemComponentType type) const;

    // Rebuilds the map from itemDataList; loading does it, code that fills the list itself calls it.
    void buildCache();

  protected:
    void onEnable() override;

  private:
    std::unordered_map<ItemComponentType, ItemData> _cached;
};
