#pragma once
// ScoreRules: what a level's result is worth.
//
//   score = cones brought x multiplier (the multiplier of the highest score block the head popped, at
//           least 1); a failed level scores 0.
//   stars = 0 for a failed level; for a completed one 1, plus one for each of the level's two star
//           thresholds that the share of its cones brought (cones brought / cones in the level) reaches.
//           A level without cones counts as all of them brought.
// Thresholds are shares from 0 to 1 for the second and the third star, in strictly ascending order;
// anything else is invalid and gives way to kDefaultThresholds, one star per third of the cones.

#include <array>
#include <span>

// One level's result as the player sees it.
struct LevelScore {
    bool completed = false;
    int cones = 0;       // nodes in the row when the level ended
    int levelCones = 0;  // collectables the level held when it loaded
    int multiplier = 1;
    int score = 0;
    int stars = 0;  // 0 to 3
    int best = 0;   // the level's best score after this result
    bool newBest = false;
};

class ScoreRules {
  public:
    static constexpr std::array<float, 2> kDefaultThresholds{1.0f / 3.0f, 2.0f / 3.0f};
    // What the content check asks for.
    static constexpr const char* kThresholdsExpected =
        "two star thresholds, shares of the level's cones for the second and the third star, ascending "
        "within 0 to 1, such as [0.5, 0.8]";

    // Two values, 0 <= first < second <= 1.
    static bool validThresholds(std::span<const float> thresholds);
    // cones x multiplier, for a multiplier raised to at least 1 and a count of at least 0; capped at the
    // largest int rather than wrapping.
    static int score(int cones, int multiplier);
    // Stars of a completed level (1 to 3). Invalid thresholds count as kDefaultThresholds.
    static int stars(int cones, int levelCones, std::span<const float> thresholds);
};
