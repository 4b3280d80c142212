#pragma once
// EvolveLevel: how far a stack node's item has evolved. The value is the index of the item's entry in the
// evolve table (EvolveGateSO).

#include "platform/reflection/EnumNames.h"

enum class EvolveLevel {
    Initial = 0,
    Evolve1 = 1,
    Evolve2 = 2,
};

GELATOWER_ENUM_NAMES(EvolveLevel, {EvolveLevel::Initial, "Initial"}, {EvolveLevel::Evolve1, "Evolve1"},
                     {EvolveLevel::Evolve2, "Evolve2"})
