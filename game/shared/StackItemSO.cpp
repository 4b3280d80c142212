/*
 * Registers the evolve entry's fields with reflection; itemTemplate is authored as "template", a
 * C++ keyword that no member can be named.
 */
#include "game/shared/StackItemSO.h"

#include "platform/reflection/Reflect.h"

StackItemSO::~StackItemSO() = default;

GELATOWER_REFLECT(StackItemSO, Morv::BaseDataAsset) {
    type.field("type", &StackItemSO::type)
        .field("template", &StackItemSO::itemTemplate)
        .field("gateMockTemplate", &StackItemSO::gateMockTemplate);
}
