/*
 * Turns the saved level number into an index into the level list and moves both forward together.
 * initialize must run before nextLevel, since it derives the index and fetches the database that
 * nextLevel saves through.
 */
#include "game/flow/LevelManager.h"

#include <algorithm>

#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/shared/LevelSO.h"
#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace {

// a mod n in [0, n).
int wrap(int a, int n) {
    // The remainder takes the sign of a, so a negative one is shifted up: wrap(-1, 5) gives -1,
    // then 4. n must be positive, which the empty-list check in initialize ensures.
    int r = a % n;
    return r < 0 ? r + n : r;
}

}  // namespace

void LevelManager::initialize() {
    if (_levels.empty()) {
        platform::Log::warning("[LevelManager::initialize] Level count is zero!");
        return;
    }
    _database = dynamic_cast<Database*>(Morv::BaseDatabase::instance());
    if (_dataSO && (_dataSO->level < 1 || _dataSO->level > MAX_LEVEL_NUMBER)) {
        const int clamped = std::clamp(_dataSO->level, 1, MAX_LEVEL_NUMBER);
        platform::Log::warning("[LevelManager::initialize] Saved level number {0} is outside 1 to {1}; playing "
                               "level {2}",
                               _dataSO->level, MAX_LEVEL_NUMBER, clamped);
        // Written after the warning, so that the message still shows the number as it was saved.
        // Nothing is saved to the database here; that happens in nextLevel.
        _dataSO->level = clamped;
    }
    // Numbers count from 1 and indexes from 0: with 3 levels, number 6 gives wrap(5, 3) = 2, the
    // last level.
    _levelIndex = wrap(level() - 1, static_cast<int>(_levels.size()));
}

std::shared_ptr<LevelSO> LevelManager::currentLevel() const {
    if (_levels.empty()) return nullptr;
    return _levels[_levelIndex];
}

int LevelManager::level() const {
    return _dataSO ? _dataSO->level : 1;
}

std::shared_ptr<LevelSO> LevelManager::nextLevel() {
    if (_levels.empty()) return nullptr;
    // At the maximum the number stays put while the index below still moves on, so play continues
    // through the list.
    if (_dataSO && _dataSO->level < MAX_LEVEL_NUMBER) _dataSO->level += 1;
    _levelIndex = (_levelIndex + 1) % static_cast<int>(_levels.size());
    if (Database* database = _database.get())
        database->saveGame();
    else
        platform::Log::warning("[LevelManager::nextLevel] No database: the level number is not saved!");
    return _levels[_levelIndex];
}

GELATOWER_REFLECT(LevelManager, platform::Component) {
    type.field("_levels", &LevelManager::_levels, platform::Access::Private)
        .field("_dataSO", &LevelManager::_dataSO, platform::Access::Private);
}

namespace {

// The level number lives in the save record; a manager without one would always play the first level.
std::optional<platform::ContentProblem> checkLevelManager(const LevelManager& manager) {
    if (!manager.dataSO()) return platform::ContentProblem{{}, "a DataSO data asset in _dataSO"};
    return std::nullopt;
}

}  // namespace

void addLevelManagerChecks() {
    platform::ContentCheck::add<LevelManager>(checkLevelManager);
}
