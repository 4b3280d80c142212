/*
 * Registers CornetCollectable for reflection; its fields come from Collectable.
 */
#include "game/track/CornetCollectable.h"

#include "platform/reflection/Reflect.h"

CornetCollectable::~CornetCollectable() = default;

GELATOWER_REFLECT(CornetCollectable, Collectable) {}
