/*
 * Turns the events of a level into a single LevelScore. Loading a level clears the old state and
 * opens scoring, the first end-of-level event fixes the cone count, and the completed or failed
 * event goes through settle, which works out the result and stores it. _levelRunning is the gate:
 * onLevelLoaded sets it and settle clears it, so later calls just return the stored result. That
 * lets a caller run settle ahead of the keeper's own handler without scoring twice.
 */
#include "game/flow/end/ScoreKeeper.h"

#include <algorithm>

#include "framework/core/MorvExtensions.h"
#include "framework/data/BaseDatabase.h"
#include "game/data/BestScoresSO.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RunnerRow.h"
#include "game/flow/end/ScorePlatform.h"
#include "game/shared/LevelSO.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(ScoreKeeper, platform::Component) {
    type.field("_bestScores", &ScoreKeeper::_bestScores, platform::Access::Private);
}

void ScoreKeeper::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &ScoreKeeper::onLevelLoaded);
    Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &ScoreKeeper::onEndOfLevel);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_COMPLETED, &ScoreKeeper::onLevelCompleted);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_FAILED, &ScoreKeeper::onLevelFailed);
}

void ScoreKeeper::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &ScoreKeeper::onLevelLoaded);
    Morv::MorvExtensions::removeListener(this, Events::END_OF_LEVEL, &ScoreKeeper::onEndOfLevel);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_COMPLETED, &ScoreKeeper::onLevelCompleted);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_FAILED, &ScoreKeeper::onLevelFailed);
}

void ScoreKeeper::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    // All state is reset before the lookups, so a missing manager or level leaves neutral values
    // (0 cones, no thresholds, an empty key) and not those of the previous level.
    _result.reset();
    _conesBrought.reset();
    _levelRunning = true;
    _levelCones = 0;
    _thresholds.clear();
    _level.clear();
    GameManager* game = GameManager::instance();
    if (const Level* level = game ? game->level() : nullptr)
        _levelCones = static_cast<int>(level->collectables().size());
    LevelManager* levels = LevelManager::instance();
    if (const std::shared_ptr<LevelSO> levelSO = levels ? levels->currentLevel() : nullptr) {
        _level = levelSO->assetPath();
        _thresholds = levelSO->starThresholds;
    }
    // _warned is not cleared between levels, so replaying one stays quiet. Levels without an asset
    // share the empty key and so one warning. Invalid thresholds are only reported here; settle
    // still hands them to ScoreRules::stars.
    if (!ScoreRules::validThresholds(_thresholds) &&
        std::find(_warned.begin(), _warned.end(), _level) == _warned.end()) {
        _warned.push_back(_level);
        platform::Log::warning(
            "[ScoreKeeper::onLevelLoaded] {0} has no valid starThresholds: one star per third",
            _level.empty() ? std::string("the level") : _level);
    }
    // The new level's objects stand now and its row is empty, so the search is short.
    _platform = platform::SceneObject::findObjectOfType<ScorePlatform>();
}

void ScoreKeeper::onEndOfLevel(platform::SceneObject*, LevelEndEvent&) {
    if (_levelRunning && !_conesBrought) _conesBrought = RunnerRow::count();
}

void ScoreKeeper::onLevelCompleted(platform::SceneObject*, LevelEndEvent&) {
    settle(true);
}

void ScoreKeeper::onLevelFailed(platform::SceneObject*, LevelEndEvent&) {
    settle(false);
}

// The reference is to the member, which the next level load empties, so a caller that needs the
// result longer must copy it. Before the first level it is empty.
const std::optional<LevelScore>& ScoreKeeper::settle(bool completed) {
    if (!_levelRunning) return _result;
    _levelRunning = false;
    LevelScore score;
    score.completed = completed;
    // Counting the row now is only the fallback for a level that ended without END_OF_LEVEL; after
    // a rise the row has already been eaten.
    score.cones = _conesBrought ? *_conesBrought : RunnerRow::count();
    score.levelCones = _levelCones;
    const ScorePlatform* platform = _platform.get();
    score.multiplier = platform ? platform->reachedMultiplier() : 1;
    // Read before the offer below, so a failure or a lower score still carries the standing best.
    score.best = bestScore();
    if (completed) {
        score.score = ScoreRules::score(score.cones, score.multiplier);
        score.stars = ScoreRules::stars(score.cones, score.levelCones, _thresholds);
        // With a best of 40, a score of 50 that is accepted sets newBest and makes best 50 as
        // well. Without a database only the saving is skipped.
        if (_bestScores && _bestScores->offer(_level, score.score, score.stars)) {
            score.newBest = true;
            score.best = score.score;
            if (Morv::BaseDatabase* database = Morv::BaseDatabase::instance()) database->saveGame();
        }
    }
    _result = score;
    return _result;
}

int ScoreKeeper::bestScore() const {
    return _bestScores ? _bestScores->bestScore(_level) : 0;
}
