#pragma once
// ItemComponentType: the kinds of topping and of machine. Content writes them by name.

#include "platform/reflection/EnumNames.h"

enum class ItemComponentType {
    None = -1,      // no topping
    Particle = 0,   // a topping of the particle machine kind
    Cream = 1,      // the base topping; every other topping needs it
    Chocolate = 2,  // adding it does not pulse the item
    OnePiece = 3,   // a single-piece topping
};

GELATOWER_ENUM_NAMES(ItemComponentType, {ItemComponentType::None, "None"},
                     {ItemComponentType::Particle, "Particle"}, {ItemComponentType::Cream, "Cream"},
                     {ItemComponentType::Chocolate, "Chocolate"}, {ItemComponentType::OnePiece, "OnePiece"})
