/*
 * Resolves each layer name once into a function-local static; if the lookup throws, the next call
 * tries again.
 */
#include "game/stack/Layers.h"

#include "platform/physics/Physics.h"

int Layers::STACK_ITEM() {
    static const int layer = platform::Physics::layer("STACK_ITEM");
    return layer;
}

int Layers::THROWN_STACK_ITEM() {
    static const int layer = platform::Physics::layer("THROWN_STACK_ITEM");
    return layer;
}
