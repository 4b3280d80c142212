/*
 * Finds the folder the game's content is read from and checks that its files are there. places()
 * builds an ordered list of candidates, find() takes the first that is a folder, and
 * missingFiles() and incompleteMessage() turn a gap into one line for the user. Nothing is kept
 * between calls. The filesystem queries report through error codes, so a path that cannot be
 * examined counts as absent and does not throw.
 */
#include "app/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/storage/AtomicFile.h"

// The build defines GELATOWER_BUILD_FOLDER (the folder the executable is built in), GELATOWER_SOURCE_ASSETS
// (the source tree's assets folder) and GELATOWER_INSTALLED_ASSETS (the installed data folder relative to the
// installed executable's folder) for this file alone: app/CMakeLists.txt.

namespace app {

namespace {

bool isFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// True when `a` and `b` name the same existing folder.
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    // A build folder that does not exist gives false here, without an exception, so an installed
    // copy simply skips the source tree.
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

std::vector<AssetsPlace> AssetsFolder::places(const char* environment,
                                              const std::filesystem::path& executable) {
    std::vector<AssetsPlace> out;
    if (environment != nullptr && environment[0] != '\0') out.push_back({environment, "GELATOWER_ASSETS"});
    if (executable.empty()) return out;
    const std::filesystem::path folder = executable.parent_path();
    if (sameFolder(folder, GELATOWER_BUILD_FOLDER))
        out.push_back({GELATOWER_SOURCE_ASSETS, "the source tree"});
    // Normalising works on the text alone: /opt/g/bin joined with ../share becomes /opt/g/share,
    // whether or not the folder exists.
    out.push_back(
        {(folder / GELATOWER_INSTALLED_ASSETS).lexically_normal().string(), "the installed data folder"});
    return out;
}

std::vector<AssetsPlace> AssetsFolder::places() {
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", ec);
    // An empty path makes the other overload stop after GELATOWER_ASSETS, since the remaining
    // places are worked out from the executable.
    if (ec) executable.clear();
    return places(std::getenv("GELATOWER_ASSETS"), executable);
}

std::optional<std::string> AssetsFolder::find(const std::vector<AssetsPlace>& places, std::string& error) {
    // A candidate that is not a folder is passed over silently, and the next one is tried; error
    // is written when none fits.
    for (const AssetsPlace& place : places)
        if (isFolder(place.folder)) return place.folder;
    error = "no assets folder";
    const char* separator = ": looked in ";
    for (const AssetsPlace& place : places) {
        error += separator + ("'" + place.folder + "' (" + place.what + ")");
        separator = ", ";
    }
    error += "; give one with --assets DIR or GELATOWER_ASSETS";
    return std::nullopt;
}

std::vector<std::string> AssetsFolder::missingFiles(const std::string& folder,
                                                    const std::vector<std::string>& required) {
    const std::filesystem::path root(folder);
    std::vector<std::string> listed;
    std::error_code ec;
    const std::filesystem::path manifest = root / kManifest;
    if (std::filesystem::exists(manifest, ec)) {
        // A manifest that cannot be read is itself what is missing; the caller says so in its one line.
        const platform::FileResult<std::vector<uint8_t>> read = platform::AtomicFile::read(manifest.string());
        if (!read) return {kManifest};
        const std::vector<uint8_t>& bytes = read.value;
        std::string line;
        for (size_t i = 0; i <= bytes.size(); ++i) {
            // One step past the last byte acts as a newline, so a final line without one is still
            // listed. Blank lines add nothing.
            const char c = i < bytes.size() ? static_cast<char>(bytes[i]) : '\n';
            if (c != '\n') {
                line += c;
                continue;
            }
            if (!line.empty()) listed.push_back(std::move(line));
            line.clear();
        }
    } else {
        listed = required;
    }
    std::vector<std::string> missing;
    for (std::string& path : listed)
        if (std::error_code fileError; !std::filesystem::is_regular_file(root / path, fileError))
            missing.push_back(std::move(path));
    return missing;
}

std::string AssetsFolder::incompleteMessage(const std::string& folder,
                                            const std::vector<std::string>& missing) {
    constexpr size_t kNamed = 3;
    std::string out = "the assets folder '" + folder + "' is incomplete: missing ";
    for (size_t i = 0; i < missing.size() && i < kNamed; ++i) out += (i ? ", " : "") + missing[i];
    // Five missing files a to e read "missing a, b, c and 2 more".
    if (missing.size() > kNamed) out += " and " + std::to_string(missing.size() - kNamed) + " more";
    return out;
}

}  // namespace app
