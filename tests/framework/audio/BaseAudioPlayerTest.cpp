/*
 * Drives the player through its static calls, which find the scene's player by themselves and play
 * its listed assets through the audio manager. The tests check which tone is heard, what is logged
 * and how many plays are counted. The calls must also do nothing, without failing, when the effect
 * is unlisted or when the manager or the player is gone.
 */
#include "framework/audio/BaseAudioPlayer.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/framework/audio/AudioRig.h"

namespace {

using audio_test::AudioRig;
using audio_test::TestFX;
using audio_test::TestPlayer;
using platform::LogCapture;
using platform::LogLevel;

class BaseAudioPlayerTest : public AudioRig {
  protected:
    void SetUp() override {
        // The assets are written before load(), because the scene's player refers to their files.
        sound("Low", R"({"_clips": ["Audio/Tone300"]})");
        sound("Mid", R"({"_clips": ["Audio/Tone500"]})");
        sound("High", R"({"_clips": ["Audio/Tone700"]})");
        sound("Tone", R"({"_clips": ["Audio/Tone440"]})");
        // Low is listed twice, with two different tones, so that a test can hear which entry wins.
        // High and Unlisted have no entry at all.
        load({R"({"name": "Player", "components": [{"type": "Morv.BaseAudioPlayer<TestFX>", "fields": {
            "_audioList": [{"soundFX": "Low", "audio": "data/Low.json"}, {"soundFX": "Mid", "audio": "data/Mid.json"},
                           {"soundFX": "Low", "audio": "data/High.json"}, {"soundFX": "Tone", "audio": "data/Tone.json"}]}}]})"});
        frames(1);
    }
};

TEST_F(BaseAudioPlayerTest, AnEffectPlaysTheFirstAssetListedForItAndIsCounted) {
    TestPlayer::PlaySFX(TestFX::Low);
    // The first entry for Low gives 300 Hz; the second would give 700 Hz, far outside the
    // tolerance.
    EXPECT_NEAR(heardFrequency(), 300.0f, 5.0f);
    EXPECT_EQ(TestPlayer::BringAuidoSO(TestFX::Low)->assetPath(), "data/Low.json");
    // Low is stopped so that Mid is the one tone left to measure.
    TestPlayer::StopSFX(TestFX::Low);
    TestPlayer::PlaySFX(TestFX::Mid);
    EXPECT_NEAR(heardFrequency(), 500.0f, 5.0f);
    TestPlayer* player = TestPlayer::instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playCount(TestFX::Low), 1);
    EXPECT_EQ(player->playCount(TestFX::Mid), 1);
    EXPECT_EQ(player->playCount(TestFX::High), 0);

    manager().setIsSoundOn(false);
    TestPlayer::PlaySFX(TestFX::Low);
    EXPECT_EQ(player->playCount(TestFX::Low), 1) << "nothing plays, nothing is counted";
}

TEST_F(BaseAudioPlayerTest, AnUnlistedEffectIsLoggedAndSilent) {
    LogCapture log;
    TestPlayer::PlaySFX(TestFX::Unlisted);
    EXPECT_LT(heardLevel(), 1e-6f);
    EXPECT_EQ(log.entries(),
              (std::vector<platform::LogEntry>{
                  {LogLevel::Info, "[AudioPlayer::playerSFX] Could not found SFX: 'Unlisted'"}}));
    EXPECT_EQ(TestPlayer::BringAuidoSO(TestFX::Unlisted), nullptr);
    EXPECT_FALSE(TestPlayer::IsPlaying(TestFX::Unlisted));
    TestPlayer::StopSFX(TestFX::Unlisted);
    // An unlisted effect does not even leave a zero entry in the counts.
    EXPECT_TRUE(TestPlayer::instance()->playCounts().empty());
}

TEST_F(BaseAudioPlayerTest, OnlyOnceLeavesAPlayingEffectAlone) {
    // The last argument is onlyOnce: the call is skipped while the effect is already playing.
    TestPlayer::PlaySFX(TestFX::Tone, false, true);
    frames(1);
    EXPECT_TRUE(TestPlayer::IsPlaying(TestFX::Tone));
    TestPlayer::PlaySFX(TestFX::Tone, false, true);
    EXPECT_EQ(manager().inUseSourceCount(), 1u);
    TestPlayer::PlaySFX(TestFX::Tone);
    EXPECT_EQ(manager().inUseSourceCount(), 2u) << "without onlyOnce it plays again, beside the first";
    // Three calls, but the skipped one is not counted: 1 + 0 + 1 = 2.
    EXPECT_EQ(TestPlayer::instance()->playCount(TestFX::Tone), 2);
}

TEST_F(BaseAudioPlayerTest, StopAllStopsEveryListedEffect) {
    TestPlayer::PlaySFX(TestFX::Low);
    TestPlayer::PlaySFX(TestFX::Tone);
    EXPECT_GT(heardLevel(0.05f), 0.02f);
    TestPlayer::StopAllSFX();
    EXPECT_LT(heardLevel(), 1e-6f);
    EXPECT_FALSE(TestPlayer::IsPlaying(TestFX::Tone));
}

TEST_F(BaseAudioPlayerTest, WithoutAManagerOrAPlayerNothingHappens) {
    // The manager goes first and the player stays, so the calls find a player that has nothing to
    // play through.
    platform::Object::destroy(&manager().sceneObject());
    frames(1);
    TestPlayer::PlaySFX(TestFX::Tone);
    EXPECT_FALSE(TestPlayer::IsPlaying(TestFX::Tone));
    TestPlayer::StopAllSFX();
    EXPECT_LT(heardLevel(), 1e-6f);
    // The play above found no manager, so it is not counted either.
    EXPECT_EQ(TestPlayer::instance()->playCount(TestFX::Tone), 0);

    // Now the player goes too, and the static calls have no instance left to use.
    platform::Object::destroy(&TestPlayer::instance()->sceneObject());
    frames(1);
    EXPECT_EQ(TestPlayer::instance(), nullptr);
    TestPlayer::PlaySFX(TestFX::Tone);
    TestPlayer::StopSFX(TestFX::Tone);
    TestPlayer::StopAllSFX();
    EXPECT_FALSE(TestPlayer::IsPlaying(TestFX::Tone));
    EXPECT_EQ(TestPlayer::BringAuidoSO(TestFX::Tone), nullptr);
}

}  // namespace
