/*
 * Finds a character entry by a linear search through the authored infos, and registers both the
 * asset and its row type with reflection.
 */
#include "game/flow/ConfigSO.h"

#include "platform/reflection/Reflect.h"

void CharacterInfo::reflect(platform::StructBuilder<CharacterInfo>& s) {
    s.field("type", &CharacterInfo::type).field("characterTemplate", &CharacterInfo::characterTemplate);
}

const CharacterInfo* ConfigSO::bringCharacter() const {
    return bringCharacter(type);
}

const CharacterInfo* ConfigSO::bringCharacter(CharacterType characterType) const {
    // The first match wins, so a second Stickman row would never be returned. The loop takes
    // references because the result must point into infos, not at a copy.
    for (const auto& info : infos)
        if (info.type == characterType) return &info;
    return nullptr;
}

GELATOWER_REFLECT(ConfigSO, Morv::BaseDataAsset) {
    type.field("type", &ConfigSO::type)
        .field("followCameraType", &ConfigSO::followCameraType)
        .field("infos", &ConfigSO::infos)
        .field("packSize", &ConfigSO::packSize);
}
