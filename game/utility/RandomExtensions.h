#pragma once
// Random picks from the shared platform generator.

#include <glm/vec2.hpp>
#include <ranges>
#include <stdexcept>

#include "platform/core/Random.h"

class RandomExtensions {
  public:
    // An element at a uniformly random index. An empty list throws std::logic_error
    // "[RandomExtensions::getRandomElement] The list is empty".
    template <std::ranges::random_access_range List>
    static decltype(auto) getRandomElement(List& list) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0) throw std::logic_error("[RandomExtensions::getRandomElement] The list is empty");
        return std::ranges::begin(list)[platform::Random::range(0, count)];
    }

    // Uniform float from v.x to v.y, both included.
    static float randomBetweenXY(const glm::vec2& v);

    // Uniform integer from v.x to v.y, each truncated toward zero (saturating at the int range, NaN as 0),
    // both included.
    static int randomBetweenXYInt(const glm::vec2& v);
};
