/*
 * Checks mixer groups: finding them by name or path, adding up decibels along the parent chain,
 * and setting volumes through exposed parameters. Each test hands a JSON list of groups to the
 * fixture, which writes it as an asset and loads it through an AssetDatabase. The second test runs
 * ContentCheck over faulty lists and compares the problem reported for each.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::AudioMixer;
using platform::LogCapture;
using platform::LogLevel;

class AudioMixerTest : public ::testing::Test {
  protected:
    std::shared_ptr<AudioMixer> mixer(const std::string& groups) {
        folder.put("data/Mixer.json", R"({"type": "AudioMixer", "fields": {"groups": )" + groups + "}}");
        // Each call rewrites the same path, so what was loaded before is dropped first; otherwise
        // the load could return the mixer of an earlier list.
        assets.unloadAll();
        return assets.load<AudioMixer>("data/Mixer.json");
    }
    // The folder is declared before the database because the database is constructed from its
    // path.
    storage_test::TempDir folder;
    platform::AssetDatabase assets{folder.path()};
};

TEST_F(AudioMixerTest, GroupsAreFoundByNameOrPathAndSetByTheirExposedParameter) {
    auto m = mixer(R"([{"name": "Master", "volumeParameter": "MasterVolume", "volume": -3},
                       {"name": "Music", "parent": "Master", "volumeParameter": "MusicVolume", "volume": -6},
                       {"name": "Effects", "parent": "Master"}])");
    auto music = m->findMatchingGroups("Music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(m->findMatchingGroups("Master/Music"), music);
    EXPECT_EQ(music.front()->path(), "Master/Music");
    EXPECT_TRUE(m->findMatchingGroups("Master/Nothing").empty());
    // Decibels add along the parents: -6 for Music and -3 for Master make -9 dB, a gain of about
    // 0.355.
    EXPECT_NEAR(music.front()->gain(), std::pow(10.0f, -9.0f / 20.0f), 1e-5f);

    EXPECT_TRUE(m->setFloat("MasterVolume", 10.0f));
    EXPECT_EQ(m->getFloat("MasterVolume"), 10.0f);
    // Effects sets no volume of its own, so it follows Master: +10 dB is a gain of 10^0.5, about
    // 3.1623.
    EXPECT_NEAR(m->findMatchingGroups("Effects").front()->gain(), 3.1623f, 1e-3f);
    EXPECT_TRUE(m->setFloat("MusicVolume", 200.0f));
    EXPECT_EQ(m->getFloat("MusicVolume"), platform::AudioMixerGroup::kMaxVolumeDb);
    EXPECT_TRUE(m->setFloat("MusicVolume", -500.0f));
    // At the bottom of the range the gain is exactly zero, although Master still stands at +10 dB.
    EXPECT_EQ(music.front()->gain(), 0.0f);

    LogCapture log;
    // The group Effects exists but exposes no parameter, so the name is unknown. Only the set
    // warns; the get just returns nothing.
    EXPECT_FALSE(m->setFloat("EffectsVolume", 0.0f));
    EXPECT_EQ(m->getFloat("EffectsVolume"), std::nullopt);
    EXPECT_EQ(log.texts(LogLevel::Warning),
              std::vector<std::string>{
                  "[AudioMixer::setFloat] No group of 'data/Mixer.json' exposes 'EffectsVolume'"});
}

TEST_F(AudioMixerTest, ContentChecksNameTheFaultyGroup) {
    struct Case {
        std::string groups;
        std::string problem;  // empty: none
    };
    // Groups refer backwards only: in the fifth case Music names Master as its parent before
    // Master is listed, and that is reported at index 0.
    const Case cases[] = {
        {R"([{"name": "Master"}, {"name": "Music", "parent": "Master"}])", ""},
        {R"([])", "data/Mixer.json: /fields/groups: at least one group"},
        {R"([{"name": ""}])", "data/Mixer.json: /fields/groups/0/name: a group name"},
        {R"([{"name": "Master"}, {"name": "Master"}])",
         "data/Mixer.json: /fields/groups/1/name: a name no earlier group has"},
        {R"([{"name": "Music", "parent": "Master"}, {"name": "Master"}])",
         R"(data/Mixer.json: /fields/groups/0/parent: the name of an earlier group, or "")"},
        {R"([{"name": "A", "volumeParameter": "V"}, {"name": "B", "volumeParameter": "V"}])",
         "data/Mixer.json: /fields/groups/1/volumeParameter: a parameter no earlier group exposes"},
    };
    for (const Case& c : cases) {
        // A faulty mixer still loads, since the result is dereferenced here; the faults come out
        // in the content check.
        auto lines = platform::ContentCheck::checkAsset("data/Mixer.json", *mixer(c.groups), assets);
        EXPECT_EQ(lines, c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem})
            << c.groups;
    }
}

}  // namespace
