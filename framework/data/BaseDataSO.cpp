/*
 * Restores the progress record to its start values and registers its fields by name.
 */
#include "framework/data/BaseDataSO.h"

#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

void BaseDataSO::reset() {
    // Each field registered below is assigned here; a field added to the registration alone would
    // keep its old value through a reset.
    level = 1;
    version = 0;
    firstLaunchTime = 0;
    initialPlayTime = 0;
    disableAds = false;
    disableHaptic = false;
    sound = true;
    platform::Log::info("[BaseDataSO::reset]");
}

}  // namespace Morv

GELATOWER_REFLECT(Morv::BaseDataSO, Morv::BaseDataAsset) {
    type.field("level", &Morv::BaseDataSO::level)
        .field("version", &Morv::BaseDataSO::version)
        .field("firstLaunchTime", &Morv::BaseDataSO::firstLaunchTime)
        .field("initialPlayTime", &Morv::BaseDataSO::initialPlayTime)
        .field("disableAds", &Morv::BaseDataSO::disableAds)
        .field("disableHaptic", &Morv::BaseDataSO::disableHaptic)
        .field("sound", &Morv::BaseDataSO::sound);
}
