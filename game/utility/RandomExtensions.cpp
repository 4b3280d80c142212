/*
 * Turns a vector's two components into the bounds of a random pick.
 */
#include "game/utility/RandomExtensions.h"

#include <cmath>
#include <limits>

namespace {

// Casting a float outside the int range is undefined, so the limits are tested first. The largest
// int becomes 2147483648 as a float, hence >= and not >.
int truncated(float value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

float RandomExtensions::randomBetweenXY(const glm::vec2& v) {
    return platform::Random::range(v.x, v.y);
}

int RandomExtensions::randomBetweenXYInt(const glm::vec2& v) {
    return platform::Random::rangeInclusive(truncated(v.x), truncated(v.y));
}
