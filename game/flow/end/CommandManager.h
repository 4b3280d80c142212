#pragma once
// CommandManager: the scene singleton that starts the level end command. It makes the command when it
// first updates and reuses it for every level.
//
// On END_OF_LEVEL (from the end of the last road or from the score platform, whichever comes first) it
// executes the command with the level's score platform and character and the configuration's packSize:
// the platform is the event's payload when the platform sent it, and otherwise, like the character, the
// first one in the loaded scenes, kept at LEVEL_LOADED. A kept handle that is dead or inactive by then is
// replaced by a fresh search, so the end frame walks no scene while the level's objects stand (a long
// row makes a whole-scene walk cost milliseconds); it is busy until the command completes, and a further
// END_OF_LEVEL meanwhile is ignored. Without a platform or a character it logs the error
// "[CommandManager::onEndOfLevel] There is no score platform or character to end the level with!" and
// starts nothing.
//
// One result per level: once LEVEL_FAILED or LEVEL_COMPLETED has been sent for the level (by the command,
// or by the runner's dead or victory state), END_OF_LEVEL starts nothing more, and a sequence still
// running is abandoned without a result of its own (a runner that died while being pulled in stays dead).
// LEVEL_LOADED starts the next level afresh and abandons a sequence of the level that was replaced,
// whose platform is gone and could never complete it.
//
// Without _configSO the multiplier is ConfigSO's default, 4; the content validator reports the gap.

#include <memory>

#include "framework/core/BaseSingleton.h"
#include "game/shared/Events.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class Character;
class ConfigSO;
class LevelEndCommand;
class ScorePlatform;

class CommandManager : public Morv::BaseSingleton<CommandManager> {
  public:
    // Created by start; nullptr before.
    const std::shared_ptr<LevelEndCommand>& levelEndCommand() const { return _levelEndCommand; }
    bool busy() const { return _busy; }
    const std::shared_ptr<ConfigSO>& configSO() const { return _configSO; }

    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(CommandManager)

    void onEndOfLevel(platform::SceneObject* sender, LevelEndEvent& eventData);
    void onLevelResult(platform::SceneObject* sender, LevelEndEvent& eventData);
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& eventData);
    void stopSequence();
    // The platform and the character to end the level with; nullptr when the scenes have none.
    ScorePlatform* scorePlatformFor(const LevelEndEvent& eventData);
    Character* levelCharacter();

    std::shared_ptr<ConfigSO> _configSO;
    std::shared_ptr<LevelEndCommand> _levelEndCommand;
    bool _busy = false;
    // A result has been sent for the current level.
    bool _levelOver = false;
    // The level's first ScorePlatform and Character, found at LEVEL_LOADED.
    platform::Ref<ScorePlatform> _scorePlatform;
    platform::Ref<Character> _character;
};
