/*
 * Starts the level end command once per level and tracks whether it is still running. _busy covers
 * a running sequence and _levelOver a level whose result is out; either one blocks a new start. A
 * result or a newly loaded level goes through stopSequence, and LEVEL_LOADED also clears
 * _levelOver and renews the kept platform and character.
 */
#include "game/flow/end/CommandManager.h"

#include "framework/core/MorvExtensions.h"
#include "game/flow/ConfigSO.h"
#include "game/flow/end/LevelEndCommand.h"
#include "game/flow/end/ScorePlatform.h"
#include "game/runner/Character.h"
#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(CommandManager, platform::Component) {
    type.field("_configSO", &CommandManager::_configSO, platform::Access::Private);
}

void CommandManager::start() {
    _levelEndCommand = std::make_shared<LevelEndCommand>();
}

void CommandManager::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &CommandManager::onEndOfLevel);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_FAILED, &CommandManager::onLevelResult);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_COMPLETED, &CommandManager::onLevelResult);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &CommandManager::onLevelLoaded);
}

// Mirrors onEnable pair by pair: an event added there needs its removal here, with the same
// method.
void CommandManager::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::END_OF_LEVEL, &CommandManager::onEndOfLevel);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_FAILED, &CommandManager::onLevelResult);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_COMPLETED, &CommandManager::onLevelResult);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &CommandManager::onLevelLoaded);
}

void CommandManager::onEndOfLevel(platform::SceneObject*, LevelEndEvent& eventData) {
    if (_busy || _levelOver || !_levelEndCommand) return;
    ScorePlatform* platform = scorePlatformFor(eventData);
    Character* character = levelCharacter();
    // Returns before _busy is set, so a later END_OF_LEVEL for the same level can try again.
    if (!platform || !character) {
        platform::Log::error(
            "[CommandManager::onEndOfLevel] There is no score platform or character to end the level with!");
        return;
    }
    // Set before execute, because a command that completed inside that call would clear the flag
    // first, and setting it afterwards would leave the manager busy with nothing running.
    _busy = true;
    const int multiplier = _configSO ? _configSO->packSize : ConfigSO().packSize;
    _levelEndCommand->execute(
        {character, platform, multiplier}, [this](std::any) { _busy = false; }, [](std::any) {});
}

void CommandManager::onLevelResult(platform::SceneObject*, LevelEndEvent&) {
    _levelOver = true;
    // A result from elsewhere while the sequence runs: the level has ended without it.
    stopSequence();
}

void CommandManager::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    _levelOver = false;
    stopSequence();
    // The new level's objects stand now; its row is still empty, so these searches are short.
    _scorePlatform = platform::SceneObject::findObjectOfType<ScorePlatform>();
    _character = platform::SceneObject::findObjectOfType<Character>();
}

namespace {

// The kept object when it is still alive and active (a search would find it), else a fresh search.
template <typename T>
T* keptOrFound(platform::Ref<T>& kept) {
    // A handle to a destroyed object reads as null here, so the activity test below only touches a
    // live one.
    T* object = kept.get();
    if (!object || !object->sceneObject().activeInHierarchy()) {
        // The result is kept even when it is null; the next call then simply searches again.
        object = platform::SceneObject::findObjectOfType<T>();
        kept = object;
    }
    return object;
}

}  // namespace

ScorePlatform* CommandManager::scorePlatformFor(const LevelEndEvent& eventData) {
    // The platform's own END_OF_LEVEL carries it; the road end's carries the character.
    if (auto* sent = std::any_cast<ScorePlatform*>(&eventData.data()); sent && *sent) return *sent;
    return keptOrFound(_scorePlatform);
}

Character* CommandManager::levelCharacter() {
    return keptOrFound(_character);
}

void CommandManager::stopSequence() {
    if (!_busy) return;
    // Cleared here rather than left to the completion callback, so the manager is free again
    // whether or not an abandoned command calls it. Clearing it before abandon also makes a nested
    // call to this method return at once.
    _busy = false;
    if (_levelEndCommand) _levelEndCommand->abandon();
}

namespace {

// The multiplier of the rise comes from the configuration.
std::optional<platform::ContentProblem> checkCommandManager(const CommandManager& manager) {
    if (!manager.configSO()) return platform::ContentProblem{{}, "a ConfigSO data asset in _configSO"};
    return std::nullopt;
}

}  // namespace

void addCommandManagerChecks() {
    platform::ContentCheck::add<CommandManager>(checkCommandManager);
}
