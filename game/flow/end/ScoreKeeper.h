#pragma once
// ScoreKeeper: the scene singleton that works out each level's score (ScoreRules) and keeps the best
// score of every level in the save (BestScoresSO).
//
//   LEVEL_LOADED     a new level: its cones (the collectables the level holds), its star thresholds and
//                    its score platform are taken; the last result is dropped. Thresholds that are
//                    missing or out of order give one warning per level asset and run,
//                    "[ScoreKeeper::onLevelLoaded] <asset> has no valid starThresholds: one star per third".
//   END_OF_LEVEL     the first one of the level: the row's node count is the cones brought (before the
//                    head eats the row).
//   LEVEL_COMPLETED  the score: cones brought x the multiplier of the highest block the head popped (1
//   LEVEL_FAILED     without a platform or before any block popped); a failure scores 0 and 0 stars. A
//                    completed score above the level's best becomes the best and the save database saves.
// Only the first result of a level counts. Whoever shows the result asks result() once the result event
// has arrived; the first ask or the keeper's own handler, whichever comes first, works it out.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/BaseSingleton.h"
#include "game/flow/end/ScoreRules.h"
#include "game/shared/Events.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class BestScoresSO;
class ScorePlatform;

class ScoreKeeper : public Morv::BaseSingleton<ScoreKeeper> {
  public:
    // The level's result once it is known (after its LEVEL_COMPLETED or LEVEL_FAILED), else empty.
    const std::optional<LevelScore>& result() const { return _result; }
    // Works the result out now if the level has ended with `completed` and has none yet; then result().
    const std::optional<LevelScore>& settle(bool completed);
    // The current level's best score so far.
    int bestScore() const;
    // Collectables of the current level when it loaded.
    int levelCones() const { return _levelCones; }
    const std::shared_ptr<BestScoresSO>& bestScores() const { return _bestScores; }

    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(ScoreKeeper)

    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& eventData);
    void onEndOfLevel(platform::SceneObject* sender, LevelEndEvent& eventData);
    void onLevelCompleted(platform::SceneObject* sender, LevelEndEvent& eventData);
    void onLevelFailed(platform::SceneObject* sender, LevelEndEvent& eventData);

    std::shared_ptr<BestScoresSO> _bestScores;

    std::string _level;  // the level asset's path, the best scores' key
    int _levelCones = 0;
    std::vector<float> _thresholds;
    platform::Ref<ScorePlatform> _platform;
    std::optional<int> _conesBrought;
    bool _levelRunning = false;
    std::optional<LevelScore> _result;
    std::vector<std::string> _warned;  // level assets whose thresholds were warned of
};
