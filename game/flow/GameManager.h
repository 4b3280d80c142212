#pragma once
// GameManager: the scene singleton of the game scene that runs the cycle of levels. When it first
// updates it initializes, in this order, the menu manager, the camera manager, the level generator, the
// level manager, the road manager and the character builder, then loads the level the save record
// names. Every load replaces the level's scene objects, hands its roads to the road manager, prepares
// the character, logs "[GameManager::loadLevel] LEVEL_LOADED <level asset path>" and dispatches
// LEVEL_LOADED (globally, payload the game manager).
//
// The collaborators are references set in the scene; one left empty is skipped (a scene without menus
// or cameras still plays).

#include <memory>

#include "framework/core/BaseSingleton.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class CameraManager;
class CharacterBuilder;
class ConfigSO;
class Level;
class LevelGenerator;
class LevelManager;
class LevelSO;
class RoadManager;
class UIManager;

class GameManager : public Morv::BaseSingleton<GameManager> {
  public:
    // The start-up sequence above.
    void initialize();
    // Loads `levelSO` (see above). Without a level (an empty level list) it logs the error
    // "[GameManager::loadLevel] There is no level to load!" and changes nothing. A level whose content
    // is refused (LevelGenerator::loadLevel's ContentError) logs "[GameManager::loadLevel] <level asset
    // path> cannot be played: <error>", leaves no level behind and sets levelRefused until a level loads.
    void loadLevel(std::shared_ptr<LevelSO> levelSO);
    // Advances the saved level number (saved at once) and loads the level it names.
    void nextLevel();
    // Loads the current level again: a fresh copy; the character stays and is prepared again.
    void retryLevel();

    const std::shared_ptr<ConfigSO>& configSO() const { return _configSO; }
    LevelManager* levelManager() const;
    RoadManager* roadManager() const;
    CharacterBuilder* characterBuilder() const;
    // The level instantiated last, or nullptr.
    Level* level() const;
    // The last load was refused: no level plays, and nothing will until another load.
    bool levelRefused() const { return levelRefused_; }

    void start() override;

  private:
    GELATOWER_REFLECTED(GameManager)
    std::shared_ptr<ConfigSO> _configSO;
    platform::Ref<UIManager> _uiManager;
    platform::Ref<CameraManager> _cameraManager;
    platform::Ref<LevelManager> _levelManager;
    platform::Ref<LevelGenerator> _levelGenerator;
    platform::Ref<RoadManager> _roadManager;
    platform::Ref<CharacterBuilder> _characterBuilder;
    bool levelRefused_ = false;
};
