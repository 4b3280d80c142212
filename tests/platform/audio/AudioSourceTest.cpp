/*
 * Plays generated sine clips through AudioSource and judges them by what a loopback device mixes,
 * measured as level and frequency, as well as by the state the source reports. Two clocks are in
 * play: audio.render() moves the mix on, while frames() moves the engine on. The first tests
 * depend on rendering, and the clock-timed ones depend on frames alone. Changes to a playing
 * source are followed by a short render whose result is dropped, so that the measured stretch lies
 * after the change.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"
#include "support/LoopbackAudio.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::AudioSource;
using platform::SceneObject;
using testing_support::LoopbackAudio;
using testing_support::sineClip;

class AudioSourceTest : public testing_support::EngineTest {
  protected:
    // The component is added to an active object and wakes before it has a clip, so playing on
    // awake starts nothing and the test decides when to call play(). The scene object owns the
    // source; the reference lasts until that object is destroyed.
    AudioSource& source(std::shared_ptr<platform::AudioClip> clip) {
        AudioSource& s = SceneObject::create("Speaker").addComponent<AudioSource>();
        s.setClip(std::move(clip));
        return s;
    }
    LoopbackAudio audio;
};

TEST_F(AudioSourceTest, PlaysItsClipUntilStoppedOrOver) {
    AudioSource& s = source(sineClip(440.0f, 0.3f));
    EXPECT_LT(audio.level(audio.render(0.05f)), 1e-6f);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    const std::vector<float> heard = audio.render(0.1f);
    EXPECT_GT(audio.level(heard), 0.1f);
    EXPECT_NEAR(audio.frequency(heard), 440.0f, 5.0f);
    s.stop();
    audio.render(0.01f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_LT(audio.level(audio.render(0.05f)), 1e-6f);

    s.play();
    // 0.35 s is more than the 0.3 s of the clip, so the end falls inside this render.
    audio.render(0.35f);
    EXPECT_FALSE(s.isPlaying()) << "a clip that is over stops its source";
    EXPECT_LT(audio.level(audio.render(0.05f)), 1e-6f);
}

TEST_F(AudioSourceTest, VolumePitchAndLoopShapeWhatIsHeard) {
    AudioSource& s = source(sineClip(440.0f, 0.1f));
    s.setLoop(true);
    s.play();
    audio.render(0.02f);
    // The 0.2 s window is twice the clip's length, so a loop that failed would lower this
    // reference level.
    const float full = audio.level(audio.render(0.2f));
    s.setVolume(0.5f);
    audio.render(0.02f);
    // Levels are compared as a ratio to the full one, so the test does not depend on the loudness
    // of the clip itself.
    EXPECT_NEAR(audio.level(audio.render(0.2f)) / full, 0.5f, 0.02f);
    s.setPitch(2.0f);
    audio.render(0.02f);
    // Pitch is a playback rate: at 2 the 440 Hz tone is heard at 880 Hz.
    EXPECT_NEAR(audio.frequency(audio.render(0.2f)), 880.0f, 10.0f);
    audio.render(0.5f);
    EXPECT_TRUE(s.isPlaying()) << "a looping 0.1 s clip plays on";

    s.setVolume(3.0f);
    // Values out of range are held to the nearest limit instead of being refused: 3 becomes 1, and
    // the two pitches below end at the lowest and highest allowed.
    EXPECT_EQ(s.volume(), 1.0f);
    s.setPitch(0.0f);
    EXPECT_EQ(s.pitch(), AudioSource::kMinPitch);
    s.setPitch(100.0f);
    EXPECT_EQ(s.pitch(), AudioSource::kMaxPitch);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayGoesOnFromIt) {
    AudioSource& s = source(sineClip(440.0f, 1.0f));
    s.play();
    audio.render(0.25f);
    s.pause();
    EXPECT_TRUE(s.isPaused());
    const float at = s.time();
    EXPECT_NEAR(at, 0.25f, 0.03f);
    EXPECT_LT(audio.level(audio.render(0.2f)), 1e-6f);
    // The device went on rendering for 0.2 s, yet the place in the clip has not moved.
    EXPECT_FLOAT_EQ(s.time(), at);
    s.unPause();
    audio.render(0.1f);
    EXPECT_NEAR(s.time(), at + 0.1f, 0.03f);
    s.pause();
    s.play();
    // A restart would put the time near 0 instead of about 0.35 s.
    EXPECT_NEAR(s.time(), at + 0.1f, 0.03f) << "play on a paused source continues";
}

TEST_F(AudioSourceTest, AMixerGroupScalesByItsDecibelsAndItsParents) {
    storage_test::TempDir folder;
    folder.put("data/Mixer.json", R"({"type": "AudioMixer", "fields": {"groups": [
        {"name": "Master", "volumeParameter": "MasterVolume"},
        {"name": "Effects", "parent": "Master", "volumeParameter": "EffectsVolume"}]}})");
    platform::AssetDatabase assets(folder.path());
    auto mixer = assets.load<platform::AudioMixer>("data/Mixer.json");
    // The clip must outlast the whole test: 0.12 s before the cases and 0.13 s for each of the
    // four make 0.64 s of its 1 s.
    AudioSource& s = source(sineClip(440.0f, 1.0f, 0.05f));
    s.play();
    audio.render(0.02f);
    const float plain = audio.level(audio.render(0.1f));
    s.setOutputAudioMixerGroup(mixer->findMatchingGroups("Master/Effects").front());
    struct Case {
        float master, effects, ratio;
    };
    // Decibels add up along the parents and become a factor of 10^(dB/20): -6 gives 0.501, and
    // both 10 + 0 and 4 + 6 give 3.162. The last case is not a plain sum: -60 dB would be 0.001,
    // which is outside the tolerance of 0.0001, so -80 on the parent has to mean silence whatever
    // the child adds.
    for (const Case& c : {Case{-6.0f, 0.0f, 0.501f}, Case{10.0f, 0.0f, 3.162f}, Case{4.0f, 6.0f, 3.162f},
                          Case{-80.0f, 20.0f, 0.0f}}) {
        mixer->setFloat("MasterVolume", c.master);
        mixer->setFloat("EffectsVolume", c.effects);
        // No engine frame runs in this loop, so the source is told by hand to take up the new
        // mixer values before the next render.
        s.sync();
        audio.render(0.03f);
        // The tolerance is 2% of the expected ratio, plus a small fixed part without which the
        // silent case would have none.
        EXPECT_NEAR(audio.level(audio.render(0.1f)) / plain, c.ratio, 0.02f * c.ratio + 1e-4f)
            << c.master << " dB over " << c.effects << " dB";
    }
}

TEST_F(AudioSourceTest, WithoutADeviceEveryCallWorksAndNothingPlays) {
    // Taking the device out of the fixture and destroying it leaves the engine without one.
    audio.take().reset();
    AudioSource& s = source(sineClip(440.0f, 1.0f));
    s.setVolume(0.3f);
    s.setPitch(1.5f);
    s.play();
    EXPECT_FALSE(s.isPlaying());
    s.pause();
    s.unPause();
    s.stop();
    EXPECT_EQ(s.time(), 0.0f);
    // Settings made without a device are kept by the source, ready for the device opened below.
    EXPECT_FLOAT_EQ(s.volume(), 0.3f);
    EXPECT_FLOAT_EQ(s.pitch(), 1.5f);

    LoopbackAudio later;
    // The earlier play() is not resumed by the new device; the source is played again.
    s.play();
    EXPECT_TRUE(s.isPlaying()) << "a device opened later plays the source";
    EXPECT_GT(later.level(later.render(0.1f)), 0.05f);
}

TEST_F(AudioSourceTest, PlaysOnAwakeWhenEnabledAndStopsWhenDisabled) {
    SceneObject& object = SceneObject::create("Speaker");
    // The object is switched off first, so that the component wakes after it has its clip and can
    // play on awake.
    object.setActive(false);
    AudioSource& s = object.addComponent<AudioSource>();
    s.setClip(sineClip(440.0f, 1.0f));
    object.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    object.setActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_LT(audio.level(audio.render(0.05f)), 1e-6f);
    // With the flag off, the next activation leaves the source stopped, though it has a clip.
    s.setPlayOnAwake(false);
    object.setActive(true);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceSilencesIt) {
    AudioSource& s = source(sineClip(440.0f, 1.0f));
    s.play();
    platform::Object::destroy(&s.sceneObject());
    // destroy() only queues the object; the frame carries it out.
    frames(1);
    EXPECT_LT(audio.level(audio.render(0.05f)), 1e-6f);
    EXPECT_TRUE(AudioSource::enabledSources().empty());
}

// Timed by the clock, a play lasts its clip's length over its pitch in frames of the engine's real-time
// clock, whether the device has mixed anything or not (the loopback device here is never rendered, as a
// headless run outpaces the real device), and the same without any device.
struct ClockCase {
    const char* name;
    float clipSeconds, pitch;
    bool loop;
    // 1/60 s frames after play(): still playing after the first count, over after the second.
    int framesStillPlaying, framesEnded;
};

// Built on the plain engine fixture, not on AudioSourceTest, so that there is no loopback device
// unless a test makes one itself.
class AudioSourceClockTest : public testing_support::EngineTest,
                             public testing::WithParamInterface<ClockCase> {
  protected:
    // The setting is static and holds for all sources, so it is made before any of them plays.
    AudioSourceClockTest() { AudioSource::setTimedByClock(true); }
    // Plays the case's clip; returns the source.
    AudioSource& started() {
        const ClockCase& c = GetParam();
        AudioSource& s = SceneObject::create("Speaker").addComponent<AudioSource>();
        s.setClip(sineClip(440.0f, c.clipSeconds));
        s.setPitch(c.pitch);
        s.setLoop(c.loop);
        s.play();
        return s;
    }
    // Expects a source that was played in the current frame: the counts start from here.
    void expectTimed(AudioSource& s) {
        const ClockCase& c = GetParam();
        EXPECT_TRUE(s.isPlaying());
        frames(c.framesStillPlaying);
        EXPECT_TRUE(s.isPlaying()) << "after " << c.framesStillPlaying << " frames";
        // The place in the clip is the elapsed time times the pitch, wrapped at the clip's length.
        // For the looping case 40 frames are 0.667 s, which leaves 0.067 s into the 0.1 s clip;
        // the other cases are still short of their end.
        EXPECT_NEAR(s.time(), std::fmod(c.framesStillPlaying * kFrame * c.pitch, c.clipSeconds), 1e-3f);
        frames(c.framesEnded - c.framesStillPlaying);
        // Only the remaining frames were run, so the total is framesEnded. By then a looping
        // source must still play and any other must be over, which makes the loop flag the
        // expected answer.
        EXPECT_EQ(s.isPlaying(), c.loop) << "after " << c.framesEnded << " frames";
    }
};

TEST_P(AudioSourceClockTest, APlayLastsItsLengthOnTheClockWithADevice) {
    LoopbackAudio audio;
    expectTimed(started());
}

TEST_P(AudioSourceClockTest, APlayLastsItsLengthOnTheClockWithoutADevice) {
    expectTimed(started());
}

// The counts stand one frame either side of the end, so rounding cannot decide the result. 0.5 s
// at pitch 1 is 30 frames, at pitch 2 it is 15, and 0.25 s at pitch 0.5 is 30 again. The looping
// case runs 600 frames, or 100 passes of its clip.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceClockTest,
                         testing::Values(ClockCase{"HalfASecond", 0.5f, 1.0f, false, 29, 31},
                                         ClockCase{"TwiceAsFast", 0.5f, 2.0f, false, 14, 16},
                                         ClockCase{"HalfAsFast", 0.25f, 0.5f, false, 29, 31},
                                         ClockCase{"LoopingPlaysOn", 0.1f, 1.0f, true, 40, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

// Has the loopback device of AudioSourceTest but does not render it, so all progress comes from
// frames().
class AudioSourceClockTimingTest : public AudioSourceTest {
  protected:
    AudioSourceClockTimingTest() { AudioSource::setTimedByClock(true); }
};

TEST_F(AudioSourceClockTimingTest, PausedFramesDoNotCountAndAPitchChangeTimesTheRest) {
    AudioSource& s = source(sineClip(440.0f, 0.5f));
    s.play();
    frames(15);  // 0.25 s in
    s.pause();
    EXPECT_TRUE(s.isPaused());
    EXPECT_FALSE(s.isPlaying());
    // Two seconds, four times the length of the clip, would end it if paused frames counted.
    frames(120);
    EXPECT_NEAR(s.time(), 0.25f, 1e-3f);
    s.unPause();
    s.setPitch(0.5f);  // the other 0.25 s of the clip now take 0.5 s
    frames(29);
    EXPECT_TRUE(s.isPlaying());
    // 29 frames at half pitch add 0.242 s, which puts the source at 0.492 s of 0.5 s. The two
    // frames after this carry it past the end, and the time goes back to 0.
    EXPECT_NEAR(s.time(), 0.25f + 29 * kFrame * 0.5f, 1e-3f);
    frames(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);

    s.play();
    EXPECT_TRUE(s.isPlaying()) << "a finished source plays again from the start";
    EXPECT_EQ(s.time(), 0.0f);
    frames(10);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    s.pause();
    EXPECT_FALSE(s.isPaused()) << "a stopped source does not pause";
}

TEST_F(AudioSourceClockTimingTest, WithoutAClipAPlayEndsAtOnceAndDisablingStops) {
    // A null clip is allowed: play() is accepted, and the source is not playing afterwards.
    AudioSource& silent = source(nullptr);
    silent.play();
    EXPECT_FALSE(silent.isPlaying());
    AudioSource& s = source(sineClip(440.0f, 1.0f));
    s.play();
    frames(1);
    s.sceneObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    // Playing on awake happens on a later activation too, not just on the first.
    s.setPlayOnAwake(true);
    s.sceneObject().setActive(true);
    EXPECT_TRUE(s.isPlaying()) << "played on awake again";
    s.setClip(sineClip(300.0f, 1.0f));
    EXPECT_FALSE(s.isPlaying()) << "a new clip stops the source";
}

}  // namespace

namespace {

// Root mean square of each channel of the next `seconds` of the mix.
std::pair<float, float> channelLevels(LoopbackAudio& audio, float seconds) {
    std::vector<float> stereo;
    // Rounding to the nearest frame keeps a float product just under a whole number from losing
    // one.
    audio.device().render(static_cast<int>(std::lround(seconds * LoopbackAudio::kRate)), stereo);
    std::vector<float> left, right;
    // The mix is interleaved, left then right. The bound i + 1 keeps the pair inside the buffer
    // and also holds for an empty one.
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        left.push_back(stereo[i]);
        right.push_back(stereo[i + 1]);
    }
    return {LoopbackAudio::level(left), LoopbackAudio::level(right)};
}

TEST_F(AudioSourceTest, AFlatSourceIsHeardFromTheSideItsPanGivesAtFullGain) {
    AudioSource& s = source(sineClip(440.0f, 0.1f));
    s.setLoop(true);
    s.play();
    audio.render(0.02f);
    const auto [centreLeft, centreRight] = channelLevels(audio, 0.2f);
    EXPECT_NEAR(centreLeft, centreRight, 1e-4f) << "centred by default";
    struct Case {
        float pan;
        bool louderLeft;
    };
    // Mild and full pans are tried on both sides; the near channel has to be at least a tenth
    // louder even at 0.3.
    for (const Case c : {Case{-1.0f, true}, Case{-0.3f, true}, Case{0.3f, false}, Case{1.0f, false}}) {
        s.setStereoPan(c.pan);
        audio.render(0.05f);
        const auto [left, right] = channelLevels(audio, 0.2f);
        const float near = c.louderLeft ? left : right, far = c.louderLeft ? right : left;
        EXPECT_GT(near, far * 1.1f) << "pan " << c.pan;
        // Panned, not attenuated by distance: the power of both channels stays within about 2 dB of the
        // centred sound's (OpenAL's pan law gives a hard-panned sound a little more).
        const float ratio = (left * left + right * right) / (centreLeft * centreLeft + centreRight * centreRight);
        // In decibels the two bounds are about -1 and +2 around the centred power.
        EXPECT_GT(ratio, 0.8f) << "pan " << c.pan;
        EXPECT_LT(ratio, 1.6f) << "pan " << c.pan;
    }
    s.setStereoPan(5.0f);
    EXPECT_EQ(s.stereoPan(), 1.0f) << "held to its range";
    s.setStereoPan(0.0f);
    audio.render(0.05f);
    const auto [left, right] = channelLevels(audio, 0.2f);
    EXPECT_NEAR(left, right, 1e-4f) << "centred again";
}

}  // namespace
