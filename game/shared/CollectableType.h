#pragma once
// CollectableType: the kind of a cone on the road. It selects the evolve table entry that gives the new
// stack node its item and starting evolve level.

#include "platform/reflection/EnumNames.h"

enum class CollectableType {
    None = -1,
    Cornet = 0,   // a plain cone
    Evolve1 = 1,  // a cone that starts one evolve level up
    Evolve2 = 2,  // a cone that starts two evolve levels up
};

GELATOWER_ENUM_NAMES(CollectableType, {CollectableType::None, "None"}, {CollectableType::Cornet, "Cornet"},
                     {CollectableType::Evolve1, "Evolve1"}, {CollectableType::Evolve2, "Evolve2"})
