#pragma once
// Where the game's content is found when --assets does not name it. The places, in order:
//   1. the folder GELATOWER_ASSETS names, when it is set and not empty;
//   2. for a run of the executable in its own build folder, the assets/ of the source tree it was built
//      from (an installed copy never reads the source tree, even when that tree is still there);
//   3. the installed data folder, <prefix>/share/gelatower/assets, found relative to the executable
//      (<prefix>/bin/gelatower), so that a prefix that was moved as a whole still works.
// The first place that is a folder is used; when none is, the error names every place looked at.
//
// The install puts a manifest in the installed data folder ("MANIFEST": one asset path a line, the files
// installed beside it). A folder with a manifest is complete when every file it lists is there; a folder
// without one (the source tree, a copy given with --assets) when it holds the files the host starts from.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AssetsPlace {
    std::string folder;
    std::string what;  // how the error names the place: "GELATOWER_ASSETS", "the installed data folder"
};

class AssetsFolder {
  public:
    static constexpr const char* kManifest = "MANIFEST";

    // The places to look at for the executable at `executable` (a canonical path; empty when unknown) and
    // the value of GELATOWER_ASSETS (null when it is not set).
    static std::vector<AssetsPlace> places(const char* environment, const std::filesystem::path& executable);
    // places() for this process: GELATOWER_ASSETS and the executable's path from /proc/self/exe.
    static std::vector<AssetsPlace> places();

    // The first of `places` that is a folder; nullopt, with one line naming every place, when none is.
    static std::optional<std::string> find(const std::vector<AssetsPlace>& places, std::string& error);

    // The asset paths `folder` lacks, in the order listed: those its manifest lists, or, without a manifest,
    // those of `required`. Empty when the folder is complete.
    static std::vector<std::string> missingFiles(const std::string& folder,
                                                 const std::vector<std::string>& required);
    // One line naming up to three of `missing` and how many more there are.
    static std::string incompleteMessage(const std::string& folder, const std::vector<std::string>& missing);
};

}  // namespace app
