/*
 * Loads clips by resource path, both from the shipped resources folder and from temporary folders
 * filled with good, broken or absent files, and checks what comes back. Loading and decoding are
 * tested as separate stages: load gives a clip whose frame count and channels are already known,
 * and samples() brings out the sound. A LogCapture counts the warnings, so it has to exist before
 * the call under test. Most failures are expected to give a null clip and one warning, while a
 * body that cannot be decoded gives silence.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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
    // std::abs works on int here, so its result is cast back to int16_t to match the type of the
    // running peak.
    for (int16_t s : clip->samples()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    // An eighth of full scale is 4095, so the loudest sample has to be at least 4096.
    EXPECT_GT(peak, 32767 / 8) << "the clip is not silence";
    // These compare pointers: with or without the extension, the path must give the very clip
    // already held in this test, not an equal copy.
    EXPECT_EQ(AudioClip::load("Audio/ConePicked.ogg"), clip);
    EXPECT_EQ(AudioClip::load("Audio/ConePicked"), clip);
}

TEST(AudioClipTest, AMissingOrUndecodableFileWarnsOnceNamingIt) {
    TempDir assets;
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
        // A fresh capture for each case keeps the warnings of one path out of the count of the
        // next.
        LogCapture log;
        EXPECT_EQ(AudioClip::load(folder, c.path), nullptr) << c.path;
        EXPECT_EQ(AudioClip::load(folder, c.path), nullptr) << c.path;
        // Comparing with a list of one entry checks the count as well as the text: the second load
        // of the same path fails again but adds no warning.
        EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{c.warning}) << c.path;
    }
}

TEST(AudioClipTest, TheHeadersGiveTheLengthOfEveryShippedClipBeforeItIsDecoded) {
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(platform::Resources::folder() + "/Audio")) {
        // Files with another extension are passed over, as load would look for a clip under their
        // stem.
        if (entry.path().extension() != AudioClip::kExtension) continue;
        const std::string name = "Audio/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        std::shared_ptr<AudioClip> clip = AudioClip::load(name);
        ASSERT_NE(clip, nullptr);
        // The frame count is read before samples() is called, so that it comes from the headers
        // and can be compared with what the decode gives.
        const size_t frames = clip->frames();
        EXPECT_GT(frames, 0u);
        // The decode that follows gives as many frames as the headers said, and sound, not the silence
        // a body that does not decode is replaced by (with its warning).
        LogCapture log;
        const std::vector<int16_t>& samples = clip->samples();
        EXPECT_EQ(samples.size(), frames * static_cast<size_t>(clip->channels()));
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t sample) { return sample != 0; }));
        EXPECT_TRUE(log.texts(LogLevel::Warning).empty());
        ++clips;
    }
    // Without a lower bound an empty folder would pass, since the loop would check nothing.
    EXPECT_GE(clips, 10);
}

TEST(AudioClipTest, ABodyThatDoesNotDecodeWarnsWhenPlayedAndIsSilenceOfItsLength) {
    // The first page (the identification header) and the last page of a real clip, with noise between
    // them where the setup header and the sound should be.
    const std::string original = platform::Resources::folder() + "/Audio/ConePicked.ogg";
    std::ifstream in(original, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An Ogg page header has 27 fixed bytes, the last of which (index 26) counts the entries of
    // the segment table after it. The Vorbis identification packet is 30 bytes, so with one
    // segment the first page ends at 27 + 1 + 30 = 58.
    const size_t firstPage = 27 + static_cast<unsigned char>(bytes[26]) + 30;
    // Each Ogg page begins with "OggS", so the last match starts the final page. Its header holds
    // the end position of the stream, from which the length can be told without decoding.
    const size_t lastPage = bytes.rfind("OggS");
    ASSERT_LT(firstPage, lastPage);
    TempDir assets;
    assets.put("resources/Audio/Noisy.ogg",
               bytes.substr(0, firstPage) + std::string(400, '\x5a') + bytes.substr(lastPage));
    const std::string folder = assets.file("resources");

    LogCapture log;
    std::shared_ptr<AudioClip> clip = AudioClip::load(folder, "Audio/Noisy");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(log.texts(LogLevel::Warning).empty()) << "nothing is decoded at load";
    const std::shared_ptr<AudioClip> shipped = AudioClip::load("Audio/ConePicked");
    // The length matches the shipped clip although the sound between the two kept pages is gone.
    EXPECT_EQ(clip->frames(), shipped->frames());
    EXPECT_EQ(clip->channels(), shipped->channels());
    EXPECT_EQ(clip->samples(), std::vector<int16_t>(clip->frames() * clip->channels(), 0));
    // A second call must not warn again: the list below still has one entry.
    clip->samples();
    EXPECT_EQ(
        log.texts(LogLevel::Warning),
        std::vector<std::string>{"[AudioClip::samples] 'Audio/Noisy' does not decode: not an Ogg Vorbis "
                                 "stream; the sound is silent"});
}

TEST(AudioClipTest, AFileThatTurnsUpLaterIsFoundByTheNextLoad) {
    TempDir assets;
    const std::string folder = assets.file("resources");
    LogCapture log;
    EXPECT_EQ(AudioClip::load(folder, "Audio/Late"), nullptr);
    // The copy needs its target folder, which copy_file does not create.
    std::filesystem::create_directories(folder + "/Audio");
    std::filesystem::copy_file(platform::Resources::folder() + "/Audio/ConePicked.ogg",
                               folder + "/Audio/Late.ogg");
    std::shared_ptr<AudioClip> clip = AudioClip::load(folder, "Audio/Late");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Audio/Late");
    // The one warning is from the failed load. A path that failed before is looked up again, and
    // the load that succeeds adds no warning.
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);
}

TEST(AudioClipTest, PathsOutsideTheResourcesFolderNameNoClip) {
    // The first path climbs out and names a folder on the way back in, and is refused for its
    // form. The last is built with its length, as a plain literal would end at the zero byte and
    // become the valid-looking "A".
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
    // Six samples divide evenly by three channels, so the channel count alone is at fault here. In
    // the same way the next line isolates the zero rate, and the one after it the half frame left
    // by 5 samples in stereo.
    EXPECT_THROW(AudioClip("bad", 3, 44100, std::vector<int16_t>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip("bad", 1, 0, std::vector<int16_t>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip("bad", 2, 44100, std::vector<int16_t>(5)), std::invalid_argument);
    AudioClip stereo("stereo", 2, 48000, std::vector<int16_t>(9600));
    // 9600 samples over 2 channels are 4800 frames, and 4800 / 48000 is 0.1 s.
    EXPECT_EQ(stereo.frames(), 4800u);
    EXPECT_FLOAT_EQ(stereo.length(), 0.1f);
    // A clip with no samples can be constructed, and two clips alive together have different
    // serials.
    EXPECT_NE(stereo.serial(), AudioClip("other", 1, 48000, {}).serial());
}

}  // namespace
