/*
 * Supplies a sound asset's text form and registers its type with no fields.
 */
#include "framework/audio/AudioSO.h"

#include "platform/reflection/Reflect.h"

namespace Morv {

std::string AudioSO::toString() const {
    return assetPath().empty() ? "(AudioSO)" : assetPath();
}

GELATOWER_REFLECT_NAMED(AudioSO, platform::DataAsset, "Morv.AudioSO") {}

}  // namespace Morv
