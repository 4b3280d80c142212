/*
 * Checks which sounds the game's events set off, by dispatching them into a scene with the shipped
 * audio objects and measuring the level or frequency of the mix. Edits to the sound assets or the
 * saved setting come before load(), which reads them. Play counts back up the measurements: they
 * tell a sound that was never started from one that is merely silent.
 */
#include "game/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <any>

#include "tests/game/audio/GameAudioRig.h"

namespace {

using game_audio_test::GameAudioRig;

class GameSoundsTest : public GameAudioRig {
  protected:
    // The shipped pick-up sound (its pitch steps), on a pure tone that shows the pitch as a frequency.
    void toneForPickUps() {
        // Must run before load(). On a 440 Hz tone a pitch of 1.1 is heard as 484 Hz.
        editAsset("data/audio/ConePicked.json",
                  [](nlohmann::json& j) { j["fields"]["_clips"] = {"Audio/Tone440"}; });
    }
    // A pick-up heard on its own: the frequency of the tone, then everything stopped again.
    float pickUp(const std::function<void()>& pick) {
        // The frequency is measured while only this pick-up sounds; stopping everything afterwards
        // keeps its tail out of the next measurement.
        pick();
        const float f = heardFrequency();
        manager().stopAllAudio();
        return f;
    }
    // The pick-up as it arrives through the dispatcher, in contrast to the direct call
    // GameSounds::ConePicked().
    std::function<void()> broadcast = [this] { dispatch<ICollectable*>(Events::COLLECTABLE_PICKED.name()); };
};

TEST_F(GameSoundsTest, TheSavedSoundSettingIsTheSwitchFromTheStart) {
    editAsset("data/DataSO.json", [](nlohmann::json& j) { j["fields"]["sound"] = false; });
    load({playerObject(), audioObject()});
    EXPECT_FALSE(manager().isSoundOn());
    frames(1);
    dispatch<std::any>(Events::LEVEL_COMPLETED.name());
    broadcast();
    EXPECT_LT(heardLevel(), 1e-6f);
    // Nothing was started at all, rather than played at volume 0.
    EXPECT_TRUE(player().playCounts().empty());
}

TEST_F(GameSoundsTest, TheSoundIsOnWhenTheSavedSettingSaysSo) {
    load({playerObject(), audioObject()});
    EXPECT_TRUE(manager().isSoundOn());
    frames(1);
    broadcast();
    EXPECT_GT(heardLevel(0.05f), 0.01f);
    EXPECT_EQ(player().playCount(AudioFX::ConePicked), 1);
}

TEST_F(GameSoundsTest, PickUpsOfAStreakStepThePitchUpAndAPauseStartsAgain) {
    toneForPickUps();
    load({playerObject(), audioObject()});
    frames(1);
    // The shipped sound rises from pitch 1 to 1.8 in 8 steps: 0.1 a pick-up.
    EXPECT_NEAR(pickUp(broadcast) / 440.0f, 1.0f, 0.012f);
    EXPECT_NEAR(pickUp(broadcast) / 440.0f, 1.1f, 0.012f);
    EXPECT_NEAR(pickUp([] { GameSounds::ConePicked(); }) / 440.0f, 1.2f, 0.012f) << "the runner's own pick-ups count";
    // The gap is in seconds; times 60 it becomes frames, and five more carry the pause past it.
    frames(static_cast<int>(GameSounds::kDefaultStreakGap * 60.0f) + 5);
    EXPECT_NEAR(pickUp(broadcast) / 440.0f, 1.0f, 0.012f) << "after a pause the streak starts again";
    EXPECT_NEAR(pickUp(broadcast) / 440.0f, 1.1f, 0.012f);
    dispatch<GameManager*>(Events::LEVEL_LOADED.name());
    EXPECT_NEAR(pickUp(broadcast) / 440.0f, 1.0f, 0.012f) << "a new level starts again";
    // Three pick-ups before the pause, two after it and one after the level load; the direct call
    // is counted like the others.
    EXPECT_EQ(player().playCount(AudioFX::ConePicked), 6);
}

TEST_F(GameSoundsTest, LevelResultsPlayTheirSounds) {
    load({playerObject(), audioObject()});
    frames(1);
    dispatch<std::any>(Events::LEVEL_COMPLETED.name());
    EXPECT_GT(heardLevel(0.05f), 0.01f);
    // Silences the first result, so the level measured next belongs to the second.
    manager().stopAllAudio();
    dispatch<std::any>(Events::LEVEL_FAILED.name());
    EXPECT_GT(heardLevel(0.05f), 0.01f);
    EXPECT_EQ(player().playCount(AudioFX::LevelCompleted), 1);
    EXPECT_EQ(player().playCount(AudioFX::LevelFailed), 1);
}

// The "Audio" object here carries the manager alone, so no component turns events into sounds, and
// the static call has to play the cone by itself.
TEST_F(GameSoundsTest, WithoutTheGlueAPickUpStillPlays) {
    load({playerObject(), R"({"name": "Audio", "components": [{"type": "Morv.AudioManager",
          "fields": {"_mixer": "data/audio/Mixer.json", "_audioParent": "Audio"}}]})"});
    frames(1);
    GameSounds::ConePicked();
    EXPECT_GT(heardLevel(0.05f), 0.01f);
    EXPECT_EQ(player().playCount(AudioFX::ConePicked), 1);
}

}  // namespace
