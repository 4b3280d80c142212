#pragma once
// LevelManager: the ordered list of levels and the current one. The saved level number (DataSO "level",
// counted from 1, never wrapping) maps onto the list with wrap-around: with 5 levels, number 7 plays the
// level at index 1. The index is derived from the number once, by initialize; afterwards only
// nextLevel changes it, which also saves the new number at once. A scene singleton of the game scene.

#include <memory>
#include <vector>

#include "framework/core/BaseSingleton.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class Database;
class DataSO;
class LevelSO;

class LevelManager : public Morv::BaseSingleton<LevelManager> {
  public:
    // Saved level numbers run from 1 to this: a million levels, some years of daily play. A number
    // outside (a damaged or edited save) is clamped into the range by initialize, and the number stops
    // growing there, so that Next never overflows it.
    static constexpr int MAX_LEVEL_NUMBER = 1000000;

    // Fetches the save database and sets the index from the saved level number, first clamping a number
    // outside 1 to MAX_LEVEL_NUMBER into that range with the warning "[LevelManager::initialize] Saved
    // level number {0} is outside 1 to 1000000; playing level {1}". An empty list logs the warning
    // "[LevelManager::initialize] Level count is zero!" and leaves the manager uninitialized.
    void initialize();
    // The current level; nullptr while the list is empty.
    std::shared_ptr<LevelSO> currentLevel() const;
    // The saved level number, shown to the player.
    int level() const;
    // Advances the number (up to MAX_LEVEL_NUMBER) and the index (wrapping after the last level), saves,
    // and returns the new current level; nullptr while the list is empty (then nothing changes).
    std::shared_ptr<LevelSO> nextLevel();

    int levelIndex() const { return _levelIndex; }
    const std::shared_ptr<DataSO>& dataSO() const { return _dataSO; }
    const std::vector<std::shared_ptr<LevelSO>>& levels() const { return _levels; }
    // Replaces the authored list (one level played on its own); call before initialize.
    void setLevels(std::vector<std::shared_ptr<LevelSO>> levels) { _levels = std::move(levels); }

  private:
    GELATOWER_REFLECTED(LevelManager)
    std::vector<std::shared_ptr<LevelSO>> _levels;
    std::shared_ptr<DataSO> _dataSO;
    platform::Ref<Database> _database;
    int _levelIndex = 0;
};
