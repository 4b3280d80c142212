/*
 * Defines the destructor and registers the type with StackItem as its base.
 */
#include "game/stack/Evolve1StackItem.h"

#include "platform/reflection/Reflect.h"

Evolve1StackItem::~Evolve1StackItem() = default;

GELATOWER_REFLECT(Evolve1StackItem, StackItem) {}
