/*
 * Backs the audio tests with real content on disk: the constructor fills a temporary folder with
 * tones and a mixer, opens an asset database on it and hooks the audio system into the engine.
 * Tests then write sound assets and a scene as JSON text, which go through the same database. The
 * listening helpers step the engine before they render from the loopback device, so what they
 * measure follows the state the scene has just reached.
 */
#include "tests/framework/audio/AudioRig.h"

#include <filesystem>

#include "framework/audio/BaseAudioPlayerFields.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Engine.h"

GELATOWER_REFLECT_NAMED(Morv::BaseAudioPlayer<audio_test::TestFX>, platform::Component,
                        "Morv.BaseAudioPlayer<TestFX>") {
    Morv::BaseAudioPlayerFields<audio_test::TestFX>::describe(type);
}

// This file's classes, registered when the test program starts (support/TestTypes.h).
[[maybe_unused]] const bool typesRegistered = [] {
    GELATOWER_REGISTER(Morv::BaseAudioPlayer<audio_test::TestFX>);
    return true;
}();

namespace audio_test {

AudioRig::AudioRig() {
    const std::string clips = std::string(GELATOWER_SOURCE_DIR) + "/tests/support/clips";
    // copy_file does not create missing folders, so this must come before the loop.
    std::filesystem::create_directories(content.file("resources/Audio"));
    for (const char* tone : {"Tone300", "Tone500", "Tone700", "Tone440"})
        std::filesystem::copy_file(clips + "/" + tone + ".ogg",
                                   content.file(std::string("resources/Audio/") + tone + ".ogg"));
    content.put("data/Mixer.json", R"({"type": "AudioMixer", "fields": {"groups": [
        {"name": "Master", "volumeParameter": "MasterVolume"}]}})");
    assets = std::make_unique<platform::AssetDatabase>(content.path());
    engine.addSystem(system);
}

// The system is a member, so it is destroyed before the engine of the base class; taking it out
// here keeps the engine from holding a system that is gone.
AudioRig::~AudioRig() {
    engine.removeSystem(system);
}

std::shared_ptr<Morv::BasicAudioSO> AudioRig::sound(const std::string& name, const std::string& fields) {
    const std::string path = "data/" + name + ".json";
    content.put(path, R"({"type": "Morv.BasicAudioSO", "fields": )" + fields + "}");
    return assets->load<Morv::BasicAudioSO>(path);
}

void AudioRig::load(const std::vector<std::string>& objects, const std::string& managerFields) {
    // managerFields is spliced in as bare members without braces, such as "_x": 1, and the comma
    // is added only when there is text, since a trailing comma would break the JSON.
    std::string list = R"({"name": "Dispatcher", "components": [{"type": "Morv.Dispatcher"}]},
        {"name": "Audio", "components": [{"type": "Morv.AudioManager", "fields": {
          "_mixer": "data/Mixer.json", "_audioParent": "Audio")" +
                       (managerFields.empty() ? "" : ", " + managerFields) + "}}]}";
    for (const std::string& o : objects) list += ",\n" + o;
    content.put("scenes/S.json", "{\"objects\": [" + list + "]}");
    platform::Instantiator::instantiateScene(*assets->parseScene("scenes/S.json"), engine.activeScene(),
                                             *assets);
}

Morv::AudioManager& AudioRig::manager() {
    Morv::AudioManager* found = Morv::AudioManager::instance();
    if (!found) throw std::logic_error("no audio manager");
    return *found;
}

float AudioRig::heardFrequency(float seconds) {
    frames(1);
    return testing_support::LoopbackAudio::frequency(audio.render(seconds));
}

float AudioRig::heardLevel(float seconds) {
    frames(1);
    return testing_support::LoopbackAudio::level(audio.render(seconds));
}

}  // namespace audio_test
