/*
 * Registers the level template and the item table as reflected fields.
 */
#include "game/flow/LevelSO.h"

#include "platform/reflection/Reflect.h"

LevelSO::~LevelSO() = default;

GELATOWER_REFLECT(LevelSO, Morv::BaseDataAsset) {
    type.field("levelTemplate", &LevelSO::levelTemplate).field("levelDataSO", &LevelSO::levelDataSO);
}
