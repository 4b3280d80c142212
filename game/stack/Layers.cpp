#include "game/stack/Layers.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/physics/PhysicsSystem.h"

namespace {

int layerNamed(std::string_view name) {
    platform::PhysicsSystem* physics = platform::PhysicsSystem::current();
    int layer = physics ? physics->settings().layerIndex(name) : -1;
    if (layer < 0) throw std::logic_error("[Layers] The physics settings name no layer " + std::string(name));
    return layer;
}

}  // namespace

int Layers::STACK_ITEM() {
    return layerNamed("STACK_ITEM");
}

int Layers::THROWN_STACK_ITEM() {
    return layerNamed("THROWN_STACK_ITEM");
}
