#pragma once
// GameSounds: the game scene's sound glue (on the audio manager's object). It plays the effects that
// follow the game's broadcasts, and keeps the pick-up streak:
//
//   created              the sound switch takes the saved setting (_saveData's "sound": off means the
//                        switch is off), before anything of the scene has started
//   LEVEL_LOADED         the pick-up streak and the head's block count start again
//   COLLECTABLE_PICKED   ConePicked (through ConePicked(), below)
//   LEVEL_COMPLETED      LevelCompleted
//   LEVEL_FAILED         LevelFailed
//
// A pick-up streak is a run of pick-ups no more than _streakGap seconds (game time) apart: ConePicked's
// sound steps its pitch up with every pick-up of a streak, and a pick-up after a longer pause starts at
// the lowest pitch again. Game code that collects a cone without the broadcast calls ConePicked().
// The other effects are played where the game acts (AudioPlayer::PlaySFX at the delegate calls).

#include <memory>

#include <glm/vec3.hpp>

#include "framework/core/Event.h"
#include "game/data/DataSO.h"
#include "game/shared/Events.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

class GameSounds : public platform::Component {
  public:
    // Seconds between two pick-ups of one streak. Default 1.2.
    static constexpr float kDefaultStreakGap = 1.2f;

    // The ConePicked effect, through the enabled GameSounds (its streak), or straight through the audio
    // player when there is none.
    static void ConePicked();
    // The same, panned by where `at` (world) is on the screen.
    static void ConePicked(const glm::vec3& at);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(GameSounds);

    void conePicked(const glm::vec3* at);
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& eventData);
    void onCollectablePicked(platform::SceneObject* sender, CollectablePickedEvent& eventData);
    void onLevelCompleted(platform::SceneObject* sender, LevelEndEvent& eventData);
    void onLevelFailed(platform::SceneObject* sender, LevelEndEvent& eventData);

    std::shared_ptr<DataSO> _saveData;
    float _streakGap = kDefaultStreakGap;
    // Game time of the last pick-up; none yet.
    float _lastPickTime = -1.0f;
};
