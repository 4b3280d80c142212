#pragma once
// Sound assets, an audio manager and a player over a test effect enumeration, built from content text the
// way the game authors them, playing into a loopback device that the tests listen to. The content folder
// holds the test tones (tests/support/clips) as "Audio/Tone300", "Audio/Tone500", "Audio/Tone700" and
// "Audio/Tone440" (peaks at -20 dBFS, so that the manager's +10 dB does not clip), and a mixer,
// "data/Mixer.json", with a "Master" group exposing "MasterVolume".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioManager.h"
#include "framework/audio/BaseAudioPlayer.h"
#include "framework/audio/BasicAudioSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioSystem.h"
#include "platform/reflection/EnumNames.h"
#include "support/EngineTest.h"
#include "support/LoopbackAudio.h"
#include "tests/platform/storage/TempDir.h"

namespace audio_test {

enum class TestFX { NoSound = 0, Low = 1, Mid = 2, High = 3, Tone = 4, Unlisted = 5 };
GELATOWER_ENUM_NAMES(TestFX, {TestFX::NoSound, "NoSound"}, {TestFX::Low, "Low"}, {TestFX::Mid, "Mid"},
                     {TestFX::High, "High"}, {TestFX::Tone, "Tone"}, {TestFX::Unlisted, "Unlisted"})

// Content name "Morv.BaseAudioPlayer<TestFX>".
using TestPlayer = Morv::BaseAudioPlayer<TestFX>;

class AudioRig : public testing_support::EngineTest {
  protected:
    AudioRig();
    ~AudioRig() override;

    // Writes data/<name>.json, a Morv.BasicAudioSO with `fields` (a JSON object text), and loads it.
    std::shared_ptr<Morv::BasicAudioSO> sound(const std::string& name, const std::string& fields);
    // Instantiates a scene of a dispatcher, the manager (object "Audio", its own audio parent, with the
    // mixer; `managerFields` adds to its fields) and `objects` (JSON object texts).
    void load(const std::vector<std::string>& objects = {}, const std::string& managerFields = "");
    Morv::AudioManager& manager();

    // Steps one frame, then listens for `seconds`: the frequency heard (Hz) and the level.
    float heardFrequency(float seconds = 0.1f);
    float heardLevel(float seconds = 0.1f);

    storage_test::TempDir content;
    testing_support::LoopbackAudio audio;
    // Plays on the loopback device; part of the engine's frame.
    platform::AudioSystem system{audio.take()};
    std::unique_ptr<platform::AssetDatabase> assets;
};

}  // namespace audio_test
