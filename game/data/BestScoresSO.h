#pragma once
// BestScoresSO: the best score of every level the player has completed, a save asset of its own beside
// the progress record (the database lists it third, so it lives in BestScoresSO_2.sdata). A level is
// known by the path of its level asset ("data/levels/Level1.json"), which stays the same however often
// the level number wraps round the list. Reset: no level completed yet.
//
// A file of this asset that cannot be read is moved aside when the database starts (Database), so the
// game plays on with no best scores rather than stopping the load.

#include <string>
#include <vector>

#include "framework/data/BaseDataAsset.h"
#include "platform/reflection/Reflected.h"

// One level's best: the highest score of a completed run and the stars of that run.
struct LevelBest {
    std::string level;
    int score = 0;
    int stars = 0;

    static void reflect(platform::StructBuilder<LevelBest>& s);
};

class BestScoresSO : public Morv::BaseDataAsset {
  public:
    // In the order the levels were first completed.
    std::vector<LevelBest> levels;

    ~BestScoresSO() override;
    void reset() override;

    // The level's best score; 0 for a level never completed.
    int bestScore(const std::string& level) const;
    // Keeps `score` (and its stars) when it beats the level's best; true when it did.
    bool offer(const std::string& level, int score, int stars);
};
