/*
 * Builds a scratch assets folder from the shipped audio data and the test tones, points the
 * resources at it and attaches an audio system to the engine. A test may edit the copied assets,
 * then loads scene objects taken from the shipped scenes, steps frames and measures the rendered
 * sound. The assets root and the asset database are shared by the process, so the destructor has
 * to undo what the constructor set up.
 */
#include "tests/game/audio/GameAudioRig.h"

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Engine.h"
#include "platform/storage/Resources.h"

namespace game_audio_test {

namespace fs = std::filesystem;

namespace {

const std::string kSource = GELATOWER_SOURCE_DIR;

// The object named `name` of a shipped scene, as text.
std::string sceneObject(const std::string& scene, const std::string& name) {
    // A scene file that cannot be opened leaves nothing to parse, and the parser throws; an object
    // that is not found throws below. Either way a renamed scene or object fails the test loudly.
    std::ifstream in(kSource + "/assets/scenes/" + scene);
    const nlohmann::json json = nlohmann::json::parse(in);
    for (const auto& object : json["objects"])
        if (object.value("name", "") == name) return object.dump();
    throw std::logic_error("no object " + name + " in " + scene);
}

}  // namespace

GameAudioRig::GameAudioRig() {
    const fs::path root = content.path();
    // The parent folder must exist first, because a recursive copy creates the target folder
    // itself but not the folders above it.
    fs::create_directories(root / "data");
    fs::copy(kSource + "/assets/data/audio", root / "data/audio", fs::copy_options::recursive);
    fs::copy_file(kSource + "/assets/data/DataSO.json", root / "data/DataSO.json");
    fs::create_directories(root / "resources");
    fs::copy(kSource + "/assets/resources/Audio", root / "resources/Audio", fs::copy_options::recursive);
    // The tones land beside the shipped clips. copy_file refuses to overwrite, so a tone sharing a
    // file name with a clip throws instead of replacing it.
    for (const auto& tone : fs::directory_iterator(kSource + "/tests/support/clips"))
        fs::copy_file(tone.path(), root / "resources/Audio" / tone.path().filename());
    platform::Resources::setAssetsRoot(content.path());
    engine.addSystem(system);
}

GameAudioRig::~GameAudioRig() {
    // The system is a member of this class while the engine belongs to the base, so the engine
    // outlives it and must let go of it first.
    engine.removeSystem(system);
    // Drops the assets loaded from this folder, so that a later test with its own folder does not
    // receive them from the shared database.
    platform::AssetDatabase::shared().unloadAll();
    platform::Resources::setAssetsRoot("");
}

std::string GameAudioRig::playerObject() {
    return sceneObject("Boot.json", "AudioPlayer");
}

std::string GameAudioRig::audioObject() {
    return sceneObject("Game.json", "Audio");
}

void GameAudioRig::load(const std::vector<std::string>& objects) {
    // The dispatcher heads the list, and the given objects follow in the caller's order, separated
    // by commas.
    std::string list = R"({"name": "Dispatcher", "components": [{"type": "Morv.Dispatcher"}]})";
    for (const std::string& o : objects) list += ",\n" + o;
    content.put("scenes/S.json", "{\"objects\": [" + list + "]}");
    platform::AssetDatabase& assets = platform::AssetDatabase::shared();
    platform::Instantiator::instantiateScene(*assets.parseScene("scenes/S.json"), engine.activeScene(),
                                             assets);
}

// Call it before load, since it changes the file and not an asset already in memory. The reading
// stream is a temporary that closes at the end of its statement, before the same file is opened
// again for writing.
void GameAudioRig::editAsset(const std::string& path, const std::function<void(nlohmann::json&)>& edit) {
    const std::string file = content.file(path);
    nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
    edit(json);
    std::ofstream(file) << json.dump();
}

AudioPlayer& GameAudioRig::player() {
    // The cast yields null both when there is no instance and when it is of another type, so one
    // check covers both.
    auto* found = dynamic_cast<AudioPlayer*>(AudioPlayer::instance());
    if (!found) throw std::logic_error("no audio player");
    return *found;
}

Morv::AudioManager& GameAudioRig::manager() {
    Morv::AudioManager* found = Morv::AudioManager::instance();
    if (!found) throw std::logic_error("no audio manager");
    return *found;
}

float GameAudioRig::heardFrequency(float seconds) {
    frames(1);
    return testing_support::LoopbackAudio::frequency(audio.render(seconds));
}

float GameAudioRig::heardLevel(float seconds) {
    frames(1);
    return testing_support::LoopbackAudio::level(audio.render(seconds));
}

}  // namespace game_audio_test
