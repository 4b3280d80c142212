/*
 * Registers the level asset's authored fields with reflection, each under its member's name, and
 * defines the destructor out of line.
 */
#include "game/shared/LevelSO.h"

#include "platform/reflection/Reflect.h"

LevelSO::~LevelSO() = default;

GELATOWER_REFLECT(LevelSO, Morv::BaseDataAsset) {
    type.field("levelTemplate", &LevelSO::levelTemplate)
        .field("collectableSO", &LevelSO::collectableSO)
        .field("evolveGateSO", &LevelSO::evolveGateSO)
        .field("levelDataSO", &LevelSO::levelDataSO)
        .field("starThresholds", &LevelSO::starThresholds);
}
