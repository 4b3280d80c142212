/*
 * Checks how clips are found, decoded, cached and refused. Loading goes either through the default
 * resources folder or through a scratch folder that the test fills itself. A failed load returns
 * null and logs a warning, which LogCapture collects for comparison. The last test builds clips
 * straight from samples to pin down the constructor's rules.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::AudioClip;
using platform::LogCapture;
using platform::LogLevel;
using storage_test::TempDir;

TEST(AudioClipTest, DecodesAShippedClipOnceAndSharesIt) {
    std::shared_ptr<AudioClip> clip = AudioClip::load("Audio/ConePicked");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Audio/ConePicked");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_NEAR(clip->length(), 0.14f, 0.01f);
    int16_t peak = 0;
    for (int16_t s : clip->samples()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    // The loudest sample must exceed 4095, an eighth of full scale, so a decoder that returned
    // only zeros would fail here.
    EXPECT_GT(peak, 32767 / 8) << "the clip is not silence";
    // The pointers are compared, not the contents: the path with its extension and the path
    // without it must both lead to the clip already loaded.
    EXPECT_EQ(AudioClip::load("Audio/ConePicked.ogg"), clip);
    EXPECT_EQ(AudioClip::load("Audio/ConePicked"), clip);
}

TEST(AudioClipTest, AMissingOrUndecodableFileWarnsOnceNamingIt) {
    TempDir assets;
    // The text begins with the real Ogg page marker, so looking at the first four bytes is not
    // enough to reject it.
    assets.put("resources/Audio/Broken.ogg", "OggS but not really a Vorbis stream");
    assets.put("resources/Audio/Empty.ogg", "");
    const std::string folder = assets.file("resources");
    struct Case {
        std::string path;
        std::string warning;
    };
    const Case cases[] = {
        {"Audio/Missing", "[AudioClip::load] No clip from '" + folder +
                              "/Audio/Missing.ogg': there is no such file; the sound is silent"},
        {"Audio/Broken", "[AudioClip::load] No clip from '" + folder +
                             "/Audio/Broken.ogg': not an Ogg Vorbis stream; the sound is silent"},
        {"Audio/Empty", "[AudioClip::load] No clip from '" + folder +
                            "/Audio/Empty.ogg': not an Ogg Vorbis stream; the sound is silent"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps its warnings apart from those of the case before.
        LogCapture log;
        EXPECT_EQ(AudioClip::load(folder, c.path), nullptr) << c.path;
        // The second load fails as well but must stay quiet, since the list below holds exactly
        // one warning.
        EXPECT_EQ(AudioClip::load(folder, c.path), nullptr) << c.path;
        EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{c.warning}) << c.path;
    }
}

TEST(AudioClipTest, AFileThatTurnsUpLaterIsFoundByTheNextLoad) {
    TempDir assets;
    const std::string folder = assets.file("resources");
    LogCapture log;
    EXPECT_EQ(AudioClip::load(folder, "Audio/Late"), nullptr);
    std::filesystem::create_directories(folder + "/Audio");
    std::filesystem::copy_file(platform::Resources::folder() + "/Audio/ConePicked.ogg",
                               folder + "/Audio/Late.ogg");
    // The earlier failure must not be remembered as final: once the file exists, the same path
    // loads.
    std::shared_ptr<AudioClip> clip = AudioClip::load(folder, "Audio/Late");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Audio/Late");
    // The one warning comes from the first load; the successful one adds none.
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);
}

TEST(AudioClipTest, PathsOutsideTheResourcesFolderNameNoClip) {
    // The four paths differ in kind: one climbs out with "..", one is absolute, one is empty and
    // one contains a NUL. The explicit length 3 keeps the string from ending at that NUL.
    const std::vector<std::string> paths = {"../assets/resources/Audio/ConePicked", "/etc/passwd", "",
                                            std::string("A\0B", 3)};
    for (const std::string& path : paths) {
        LogCapture log;
        EXPECT_FALSE(AudioClip::isValidPath(path)) << path;
        EXPECT_EQ(AudioClip::load(path), nullptr) << path;
        EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u) << path;
    }
    EXPECT_TRUE(AudioClip::isValidPath("Audio/Sub/Clip"));
}

TEST(AudioClipTest, ClipsHoldWholeMonoOrStereoFrames) {
    // The three refusals are a channel count above two, a zero sample rate, and five samples,
    // which cannot be split into stereo pairs.
    EXPECT_THROW(AudioClip("bad", 3, 44100, std::vector<int16_t>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip("bad", 1, 0, std::vector<int16_t>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip("bad", 2, 44100, std::vector<int16_t>(5)), std::invalid_argument);
    // 9600 samples in two channels are 4800 frames, and at 48000 frames a second they last 0.1 s.
    AudioClip stereo("stereo", 2, 48000, std::vector<int16_t>(9600));
    EXPECT_EQ(stereo.frames(), 4800u);
    EXPECT_FLOAT_EQ(stereo.length(), 0.1f);
    EXPECT_NE(stereo.serial(), AudioClip("other", 1, 48000, {}).serial());
}

}  // namespace
