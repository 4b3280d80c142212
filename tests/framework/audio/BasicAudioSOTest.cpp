/*
 * Checks what a sound asset does each time it is played: which clip, pitch and volume it picks,
 * and how it behaves without clips, with a missing clip or without a source. Most checks go by
 * ear, with test clips of known frequency, so the measured tone tells which clip played and at
 * what pitch. An asset carries its turn and pitch step from play to play, which makes the number
 * and order of plays matter. The last tests cover the content checks and the warning for an absent
 * clip file.
 */
#include "framework/audio/BasicAudioSO.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/assets/ContentCheck.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "tests/framework/audio/AudioRig.h"

namespace {

using audio_test::AudioRig;
using platform::LogCapture;
using platform::LogLevel;

class BasicAudioSOTest : public AudioRig {
  protected:
    void SetUp() override { load(); }
    // Plays the sound through the manager on a pooled source and tells its tone by the frequency heard.
    float playAndHear(const std::shared_ptr<Morv::BasicAudioSO>& so) {
        manager().play(so, false);
        const float heard = heardFrequency();
        // Stops the sound so that the next play is heard alone; two tones at once would spoil the
        // measured frequency.
        manager().stopAllAudio();
        return heard;
    }
};

TEST_F(BasicAudioSOTest, ClipsInTurnGoRoundInOrderAndResetRestartsTheRound) {
    auto so = sound("Turns", R"({"_clips": ["Audio/Tone300", "Audio/Tone500", "Audio/Tone700"]})");
    std::vector<float> heard;
    for (int i = 0; i < 4; ++i) heard.push_back(playAndHear(so));
    so->resetIndexes();
    heard.push_back(playAndHear(so));
    // The fourth play wraps round to the first clip. The fifth follows the reset; without it the
    // round would go on with 500 Hz.
    const float expected[] = {300.0f, 500.0f, 700.0f, 300.0f, 300.0f};
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], expected[i], 5.0f) << "play " << i;
}

TEST_F(BasicAudioSOTest, RandomChoiceCoversEveryClipOverManyPlays) {
    auto so = sound("Random", R"({"_clips": ["Audio/Tone300", "Audio/Tone500", "Audio/Tone700"],
                                 "_randomClipPlay": true})");
    std::set<int> tones;
    // If each clip is equally likely, the chance that 30 plays miss one of the three is about 3 *
    // (2/3)^30, or 1.6 in 100,000.
    for (int i = 0; i < 30; ++i) {
        const float f = playAndHear(so);
        // Rounds to the nearest hundred, so a measured 297 Hz counts as 300.
        tones.insert(static_cast<int>(std::lround(f / 100.0f)) * 100);
    }
    EXPECT_EQ(tones, (std::set<int>{300, 500, 700}));
}

TEST_F(BasicAudioSOTest, SteppedPitchRisesByItsStepAndStartsAgain) {
    // Ten steps over the range 1.0 to 2.0 are 0.1 apart and start at the minimum, so the last one
    // plays at 1.9 and the eleventh play is back at 1.0.
    auto so = sound("Steps", R"({"_clips": ["Audio/Tone440"], "_usePitch": true,
                                "_pitch": {"minValue": 1.0, "maxValue": 2.0}, "_pitchStepCount": 10})");
    for (int round = 0; round < 2; ++round)
        for (int step = 0; step < 10; ++step) {
            const float f = playAndHear(so);
            // The heard frequency divided by the clip's 440 Hz gives the pitch: step 3 sounds at
            // 572 Hz, which is 1.3.
            EXPECT_NEAR(f / 440.0f, 1.0f + 0.1f * static_cast<float>(step), 0.012f) << round << "/" << step;
        }
    // Two plays move the steps on, so the next would be 1.2, or 528 Hz; the reset brings back 440
    // Hz.
    playAndHear(so);
    playAndHear(so);
    so->resetIndexes();
    EXPECT_NEAR(playAndHear(so), 440.0f, 5.0f) << "reset starts the steps again";
}

TEST_F(BasicAudioSOTest, WithoutPitchVariationTheMinimumPlaysAndRandomPitchStaysInTheRange) {
    // _usePitch is not set, so the step count of 4 has no effect and each play uses the minimum:
    // 440 * 1.5 = 660 Hz.
    auto plain = sound("Plain", R"({"_clips": ["Audio/Tone440"], "_pitch": {"minValue": 1.5, "maxValue": 2.0},
                                  "_pitchStepCount": 4})");
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(playAndHear(plain), 660.0f, 7.0f);
    auto random =
        sound("RandomPitch", R"({"_clips": ["Audio/Tone440"], "_usePitch": true, "_randomPitch": true,
                                         "_pitch": {"minValue": 0.5, "maxValue": 1.0}})");
    float low = 1e9f, high = 0.0f;
    for (int i = 0; i < 20; ++i) {
        const float f = playAndHear(random);
        low = std::min(low, f);
        high = std::max(high, f);
    }
    // Pitches from 0.5 to 1.0 turn 440 Hz into 220 to 440 Hz; both limits allow 5 Hz for the
    // measurement.
    EXPECT_GE(low, 215.0f);
    EXPECT_LE(high, 445.0f);
    EXPECT_GT(high - low, 50.0f) << "the pitch varies";
}

TEST_F(BasicAudioSOTest, TheVolumeIsPickedFromItsRange) {
    auto loud = sound("Loud", R"({"_clips": ["Audio/Tone440"]})");
    manager().play(loud, false);
    // This asset authors no volume, so its level stands for the default and the quiet one is
    // measured against it.
    const float full = heardLevel();
    manager().stopAllAudio();
    auto quiet =
        sound("Quiet", R"({"_clips": ["Audio/Tone440"], "_volume": {"minValue": 0.2, "maxValue": 0.4}})");
    for (int i = 0; i < 5; ++i) {
        manager().play(quiet, false);
        const float ratio = heardLevel() / full;
        // The limits are the authored 0.2 and 0.4, widened by 0.01 for the measurement.
        EXPECT_GE(ratio, 0.19f);
        EXPECT_LE(ratio, 0.41f);
        manager().stopAllAudio();
    }
}

TEST_F(BasicAudioSOTest, NoClipsLogAnErrorAndAMissingClipStartsSilently) {
    auto none = sound("None", R"({"_clips": []})");
    auto missing = sound("Missing", R"({"_clips": [null, "Audio/Tone300"]})");
    LogCapture log;
    manager().play(none, false);
    EXPECT_LT(heardLevel(), 1e-6f);
    manager().play(missing, false);
    EXPECT_LT(heardLevel(), 1e-6f);
    // The null clip used up its turn, so the list moves on and does not get stuck on it.
    EXPECT_NEAR(playAndHear(missing), 300.0f, 5.0f) << "the next clip in turn plays";
    EXPECT_EQ(log.entries(),
              (std::vector<platform::LogEntry>{
                  {LogLevel::Error, "[BasicAudioSO::play(AudioSource)] No audio clip available."},
                  {LogLevel::Info, "[BasicAudioSO::play(AudioSource)] Clip is null!"}}));
}

TEST_F(BasicAudioSOTest, BatchPlaysItsOwnClipsOrFallsBackToANormalPlay) {
    // The batch clips differ from the normal one, so the tone tells which list was used. They are
    // authored as 700 and then 500 to show that they play in listed order.
    auto both = sound("Batch", R"({"_clips": ["Audio/Tone300"], "_batch": ["Audio/Tone700", "Audio/Tone500"],
                                 "_batchVolume": {"minValue": 0.5, "maxValue": 0.5}})");
    platform::AudioSource& own = platform::SceneObject::create("Own").addComponent<platform::AudioSource>();
    both->testBatch(own);
    EXPECT_NEAR(heardFrequency(), 700.0f, 7.0f);
    // Minimum and maximum are equal, which pins the picked volume to one value.
    EXPECT_FLOAT_EQ(own.volume(), 0.5f);
    both->testBatch(own);
    EXPECT_NEAR(heardFrequency(), 500.0f, 5.0f);

    auto single = sound("Single", R"({"_clips": ["Audio/Tone300"]})");
    LogCapture log;
    single->testBatch(own);
    EXPECT_NEAR(heardFrequency(), 300.0f, 5.0f);
    EXPECT_EQ(
        log.texts(LogLevel::Warning),
        std::vector<std::string>{
            "[BasicAudioSO::play(AudioSource)] No batch audio clip available. Fallback to play method."});
    EXPECT_EQ(manager().playingAudioElements().size(), 1u) << "the fallback goes through the manager";
}

TEST_F(BasicAudioSOTest, PitchReadsTheMinimumThroughTheSourceAndWritesOneValue) {
    auto so =
        sound("Pitch", R"({"_clips": ["Audio/Tone440"], "_pitch": {"minValue": 0.8, "maxValue": 1.2}})");
    EXPECT_FLOAT_EQ(so->pitch(), 0.8f) << "without a source, the minimum";
    platform::AudioSource& own = platform::SceneObject::create("Own").addComponent<platform::AudioSource>();
    // A pitch outside the asset's range, so that a value left over from before would show.
    own.setPitch(3.0f);
    so->play(&own);
    own.setPitch(3.0f);
    // Reading the pitch also writes the minimum to the source: it was set to 3.0 just above, and
    // the next line finds 0.8 there. The two checks must stay in this order.
    EXPECT_FLOAT_EQ(so->pitch(), 0.8f);
    EXPECT_FLOAT_EQ(own.pitch(), 0.8f);
    so->setPitch(1.25f);
    // Setting one value closes the range to 1.25 at both ends, and the source in use gets it at
    // once.
    EXPECT_EQ(so->pitchRange(), (Morv::RangedFloat{1.25f, 1.25f}));
    EXPECT_FLOAT_EQ(own.pitch(), 1.25f);

    LogCapture log;
    // A null source is logged and the call returns; nothing is thrown.
    so->play(nullptr);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"[BasicAudioSO::play] Source is null!"});
}

TEST_F(BasicAudioSOTest, ContentChecksNameTheFaultyField) {
    struct Case {
        std::string fields;
        std::string problem;  // empty: none
    };
    // Each case holds at most one fault, and the comparison below wants exactly that one line. The
    // first case sits right on the limits, which are therefore allowed values. The last two differ
    // in _randomPitch alone: a step count of 0 is a fault when the pitch goes in steps, but not
    // when it is picked at random.
    const Case cases[] = {
        {R"({"_clips": ["Audio/Tone300"], "_volume": {"minValue": 0, "maxValue": 1},
            "_pitch": {"minValue": 0.01, "maxValue": 4}})",
         ""},
        {R"({"_clips": []})", "data/S.json: /fields/_clips: at least one clip"},
        {R"({"_clips": ["Audio/Tone300"], "_volume": {"minValue": 0.5, "maxValue": 1.5}})",
         "data/S.json: /fields/_volume/maxValue: a value from 0 to 1"},
        {R"({"_clips": ["Audio/Tone300"], "_batchVolume": {"minValue": -0.1, "maxValue": 1}})",
         "data/S.json: /fields/_batchVolume/minValue: a value from 0 to 1"},
        {R"({"_clips": ["Audio/Tone300"], "_pitch": {"minValue": 0, "maxValue": 1}})",
         "data/S.json: /fields/_pitch/minValue: a value from 0.01 to 4"},
        {R"({"_clips": ["Audio/Tone300"], "_pitch": {"minValue": 1, "maxValue": 5}})",
         "data/S.json: /fields/_pitch/maxValue: a value from 0.01 to 4"},
        {R"({"_clips": ["Audio/Tone300"], "_usePitch": true, "_pitchStepCount": 0})",
         "data/S.json: /fields/_pitchStepCount: at least one pitch step"},
        {R"({"_clips": ["Audio/Tone300"], "_usePitch": true, "_randomPitch": true, "_pitchStepCount": 0})",
         ""},
    };
    for (const Case& c : cases) {
        // Each case writes to the same path, so what was loaded before is dropped to have the new
        // text read.
        assets->unloadAll();
        auto lines = platform::ContentCheck::checkAsset("data/S.json", *sound("S", c.fields), *assets);
        EXPECT_EQ(lines, c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem})
            << c.fields;
    }
}

TEST_F(BasicAudioSOTest, AClipThatIsNotThereWarnsOnceWhenTheAssetLoads) {
    // The capture starts before the assets are loaded, because the warning comes during loading
    // and not at the first play.
    LogCapture log;
    auto so = sound("Gone", R"({"_clips": ["Audio/Gone", "Audio/Tone300"]})");
    // A second asset with the same absent clip adds no second warning: it is given once for the
    // clip, not once for each user.
    sound("AlsoGone", R"({"_clips": ["Audio/Gone"]})");
    // The absent clip keeps its place in the list as null, so the clips after it keep their turn.
    ASSERT_EQ(so->clips().size(), 2u);
    EXPECT_EQ(so->clips()[0], nullptr);
    EXPECT_EQ(log.texts(LogLevel::Warning),
              std::vector<std::string>{"[AudioClip::load] No clip from '" +
                                       content.file("resources/Audio/Gone.ogg") +
                                       "': there is no such file; the sound is silent"});
}

}  // namespace
