/*
 * Puts the single tutorial flag back to unseen and registers it with reflection.
 */
#include "game/data/TutorialSO.h"

#include "platform/reflection/Reflect.h"

TutorialSO::~TutorialSO() = default;

void TutorialSO::reset() {
    swipeTutorialSeen = false;
}

GELATOWER_REFLECT(TutorialSO, Morv::BaseDataAsset) {
    type.field("swipeTutorialSeen", &TutorialSO::swipeTutorialSeen);
}
