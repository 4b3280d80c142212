#include "game/flow/LevelManager.h"

#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/flow/LevelSO.h"
#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace {

// a mod n in [0, n): a saved number of 0 or below (a record that was never reset, a damaged file) still
// names a level of the list.
int wrap(int a, int n) {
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
    if (_dataSO) _dataSO->level += 1;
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

[[maybe_unused]] const bool levelManagerChecked =
    platform::ContentCheck::add<LevelManager>(checkLevelManager);

}  // namespace
