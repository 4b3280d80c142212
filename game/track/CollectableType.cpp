/*
 * Turns a type into its listed name, or its number for unlisted values.
 */
#include "game/track/CollectableType.h"

#include <string>

std::string toString(CollectableType type) {
    for (const auto& entry : gelatowerEnumNames(type))
        if (entry.value == type) return std::string(entry.name);
    return std::to_string(static_cast<int>(type));
}
