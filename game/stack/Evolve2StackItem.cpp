/*
 * Defines the destructor and registers the type with StackItem as its base.
 */
#include "game/stack/Evolve2StackItem.h"

#include "platform/reflection/Reflect.h"

Evolve2StackItem::~Evolve2StackItem() = default;

GELATOWER_REFLECT(Evolve2StackItem, StackItem) {}
