/*
 * Checks when the game's music starts, fades and stops, by sending events to a scene built from
 * the shipped audio objects and listening to the rendered mix. Each test begins with start(),
 * which must write the saved sound setting before the scene loads. Events or the quit notice then
 * set off a fade, and stepped frames let it run out. The source's state and the heard level are
 * checked side by side, because a source can be playing at volume 0.
 */
#include "game/audio/GameMusic.h"

#include <gtest/gtest.h>

#include "framework/core/MorvConstants.h"
#include "platform/core/Application.h"
#include "tests/game/audio/GameAudioRig.h"

namespace {

using game_audio_test::GameAudioRig;
using platform::AudioSource;

class GameMusicTest : public GameAudioRig {
  protected:
    // Returns void because the ASSERT macros below need it.
    void start(bool soundSaved = true) {
        editAsset("data/DataSO.json", [&](nlohmann::json& j) { j["fields"]["sound"] = soundSaved; });
        load({playerObject(), audioObject()});
        frames(1);
        music = player().getComponent<GameMusic>();
        source = player().getComponent<AudioSource>();
        ASSERT_NE(music, nullptr);
        ASSERT_NE(source, nullptr);
    }
    // The payload defaults to a null GameManager pointer.
    void levelLoaded() { dispatch<GameManager*>(Events::LEVEL_LOADED.name()); }
    void soundSwitch(bool on) {
        dispatch<bool>(Morv::MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED, on);
    }
    // The level of the mix over the next frame.
    float frameLevel() {
        frames(1);
        return audio.level(audio.render(kFrame));
    }
    GameMusic* music = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(GameMusicTest, TheFirstLevelFadesTheMusicInAndLaterLevelsLeaveItPlaying) {
    start();
    EXPECT_FALSE(source->isPlaying());
    levelLoaded();
    EXPECT_TRUE(music->begun());
    EXPECT_TRUE(source->isPlaying());
    // The fade starts from silence: the source already plays, but at volume 0.
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_NEAR(frameLevel(), 0.0f, 1e-3f);
    // At 60 frames a second, 125 frames are about 2.08 s, just past the end of the fade.
    frames(125);  // the shipped fade takes 2 s, to the shipped volume of 1
    EXPECT_NEAR(source->volume(), 1.0f, 1e-4f);
    EXPECT_GT(frameLevel(), 0.005f);
    // Half a second of sound is rendered after this, so a restart would put the position back
    // below the noted one.
    const float at = source->time();
    audio.render(0.5f);
    levelLoaded();
    EXPECT_NEAR(source->volume(), 1.0f, 1e-4f);
    EXPECT_GE(source->time(), at) << "a later level does not start the music again";
}

TEST_F(GameMusicTest, QuittingFadesTheMusicOutAndStopsIt) {
    start();
    levelLoaded();
    frames(125);
    EXPECT_GT(frameLevel(), 0.005f);
    platform::Application::notifyQuit();
    // 35 frames are about 0.58 s.
    frames(35);  // the shipped fade takes 0.5 s
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(frameLevel(), 1e-6f);
}

TEST_F(GameMusicTest, ASavedSoundOffKeepsTheMusicSilentUntilTheSwitchGoesOn) {
    start(false);
    levelLoaded();
    EXPECT_FALSE(music->begun());
    EXPECT_LT(frameLevel(), 1e-6f);
    // The switch alone starts the music that the level load had to leave silent; no second level
    // load is sent.
    soundSwitch(true);
    EXPECT_TRUE(source->isPlaying());
    frames(125);
    EXPECT_GT(frameLevel(), 0.005f);
    soundSwitch(false);
    frames(35);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(frameLevel(), 1e-6f);
}

}  // namespace
