/*
 * Takes an asset's class name from its reflected type and registers the base without fields.
 */
#include "framework/data/BaseDataAsset.h"

#include "platform/reflection/Reflect.h"

namespace Morv {

BaseDataAsset::~BaseDataAsset() = default;

std::string BaseDataAsset::className() const {
    return type().name();
}

}  // namespace Morv

GELATOWER_REFLECT(Morv::BaseDataAsset, platform::DataAsset) {}
