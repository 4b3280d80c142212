/*
 * Checks the system that links listeners and sources to the sound output. The fixture's tests use
 * a loopback device and compare the left and right levels after moving the speaker or turning the
 * listener. The AudioSystemOutput tests use no fixture: they let AudioSystem open its own output,
 * or none, and look at the current device, the log and the master gain.
 */
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"
#include "support/LoopbackAudio.h"

namespace {

using platform::AudioListener;
using platform::AudioSource;
using platform::AudioSystem;
using platform::SceneObject;
using testing_support::LoopbackAudio;
using testing_support::sineClip;

class AudioSystemTest : public testing_support::EngineTest {
  protected:
    // Left and right levels of the next 0.1 s.
    std::pair<float, float> sides() {
        std::vector<float> stereo;
        // Samples alternate left and right, so 4800 frames fill 9600 values. Each call renders the
        // next stretch of sound and so moves playback on.
        audio.device().render(4800, stereo);
        std::vector<float> left, right;
        for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
            left.push_back(stereo[i]);
            right.push_back(stereo[i + 1]);
        }
        return {LoopbackAudio::level(left), LoopbackAudio::level(right)};
    }
    LoopbackAudio audio;
};

TEST_F(AudioSystemTest, PositionalSourcesAreHeardFromWhereTheyStandRelativeToTheListener) {
    // The system takes over the fixture's device; sides still reaches it through the fixture.
    AudioSystem system(audio.take());
    engine.addSystem(system);
    SceneObject& ears = SceneObject::create("Ears");
    ears.addComponent<AudioListener>();
    AudioSource& speaker = SceneObject::create("Speaker").addComponent<AudioSource>();
    speaker.setClip(sineClip(440.0f, 2.0f));
    // Looping keeps the speaker sounding however many stretches the test renders.
    speaker.setLoop(true);
    speaker.play();

    frames(1);
    auto [flatLeft, flatRight] = sides();
    EXPECT_NEAR(flatLeft, flatRight, 1e-3f) << "a flat source is centred";

    speaker.setSpatialBlend(1.0f);
    speaker.transform().setPosition({3.0f, 0.0f, 0.0f});
    // The frame lets the system pass on the new position. The first 0.1 s afterwards is discarded,
    // so the change itself is not measured.
    frames(1);
    sides();
    auto [left, right] = sides();
    EXPECT_GT(right, 2.0f * left) << "+x is the listener's right";

    // Turned half round, the listener hears it on its left.
    ears.transform().setRotation(platform::Transform::fromEuler({0.0f, 180.0f, 0.0f}));
    frames(1);
    sides();
    auto [turnedLeft, turnedRight] = sides();
    EXPECT_GT(turnedLeft, 2.0f * turnedRight);

    // Far away it fades.
    speaker.transform().setPosition({0.0f, 0.0f, 400.0f});
    frames(1);
    sides();
    // The two calls render two successive stretches, one for each side. Their sum must be under a
    // twentieth of what was heard at 3 units.
    EXPECT_LT(sides().first + sides().second, 0.05f * (left + right));
    // The system is a local that goes away before the fixture's engine, so it has to be taken out
    // of the engine first.
    engine.removeSystem(system);
}

TEST_F(AudioSystemTest, TheFirstEnabledListenerIsHeardFrom) {
    SceneObject& a = SceneObject::create("A");
    AudioListener& first = a.addComponent<AudioListener>();
    AudioListener& second = SceneObject::create("B").addComponent<AudioListener>();
    EXPECT_EQ(AudioListener::active(), &first);
    first.setEnabled(false);
    EXPECT_EQ(AudioListener::active(), &second);
    first.setEnabled(true);
    // The order is that of enabling, not of creation: switched off and on again, first now stands
    // behind second.
    EXPECT_EQ(AudioListener::active(), &second);
}

TEST(AudioSystemOutput, OpensTheDefaultOutputOrMutesOnPurpose) {
    platform::LogCapture log;
    {
        // Tests run with ALSOFT_DRIVERS=null: OpenAL's null output opens and plays into nothing.
        AudioSystem system;
        ASSERT_NE(system.device(), nullptr);
        EXPECT_FALSE(system.device()->isLoopback());
        EXPECT_EQ(platform::AudioDevice::current(), system.device());
    }
    // The system closed its output when the block ended, so no device is current.
    EXPECT_EQ(platform::AudioDevice::current(), nullptr);
    {
        AudioSystem muted({.mute = true});
        EXPECT_EQ(muted.device(), nullptr);
        EXPECT_EQ(platform::AudioDevice::current(), nullptr);
    }
    // The log covers both blocks, so opening the default output must add no message of its own.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"[AudioSystem] Muted: no sound output is opened"});
}

TEST(AudioSystemOutput, QuittingFadesALoudOutputToSilence) {
    platform::Engine engine;
    AudioSystem system({.quitFadeSeconds = 0.05f});
    engine.addSystem(system);
    engine.step(1.0f / 60.0f);
    ASSERT_NE(system.device(), nullptr);
    EXPECT_EQ(system.device()->masterGain(), 1.0f);
    platform::Application::notifyQuit();
    // The gain is zero as soon as notifyQuit returns, with no engine step in between, so the whole
    // fade happens inside that call.
    EXPECT_EQ(system.device()->masterGain(), 0.0f);
    engine.removeSystem(system);
}

}  // namespace
