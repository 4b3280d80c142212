/*
 * Draws every number from one generator built on first use, so each draw changes what later
 * callers get.
 */
#include "platform/core/Random.h"

#include <cmath>
#include <utility>

namespace platform {

std::mt19937& Random::generator() {
    static std::mt19937 gen(5489u);
    return gen;
}

void Random::seed(uint32_t value) {
    generator().seed(value);
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    uint32_t bits = generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::range(float min, float max) {
    if (min > max) std::swap(min, max);
    float v = min + (max - min) * value();
    // Float rounding can carry the result just past a bound, hence the clamp.
    return std::fmin(std::fmax(v, min), max);
}

int Random::range(int min, int maxExclusive) {
    // An empty range returns without drawing, leaving the sequence untouched. Past this check
    // maxExclusive exceeds min, so subtracting 1 cannot overflow.
    if (maxExclusive <= min) return min;
    return rangeInclusive(min, maxExclusive - 1);
}

int Random::rangeInclusive(int min, int max) {
    if (min > max) std::swap(min, max);
    std::uniform_int_distribution<int> dist(min, max);
    return dist(generator());
}

}  // namespace platform
