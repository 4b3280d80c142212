/*
 * Runs the level cycle of the game scene. start() initializes the collaborators and loads the
 * current level; nextLevel() and retryLevel() differ only in which level they ask the level
 * manager for, and all three end in loadLevel(). There the generator builds the level, its roads
 * go to the road manager, the character is prepared, and the event goes out last. A refused level
 * leaves through the catch block before any of those later steps.
 */
#include "game/flow/GameManager.h"

#include "framework/core/MorvExtensions.h"
#include "game/cameras/CameraManager.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/ConfigSO.h"
#include "game/flow/Level.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RoadManager.h"
#include "game/shared/Events.h"
#include "game/shared/LevelSO.h"
#include "game/ui/UIManager.h"
#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/json/ContentError.h"
#include "platform/reflection/Reflect.h"

void GameManager::start() {
    initialize();
}

void GameManager::initialize() {
    if (UIManager* ui = _uiManager.get()) ui->initalize();
    if (CameraManager* cameras = _cameraManager.get()) cameras->initialize();
    if (LevelGenerator* generator = _levelGenerator.get()) generator->initialize();
    if (LevelManager* levels = _levelManager.get()) levels->initialize();
    if (RoadManager* roads = _roadManager.get()) roads->initialize();
    // Must come before loadLevel(), whose initializeCharacter() call does nothing until the
    // character exists.
    if (CharacterBuilder* builder = _characterBuilder.get()) builder->initialize(_configSO);
    // Without a level manager this passes null, which loadLevel() reports as having no level to
    // load.
    loadLevel(_levelManager ? _levelManager->currentLevel() : nullptr);
}

void GameManager::loadLevel(std::shared_ptr<LevelSO> levelSO) {
    LevelGenerator* generator = _levelGenerator.get();
    // Leaves before anything is touched, so the level already loaded and levelRefused_ stay as
    // they were.
    if (!levelSO || !generator) {
        platform::Log::error("[GameManager::loadLevel] There is no level to load!");
        return;
    }
    // A pointer carries the result out of the try block, since a reference could not be declared
    // here and bound later.
    Level* loaded = nullptr;
    try {
        loaded = &generator->loadLevel(levelSO);
    } catch (const platform::ContentError& e) {
        platform::Log::error("[GameManager::loadLevel] {0} cannot be played: {1}", levelSO->assetPath(),
                             e.what());
        levelRefused_ = true;
        return;
    }
    levelRefused_ = false;
    Level& level = *loaded;
    if (RoadManager* roads = _roadManager.get()) roads->loadRoads(level.roads());
    if (CharacterBuilder* builder = _characterBuilder.get())
        builder->initializeCharacter(levelSO->evolveGateSO);
    platform::Log::info("[GameManager::loadLevel] " + Events::LEVEL_LOADED.name() + " " +
                        levelSO->assetPath());
    // Dispatched last, so that a listener reacting to the event finds the roads loaded and the
    // character prepared for the new level.
    Morv::MorvExtensions::dispatchEvent(*this, LevelLoadedEvent(Events::LEVEL_LOADED, this));
}

void GameManager::nextLevel() {
    // The level number moves on before the load is tried, so a refused level does not take the
    // player back to the previous number.
    loadLevel(_levelManager ? _levelManager->nextLevel() : nullptr);
}

void GameManager::retryLevel() {
    loadLevel(_levelManager ? _levelManager->currentLevel() : nullptr);
}

LevelManager* GameManager::levelManager() const {
    return _levelManager.get();
}

RoadManager* GameManager::roadManager() const {
    return _roadManager.get();
}

CharacterBuilder* GameManager::characterBuilder() const {
    return _characterBuilder.get();
}

Level* GameManager::level() const {
    return _levelGenerator ? _levelGenerator->generatedLevel() : nullptr;
}

GELATOWER_REFLECT(GameManager, platform::Component) {
    type.field("_configSO", &GameManager::_configSO, platform::Access::Private)
        .field("_uiManager", &GameManager::_uiManager, platform::Access::Private)
        .field("_cameraManager", &GameManager::_cameraManager, platform::Access::Private)
        .field("_levelManager", &GameManager::_levelManager, platform::Access::Private)
        .field("_levelGenerator", &GameManager::_levelGenerator, platform::Access::Private)
        .field("_roadManager", &GameManager::_roadManager, platform::Access::Private)
        .field("_characterBuilder", &GameManager::_characterBuilder, platform::Access::Private);
}

namespace {

// The configuration names the character; without it no level can be played.
std::optional<platform::ContentProblem> checkGameManager(const GameManager& game) {
    // The collaborators are not checked here, because initialize() skips the empty ones.
    if (!game.configSO()) return platform::ContentProblem{{}, "a ConfigSO data asset in _configSO"};
    return std::nullopt;
}

}  // namespace

void addGameManagerChecks() {
    platform::ContentCheck::add<GameManager>(checkGameManager);
}
