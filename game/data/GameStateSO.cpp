/*
 * Registers a data asset that has no fields, so its reset is empty.
 */
#include "game/data/GameStateSO.h"

#include "platform/reflection/Reflect.h"

void GameStateSO::reset() {}

void GameStateSO::onDisable() {
    reset();
}

GELATOWER_REFLECT(GameStateSO, Morv::BaseDataAsset) {}
