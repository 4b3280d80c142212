/*
 * Plays sounds through the audio manager and checks both what is heard, as the level of the
 * rendered output, and how its pool of sources is used. A play borrows a source from the pool or
 * makes one, and the sweep in a later frame takes back those that have finished. Rendering moves
 * the device's time on and frames run the manager, so most tests about finished sounds need first
 * the one and then the other. With timing by the clock, frames alone are enough.
 */
#include "framework/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/core/Dispatcher.h"
#include "framework/core/MorvConstants.h"
#include "platform/core/Log.h"
#include "tests/framework/audio/AudioRig.h"

namespace {

using audio_test::AudioRig;
using platform::AudioSource;
using platform::LogCapture;
using platform::LogLevel;

// Gives each test a loaded manager and two sounds of different pitch, of which blip is the
// shorter.
class AudioManagerTest : public AudioRig {
  protected:
    void SetUp() override {
        load();
        tone = sound("Tone", R"({"_clips": ["Audio/Tone440"]})");
        blip = sound("Blip", R"({"_clips": ["Audio/Tone300"]})");
        // Lets the manager's first update run before a test begins; the test of the master volume
        // relies on it.
        frames(1);
    }
    std::shared_ptr<Morv::BasicAudioSO> tone, blip;
};

// Switching off does more than mute: it stops the sounds and empties the list of sources in use,
// so switching on again has nothing to continue.
TEST_F(AudioManagerTest, APlayedEffectIsHeardAndTheSoundSwitchOffSilencesEverything) {
    manager().play(tone, false);
    manager().play(blip, false);
    EXPECT_GT(heardLevel(), 0.05f);
    EXPECT_EQ(manager().inUseSourceCount(), 2u);

    manager().setIsSoundOn(false);
    EXPECT_LT(heardLevel(), 1e-6f);
    EXPECT_EQ(manager().inUseSourceCount(), 0u) << "both pooled sources are back";
    EXPECT_EQ(manager().availableSourceCount(), 2u);
    manager().play(tone, false);
    EXPECT_LT(heardLevel(), 1e-6f) << "plays are ignored while the switch is off";

    manager().setIsSoundOn(true);
    EXPECT_LT(heardLevel(), 1e-6f) << "switching on resumes nothing";
    manager().play(tone, false);
    EXPECT_GT(heardLevel(), 0.05f);
}

TEST_F(AudioManagerTest, TheSoundStateEventFlipsTheSwitch) {
    Morv::Dispatcher* dispatcher = Morv::Dispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    manager().play(tone, false);
    // The event goes through the global dispatcher and the test never calls setIsSoundOn, so it
    // passes only if the manager itself listens. The payload carries the new state.
    Morv::Event<bool> off(Morv::MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED, false);
    dispatcher->dispatch(nullptr, off, false);
    EXPECT_FALSE(manager().isSoundOn());
    EXPECT_LT(heardLevel(), 1e-6f);
    Morv::Event<bool> on(Morv::MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED, true);
    dispatcher->dispatch(nullptr, on, false);
    EXPECT_TRUE(manager().isSoundOn());
}

TEST_F(AudioManagerTest, OverlappingEffectsUseTwoSourcesAndAFinishedSourceIsLentAgain) {
    manager().play(blip, false);
    // The level of one effect alone, measured first as the yardstick for two together. It is then
    // stopped so that it cannot add to the mix below.
    const float one = heardLevel(0.05f);
    manager().stopAllAudio();
    frames(1);
    manager().play(blip, false);
    manager().play(tone, false);
    // Kept to recognise the source later, when another sound borrows it.
    AudioSource* first = blip->source();
    AudioSource* second = tone->source();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(manager().inUseSourceCount(), 2u);
    // This already uses up 0.05 s of blip. With the 0.3 s rendered next, 0.35 s have passed and
    // blip is over, while tone still plays.
    const std::vector<float> both = audio.render(0.05f);
    EXPECT_GT(audio.level(both), 1.3f * one) << "two tones sound together";

    // The 0.3 s tone ends; the next frame's sweep takes its source back, and the next play lends it.
    audio.render(0.3f);
    frames(1);
    EXPECT_EQ(manager().inUseSourceCount(), 1u);
    EXPECT_EQ(manager().availableSourceCount(), 1u);
    auto third = sound("Third", R"({"_clips": ["Audio/Tone700"]})");
    manager().play(third, false);
    // The pool held just the source blip gave back, so the third sound must get that one and leave
    // the pool empty.
    EXPECT_EQ(third->source(), first);
    EXPECT_EQ(manager().availableSourceCount(), 0u);
    frames(1);
    EXPECT_GT(audio.level(audio.render(0.05f)), 0.05f);
}

TEST_F(AudioManagerTest, ThreeFinishedSourcesAllReturnAndTheLastReturnedIsLentFirst) {
    auto a = sound("A", R"({"_clips": ["Audio/Tone300"]})");
    auto b = sound("B", R"({"_clips": ["Audio/Tone500"]})");
    auto c = sound("C", R"({"_clips": ["Audio/Tone700"]})");
    for (auto& so : {a, b, c}) manager().play(so, false);
    EXPECT_EQ(manager().inUseSourceCount(), 3u);
    // Long enough for all three clips to end. The sources still count as in use until the next
    // frame sweeps them.
    audio.render(0.35f);
    frames(1);
    EXPECT_EQ(manager().inUseSourceCount(), 0u);
    EXPECT_EQ(manager().availableSourceCount(), 3u);
    EXPECT_TRUE(manager().playingAudioElements().empty());
    manager().play(a, true);
    // The pool works as a stack: the sources come back in the order a, b, c, so c's lies on top.
    // An asset whose sound ended by itself still points to its old source, which is why c can be
    // asked for it here.
    EXPECT_EQ(a->source(), c->source()) << "the last one returned is lent first";
    EXPECT_EQ(a->source()->spatialBlend(), 1.0f) << "mode 3D";
    EXPECT_EQ(a->source()->sceneObject().name(), "Audio");
    EXPECT_EQ(a->source()->outputAudioMixerGroup(), manager().masterGroup());
}

// Timed by the clock (headless runs), a pooled source comes back once its clip's length has passed in
// frames, though the device, never rendered here, has not played a sample of it: the pool grows with
// the overlap of the effects on the clock, not with how far the frames outpace real time.
TEST_F(AudioManagerTest, TimedByTheClockThePoolGrowsOnlyWithTheOverlapOfTheEffects) {
    AudioSource::setTimedByClock(true);
    manager().play(tone, false);
    manager().play(blip, false);
    EXPECT_EQ(manager().inUseSourceCount(), 2u);
    const float toneLength = tone->source()->clip()->length();
    const float blipLength = blip->source()->clip()->length();
    // Rounded up, so that this many frames cover even the longer clip: a length of 6.2 frames
    // gives 7.
    const int lasting = static_cast<int>(std::ceil(std::max(toneLength, blipLength) / kFrame));
    // Stops short of the shorter clip's end, so neither source may be back yet: a length of 4.5
    // frames is cut to 4, less one is 3.
    frames(static_cast<int>(std::min(toneLength, blipLength) / kFrame) - 1);
    EXPECT_EQ(manager().inUseSourceCount(), 2u) << "both still play on the clock";
    frames(lasting);
    EXPECT_EQ(manager().inUseSourceCount(), 0u);
    EXPECT_EQ(manager().availableSourceCount(), 2u);
    // Each turn waits one frame more than the longer clip needs, so the source is back before the
    // next play and no two plays overlap. The total therefore stays at the two sources made at the
    // start.
    for (int i = 0; i < 40; ++i) {
        manager().play(tone, false);
        frames(lasting + 1);
    }
    EXPECT_EQ(manager().inUseSourceCount() + manager().availableSourceCount(), 2u)
        << "forty plays one after the other made no source";
}

TEST_F(AudioManagerTest, ACallersSourceIsListedOnceAndNeverPooled) {
    AudioSource& own = platform::SceneObject::create("Own").addComponent<AudioSource>();
    // Playing the same asset twice on the same source must leave one element, since an element is
    // identified by that pair.
    tone->play(&own);
    tone->play(&own);
    EXPECT_EQ(manager().playingAudioElements().size(), 1u);
    EXPECT_EQ(manager().playingAudioElements()[0], Morv::AudioElement(tone, own));
    EXPECT_GT(heardLevel(), 0.02f);
    tone->stop();
    EXPECT_LT(heardLevel(), 1e-6f);
    // The caller owns this source, so it is counted neither while it plays nor after it stops;
    // only the list of playing elements knows it.
    EXPECT_EQ(manager().availableSourceCount(), 0u);
    EXPECT_EQ(manager().inUseSourceCount(), 0u);
    EXPECT_TRUE(manager().playingAudioElements().empty()) << "the sweep took the stopped element";
}

TEST_F(AudioManagerTest, StoppingAnAssetStopsItsSourceAndForgetsIt) {
    manager().play(tone, false);
    EXPECT_TRUE(manager().isPlaying(*tone));
    // Unlike a sound that runs out, a stopped one gives its source back at once, without waiting
    // for a frame, and the asset's pointer to it is cleared.
    manager().stop(tone);
    EXPECT_FALSE(manager().isPlaying(*tone));
    EXPECT_EQ(tone->source(), nullptr);
    EXPECT_EQ(manager().availableSourceCount(), 1u);
    EXPECT_LT(heardLevel(), 1e-6f);
    manager().stop(tone);  // nothing left to stop
}

TEST_F(AudioManagerTest, TheSweepDropsElementsWhoseSourceIsGone) {
    manager().play(tone, false);
    AudioSource* source = tone->source();
    // Destroys the source without telling the manager. The sweep has to drop the element and must
    // not put the dead source in the pool, so both counts end at zero and the next play needs a
    // new one.
    platform::Object::destroy(source);
    frames(2);
    EXPECT_TRUE(manager().playingAudioElements().empty());
    EXPECT_EQ(manager().inUseSourceCount(), 0u);
    EXPECT_EQ(manager().availableSourceCount(), 0u);
    manager().play(blip, false);
    EXPECT_NE(blip->source(), nullptr) << "a new source replaces the lost one";
}

TEST_F(AudioManagerTest, TheFirstUpdateLiftsTheMasterVolumeByTenDecibels) {
    auto mixer = assets->load<platform::AudioMixer>("data/Mixer.json");
    EXPECT_EQ(mixer->getFloat(Morv::AudioManager::ExposedVolumeParam), 10.0f);
    AudioSource& own = platform::SceneObject::create("Own").addComponent<AudioSource>();
    // This source is played directly, not through the manager, so it starts without a mixer group
    // and gives the level before the lift.
    own.setClip(tone->clips()[0]);
    own.play();
    const float plain = heardLevel();
    // The same source and clip are now routed through the master group, so the group's gain is the
    // only thing that changes between the two measurements.
    own.setOutputAudioMixerGroup(manager().masterGroup());
    frames(1);
    audio.render(0.05f);  // OpenAL eases a change of gain in
    // Ten decibels are a factor of 10^(10/20) = 3.162 in amplitude.
    EXPECT_NEAR(audio.level(audio.render(0.1f)) / plain, 3.162f, 0.05f);
}

// Derives from the rig directly because the other fixture's SetUp would load the manager before
// the test could replace the mixer.
class AudioManagerWithoutMaster : public AudioRig {};

TEST_F(AudioManagerWithoutMaster, WarnsOnceAndPlaysUngrouped) {
    content.put("data/Mixer.json", R"({"type": "AudioMixer", "fields": {"groups": [{"name": "Music"}]}})");
    // Must exist before load, during which the warning is logged. Comparing with a list of one
    // text also shows that it comes only once.
    LogCapture log;
    load();
    EXPECT_EQ(
        log.texts(LogLevel::Warning),
        std::vector<std::string>{"[AudioManager::Awake] could not found 'Master' group in audio mixer!"});
    auto tone = sound("Tone", R"({"_clips": ["Audio/Tone440"]})");
    manager().play(tone, false);
    EXPECT_EQ(tone->source()->outputAudioMixerGroup(), nullptr);
    // Without a group the source misses the master volume's lift, so the bound is lower than the
    // 0.05 used for grouped sounds.
    EXPECT_GT(heardLevel(), 0.02f);
}

}  // namespace
