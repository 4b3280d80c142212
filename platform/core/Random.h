#pragma once
// The one shared random generator (mt19937). Seeded from the command line (--seed) so that, with fixed
// frame steps, runs are reproducible. Default seed: 5489, the generator's standard default.

#include <cstdint>
#include <random>

namespace platform {

class Random {
  public:
    static void seed(uint32_t value);
    // Uniform float in [min, max], both bounds included. min > max swaps them.
    static float range(float min, float max);
    // Uniform integer in [min, maxExclusive). An empty range returns min.
    static int range(int min, int maxExclusive);
    // Uniform integer in [min, max], both bounds included. min > max swaps them.
    static int rangeInclusive(int min, int max);
    // Uniform float in [0, 1], both bounds included.
    static float value();
    static std::mt19937& generator();
};

}  // namespace platform
