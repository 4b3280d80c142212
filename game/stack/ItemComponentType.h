#pragma once
// ItemComponentType: the kinds of topping a cone can take, and of the machines that hand them out.

#include "platform/reflection/EnumNames.h"

enum class ItemComponentType {
    None = -1,
    Particle = 0,   // the particle machine's topping
    Cream = 1,      // the base topping: every other topping needs it
    Chocolate = 2,  // adding it does not pulse the item
    OnePiece = 3,   // a single piece, a cherry on the game's cone
};

GELATOWER_ENUM_NAMES(ItemComponentType, {ItemComponentType::None, "None"},
                     {ItemComponentType::Particle, "Particle"}, {ItemComponentType::Cream, "Cream"},
                     {ItemComponentType::Chocolate, "Chocolate"}, {ItemComponentType::OnePiece, "OnePiece"})
