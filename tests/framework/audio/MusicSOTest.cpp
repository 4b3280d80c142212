/*
 * Checks a music asset by playing it through an audio source and measuring the rendered mix, not
 * only the settings on the source. A test writes the asset as JSON into the rig's content, loads
 * it and hands the source to each of its calls. Frames move the fades on and renders move the
 * sound on, so a test that wants both in step has to advance both.
 */
#include "framework/audio/MusicSO.h"

#include <gtest/gtest.h>

#include "platform/assets/ContentCheck.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "tests/framework/audio/AudioRig.h"

namespace {

using audio_test::AudioRig;
using platform::AudioSource;
using platform::LogCapture;
using platform::LogLevel;

class MusicSOTest : public AudioRig {
  protected:
    void SetUp() override {
        // Music loads from the game's resources folder: this rig's content.
        platform::Resources::setAssetsRoot(content.path());
        source = &platform::SceneObject::create("Music").addComponent<AudioSource>();
    }
    // The text of `fields` goes in unchanged, so it must be a whole JSON object. Each call
    // overwrites the same path; unloading first makes the load read the new text and not hand back
    // an asset loaded from that path earlier.
    std::shared_ptr<Morv::MusicSO> music(const std::string& fields) {
        content.put("data/Music.json", R"({"type": "Morv.MusicSO", "fields": )" + fields + "}");
        assets->unloadAll();
        return assets->load<Morv::MusicSO>("data/Music.json");
    }
    // One frame, then its 1/60 s of the mix.
    float frameLevel() {
        // The frame comes before the render, so the level measured already includes the fade step
        // of that frame.
        frames(1);
        return audio.level(audio.render(kFrame));
    }
    AudioSource* source = nullptr;
};

TEST_F(MusicSOTest, PlayLoadsTheClipOnceAndSetsTheSourceUp) {
    auto m = music(R"({"_assetName": "Tone440", "_volume": 0.8, "_pitch": 1.5, "_loop": false})");
    EXPECT_EQ(m->assetFullPath(), "Audio/Tone440");
    EXPECT_EQ(m->music(), nullptr) << "nothing loads before the first play";
    m->play(*source);
    ASSERT_NE(m->music(), nullptr);
    auto clip = m->music();
    EXPECT_EQ(source->clip(), clip);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_FALSE(source->loop());
    // The 440 Hz tone at pitch 1.5 sounds at 660 Hz, so this proves that the pitch reaches the mix
    // and not just the source.
    EXPECT_NEAR(audio.frequency(audio.render(0.1f)), 660.0f, 7.0f);
    m->play(*source);
    EXPECT_EQ(m->music(), clip);
    platform::AudioClip::clearCache();
    m->play(*source);
    EXPECT_EQ(m->music(), clip) << "the asset keeps its clip";
}

TEST_F(MusicSOTest, FadeInRisesSlowlyThenSteeplyToTheVolume) {
    auto m = music(R"({"_assetName": "Tone440", "_volume": 0.8})");
    m->play(*source);
    bool done = false;
    m->fadeIn(1.0f, *source, [&] { done = true; });
    EXPECT_EQ(source->volume(), 0.0f);
    // An animation started during a frame first moves in the next one: 61 frames reach 1 s of fade.
    std::vector<float> levels;
    for (int i = 0; i < 61; ++i) levels.push_back(frameLevel());
    EXPECT_TRUE(done);
    EXPECT_NEAR(source->volume(), 0.8f, 1e-5f);
    // Index 30 is 30/60 s into the fade. In-expo gives about 2^(10 * (0.5 - 1)) = 1/32 there, well
    // under the tenth allowed.
    EXPECT_LT(levels[30], 0.1f * levels[60]) << "in-expo: far below half way at half time";
    EXPECT_GT(levels[60], 0.02f);
    for (int i = 35; i < 61; ++i) EXPECT_GE(levels[i] + 1e-4f, levels[i - 1]) << i;
}

TEST_F(MusicSOTest, FadeOutOverOneSecondDropsTheMixToNothingAndThenStops) {
    auto m = music(R"({"_assetName": "Tone440"})");
    m->play(*source);
    const float start = frameLevel();
    std::vector<std::string> order;
    // The callback notes the state it finds, and comparing the whole list below also proves that
    // it ran exactly once.
    m->fadeOut(1.0f, *source, [&] { order.push_back(source->isPlaying() ? "playing" : "stopped"); });
    std::vector<float> levels;
    for (int i = 0; i < 61; ++i) levels.push_back(frameLevel());
    // The volume left is 1 minus the eased progress: about 31/32 at index 30, and at index 58
    // about 1 - 2^(-1/3) = 0.21, under the 0.35 allowed.
    EXPECT_GT(levels[30], 0.8f * start) << "in-expo keeps most of the level for most of the time";
    EXPECT_LT(levels[58], 0.35f * start);
    EXPECT_LT(levels[60], 0.01f * start) << "near zero by 1 s";
    EXPECT_LT(frameLevel(), 1e-6f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_EQ(order, std::vector<std::string>{"stopped"}) << "onComplete runs after the stop";
}

TEST_F(MusicSOTest, PauseAndResumeContinueWhereTheMusicWas) {
    auto m = music(R"({"_assetName": "Tone440"})");
    m->play(*source);
    audio.render(0.5f);
    m->pause(*source);
    const float at = source->time();
    EXPECT_LT(audio.level(audio.render(0.1f)), 1e-6f);
    m->resume(*source);
    // A tenth of a second was rendered during the pause; had the music run on, the time would be
    // 0.1 s off, ten times the tolerance.
    EXPECT_NEAR(source->time(), at, 0.01f);
    EXPECT_GT(audio.level(audio.render(0.1f)), 0.02f);
    m->stop(*source);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MusicSOTest, AMissingClipWarnsOncePlaysSilentAndIsLookedForAgain) {
    auto m = music(R"({"_assetName": "Later"})");
    LogCapture log;
    m->play(*source);
    m->play(*source);
    EXPECT_EQ(m->music(), nullptr);
    EXPECT_LT(audio.level(audio.render(0.1f)), 1e-6f);
    EXPECT_EQ(log.texts(LogLevel::Warning),
              std::vector<std::string>{"[AudioClip::load] No clip from '" +
                                       content.file("resources/Audio/Later.ogg") +
                                       "': there is no such file; the sound is silent"});
    std::filesystem::copy_file(content.file("resources/Audio/Tone300.ogg"),
                               content.file("resources/Audio/Later.ogg"));
    // Two failed plays gave one warning, yet the failure is not final: the same asset, without a
    // reload, finds the file once it exists.
    m->play(*source);
    EXPECT_NE(m->music(), nullptr);
    EXPECT_NEAR(audio.frequency(audio.render(0.1f)), 300.0f, 5.0f);
}

TEST_F(MusicSOTest, ContentChecksNameTheFaultyField) {
    struct Case {
        std::string fields;
        std::string problem;
    };
    const Case cases[] = {
        {R"({"_assetName": "Tone440"})", ""},
        {R"({})", "data/Music.json: /fields/_assetName: the name of a clip below Audio/"},
        {R"({"_assetName": "Tone440", "_volume": 2})",
         "data/Music.json: /fields/_volume: a value from 0 to 1"},
        {R"({"_assetName": "Tone440", "_pitch": 0})",
         "data/Music.json: /fields/_pitch: a value from 0.01 to 4"},
    };
    // Each row has at most one fault, so the expected list holds one entry or none. The rows all
    // load from the same path, hence the same prefix in the messages.
    for (const Case& c : cases)
        EXPECT_EQ(platform::ContentCheck::checkAsset("data/Music.json", *music(c.fields), *assets),
                  c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem})
            << c.fields;
}

}  // namespace
