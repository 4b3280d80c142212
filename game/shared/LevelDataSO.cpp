/*
 * Turns a level's authored item list into a map by kind when the asset is enabled and answers
 * lookups from that map alone. A list changed afterwards has no effect on lookups until buildCache
 * runs again.
 */
#include "game/shared/LevelDataSO.h"

#include <stdexcept>
#include <string>

#include "platform/reflection/Reflect.h"

void ItemData::reflect(platform::StructBuilder<ItemData>& s) {
    s.field("componentType", &ItemData::componentType)
        .field("item", &ItemData::item)
        .field("stackItem", &ItemData::stackItem)
        .field("color", &ItemData::color);
}

LevelDataSO::~LevelDataSO() = default;

const ItemData& LevelDataSO::bringItemData(ItemComponentType type) const {
    auto it = _cached.find(type);
    if (it == _cached.end())
        throw std::out_of_range("[LevelDataSO::bringItemData] Type:" + platform::enumName(type) +
                                " is not found in dictionary" +
                                (assetPath().empty() ? std::string() : " of " + assetPath()) + "!");
    // The reference points into _cached, so it must not be kept across a buildCache, which clears
    // the map.
    return it->second;
}

void LevelDataSO::buildCache() {
    _cached.clear();
    for (const auto& entry : itemDataList) _cached.insert_or_assign(entry.componentType, entry);
}

void LevelDataSO::onEnable() {
    buildCache();
}

GELATOWER_REFLECT(LevelDataSO, Morv::BaseDataAsset) {
    type.field("itemDataList", &LevelDataSO::itemDataList);
}
