/*
 * Plain arithmetic on the values passed in, with no state kept; out-of-range input is clamped or
 * replaced instead of reported.
 */
#include "game/flow/end/ScoreRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Shares reached within this much count as reached: 37 of 74 cones reach 0.5 whatever the rounding.
constexpr double kShareSlack = 1e-6;

}  // namespace

bool ScoreRules::validThresholds(std::span<const float> thresholds) {
    // The size is tested first because the indexing relies on it. A NaN fails its comparison and
    // so counts as invalid.
    return thresholds.size() == 2 && thresholds[0] >= 0.0f && thresholds[0] < thresholds[1] &&
           thresholds[1] <= 1.0f;
}

int ScoreRules::score(int cones, int multiplier) {
    // Multiplied in 64 bits since the product can exceed int: 100000 x 30000 gives 3000000000,
    // returned as 2147483647.
    const int64_t product = static_cast<int64_t>(std::max(cones, 0)) * std::max(multiplier, 1);
    return static_cast<int>(std::min<int64_t>(product, std::numeric_limits<int>::max()));
}

int ScoreRules::stars(int cones, int levelCones, std::span<const float> thresholds) {
    const std::span<const float> used = validThresholds(thresholds) ? thresholds : kDefaultThresholds;
    const double share = levelCones > 0 ? static_cast<double>(cones) / levelCones : 1.0;
    int stars = 1;
    for (float threshold : used)
        if (share + kShareSlack >= threshold) ++stars;
    return stars;
}
