/*
 * Registers the runner's movement settings for reflection; the strings are the names authored
 * assets use, so renaming one means changing those assets as well.
 */
#include "game/shared/CharacterSO.h"

#include "platform/reflection/Reflect.h"

CharacterSO::~CharacterSO() = default;

GELATOWER_REFLECT(CharacterSO, Morv::BaseDataAsset) {
    type.field("speed", &CharacterSO::speed)
        .field("hSpeed", &CharacterSO::hSpeed)
        .field("hMovementDistance", &CharacterSO::hMovementDistance)
        .field("smoothTime", &CharacterSO::smoothTime)
        .field("distanceOffset", &CharacterSO::distanceOffset)
        .field("attachLightToCharacter", &CharacterSO::attachLightToCharacter);
}
