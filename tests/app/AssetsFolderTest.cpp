/*
 * Checks how the assets folder is looked for, chosen and tested for completeness. Candidate places
 * are worked out from an environment value and the executable's path, the first usable one is
 * taken, and its files are then compared with a list. The file tests run against a scratch tree
 * that the fixture builds and deletes around each test, while the place and message checks work on
 * paths and text alone.
 */
#include "app/AssetsFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;
using app::AssetsFolder;
using app::AssetsPlace;

// The executable as it is built (in the build folder) and as installed into a prefix (bin/gelatower).
const fs::path kBuiltExecutable = fs::path(GELATOWER_BINARY_DIR) / "app" / "gelatower";

// Flattens each place to "folder (what)", so one comparison covers the path, its label and the
// order, and a failure prints readable text.
std::vector<std::string> folders(const std::vector<AssetsPlace>& places) {
    std::vector<std::string> out;
    for (const AssetsPlace& place : places) out.push_back(place.folder + " (" + place.what + ")");
    return out;
}

class AssetsFolderTest : public ::testing::Test {
  protected:
    // The process id keeps parallel runs apart; the removal clears what an earlier process with
    // the same id may have left behind.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("assets_folder_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "prefix" / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next step. An existing file is truncated, which the manifest rewrites below rely on.
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    fs::path root_;
};

TEST_F(AssetsFolderTest, PlacesInOrderTheSourceTreeOnlyForTheBuiltExecutable) {
    const std::string installed = (root_ / "prefix" / "share" / "gelatower" / "assets").string();
    const fs::path executable = root_ / "prefix" / "bin" / "gelatower";
    struct Case {
        const char* environment;
        fs::path executable;
        std::vector<std::string> expected;
    };
    // An empty environment value counts as unset, and an empty executable path yields no place of
    // its own. The installed folder is found from the executable: prefix/bin/gelatower gives
    // prefix/share/gelatower/assets, and likewise app/gelatower in the build folder gives
    // share/gelatower/assets there.
    const Case cases[] = {
        {"/env/assets",
         kBuiltExecutable,
         {"/env/assets (GELATOWER_ASSETS)", GELATOWER_SOURCE_DIR "/assets (the source tree)",
          fs::path(GELATOWER_BINARY_DIR "/share/gelatower/assets").lexically_normal().string() +
              " (the installed data folder)"}},
        {nullptr, executable, {installed + " (the installed data folder)"}},
        {"", executable, {installed + " (the installed data folder)"}},
        {"/env/assets", "", {"/env/assets (GELATOWER_ASSETS)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folders(AssetsFolder::places(c.environment, c.executable)), c.expected) << c.executable;
}

TEST_F(AssetsFolderTest, FindTakesTheFirstFolderOrNamesEveryPlaceLookedAt) {
    fs::create_directories(root_ / "second");
    write(root_ / "a-file", "");
    // One path that does not exist, one that is a plain file and one real folder: existing is not
    // enough, so the first two are passed over.
    const std::vector<AssetsPlace> places = {{(root_ / "none").string(), "GELATOWER_ASSETS"},
                                             {(root_ / "a-file").string(), "the source tree"},
                                             {(root_ / "second").string(), "the installed data folder"}};
    std::string error;
    EXPECT_EQ(AssetsFolder::find(places, error), (root_ / "second").string());
    EXPECT_EQ(error, "");

    EXPECT_EQ(AssetsFolder::find({places[0], places[1]}, error), std::nullopt);
    EXPECT_EQ(error, "no assets folder: looked in '" + places[0].folder + "' (GELATOWER_ASSETS), '" +
                         places[1].folder +
                         "' (the source tree); give one with --assets DIR or GELATOWER_ASSETS");
}

TEST_F(AssetsFolderTest, MissingFilesAreThoseTheManifestListsOrElseTheRequiredOnes) {
    const fs::path folder = root_ / "assets";
    write(folder / "scenes" / "Boot.json", "{}");
    write(folder / "templates" / "Cone.json", "{}");
    fs::create_directories(folder / "data" / "Level.json");  // a folder where a file belongs
    const std::vector<std::string> required = {"scenes/Boot.json", "scenes/Game.json"};
    EXPECT_EQ(AssetsFolder::missingFiles(folder.string(), required),
              std::vector<std::string>{"scenes/Game.json"});

    // With a manifest, its list is checked instead; empty lines and a last line without a newline count.
    write(folder / AssetsFolder::kManifest,
          "scenes/Boot.json\n\ndata/Level.json\ntemplates/Cone.json\nsettings/x.json");
    EXPECT_EQ(AssetsFolder::missingFiles(folder.string(), required),
              (std::vector<std::string>{"data/Level.json", "settings/x.json"}));
    // scenes/Game.json is still absent, yet nothing is reported: the manifest replaces the
    // required list and does not add to it.
    write(folder / AssetsFolder::kManifest, "scenes/Boot.json\ntemplates/Cone.json\n");
    EXPECT_EQ(AssetsFolder::missingFiles(folder.string(), required), std::vector<std::string>{});

    // A manifest that cannot be read is what is missing, and nothing is logged beside the caller's one line.
    fs::remove(folder / AssetsFolder::kManifest);
    // A folder under the manifest's name exists but cannot be read as a file. The file had to be
    // removed first, since a folder cannot be created over it.
    fs::create_directories(folder / AssetsFolder::kManifest);
    platform::LogCapture log;
    EXPECT_EQ(AssetsFolder::missingFiles(folder.string(), required), std::vector<std::string>{"MANIFEST"});
    EXPECT_EQ(log.texts(), std::vector<std::string>{});
}

// Up to three names are written out; with five missing, a, b and c are named and 5 - 3 = 2 are
// counted.
TEST_F(AssetsFolderTest, TheIncompleteMessageNamesThreeFilesAndCountsTheRest) {
    EXPECT_EQ(AssetsFolder::incompleteMessage("/d", {"a.json"}),
              "the assets folder '/d' is incomplete: missing a.json");
    EXPECT_EQ(AssetsFolder::incompleteMessage("/d", {"a", "b", "c", "d", "e"}),
              "the assets folder '/d' is incomplete: missing a, b, c and 2 more");
}

}  // namespace
