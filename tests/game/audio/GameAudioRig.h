#pragma once
// The game's sound content in a scratch assets folder that the shared asset database and the resources
// read: the shipped sound assets (data/audio), clips (resources/Audio) and progress record
// (data/DataSO.json), and the test tones (tests/support/clips) as "Audio/Tone300" ... "Audio/Tone440".
// Scenes are built from object texts beside a dispatcher; sound plays into a loopback device.

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioManager.h"
#include "framework/core/Dispatcher.h"
#include "game/audio/AudioPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineTest.h"
#include "support/LoopbackAudio.h"
#include "tests/platform/storage/TempDir.h"

namespace game_audio_test {

class GameAudioRig : public testing_support::EngineTest {
  protected:
    GameAudioRig();
    ~GameAudioRig() override;

    // The shipped boot scene's "AudioPlayer" object, as text.
    static std::string playerObject();
    // The shipped game scene's "Audio" object (the manager and the sound glue), as text.
    static std::string audioObject();
    // Instantiates a scene of a dispatcher and `objects` (JSON object texts).
    void load(const std::vector<std::string>& objects);
    // Rewrites a shipped data asset of the scratch folder: `edit` changes its JSON before it is loaded.
    void editAsset(const std::string& path, const std::function<void(nlohmann::json&)>& edit);

    AudioPlayer& player();
    Morv::AudioManager& manager();
    // Dispatches an event of the game globally, with an empty payload of its type.
    template <typename Payload>
    void dispatch(const std::string& name, Payload payload = {}) {
        Morv::Event<Payload> event(name, payload);
        if (Morv::Dispatcher* dispatcher = Morv::Dispatcher::instance())
            dispatcher->dispatch(nullptr, event, false);
    }

    // Steps one frame, then listens for `seconds`.
    float heardFrequency(float seconds = 0.1f);
    float heardLevel(float seconds = 0.1f);

    storage_test::TempDir content;
    testing_support::LoopbackAudio audio;
    platform::AudioSystem system{audio.take()};
};

}  // namespace game_audio_test
