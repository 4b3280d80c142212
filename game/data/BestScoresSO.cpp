/*
 * Holds one best result per level path in a vector searched from the front; offer() appends a row
 * only when that search finds none, so rows keep first-completion order.
 */
#include "game/data/BestScoresSO.h"

#include "platform/reflection/Reflect.h"

void LevelBest::reflect(platform::StructBuilder<LevelBest>& s) {
    s.field("level", &LevelBest::level).field("score", &LevelBest::score).field("stars", &LevelBest::stars);
}

BestScoresSO::~BestScoresSO() = default;

void BestScoresSO::reset() {
    levels.clear();
}

int BestScoresSO::bestScore(const std::string& level) const {
    for (const LevelBest& best : levels)
        if (best.level == level) return best.score;
    return 0;
}

bool BestScoresSO::offer(const std::string& level, int score, int stars) {
    for (LevelBest& best : levels) {
        if (best.level != level) continue;
        // A tie is refused too: with 500 points and 2 stars stored, offering 500 with 3 stars
        // returns false and leaves the 2 stars.
        if (score <= best.score) return false;
        best.score = score;
        best.stars = stars;
        return true;
    }
    // No row is added for a first score of 0 or less; bestScore() answers 0 without one.
    if (score <= 0) return false;
    levels.push_back({level, score, stars});
    return true;
}

GELATOWER_REFLECT(BestScoresSO, Morv::BaseDataAsset) {
    type.field("levels", &BestScoresSO::levels);
}
