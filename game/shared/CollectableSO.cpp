/*
 * Registers both fields for reflection; template is a C++ keyword, hence the differing member
 * name.
 */
#include "game/shared/CollectableSO.h"

#include "platform/reflection/Reflect.h"

CollectableSO::~CollectableSO() = default;

GELATOWER_REFLECT(CollectableSO, Morv::BaseDataAsset) {
    type.field("type", &CollectableSO::type).field("template", &CollectableSO::collectableTemplate);
}
