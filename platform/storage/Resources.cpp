/*
 * Turns a resource name into a file below the assets root and reads it whole. loadText() goes
 * through loadTextAsset(), which gets the file from find() and its bytes from AtomicFile::read;
 * find() checks the name before it touches the disk. The root is a shared slot filled on first use
 * and consulted on each search, so setAssetsRoot() affects later lookups only.
 */
#include "platform/storage/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {

std::optional<std::string>& chosenRoot() {
    static std::optional<std::string> root;
    return root;
}

// An empty variable counts as unset; "assets" is relative to the working directory.
std::string defaultRoot() {
    const char* fromEnvironment = std::getenv("GELATOWER_ASSETS");
    return fromEnvironment != nullptr && fromEnvironment[0] != '\0' ? fromEnvironment : "assets";
}

// Relative, with no ".." component and no NUL byte: such a path stays below the resources folder.
bool staysInside(std::string_view path) {
    // System calls end a path at the first NUL, so the file opened would differ from the name
    // checked.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Compares whole components: "a/../b" is refused at its second one, while "a..b" passes.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Order decides between files of the same name: "en.txt" wins over "en.csv". The empty entry comes
// first, so a name that already has its extension matches as given.
constexpr std::string_view kTextExtensions[] = {"", ".txt", ".csv", ".json"};

}  // namespace

const std::string& Resources::assetsRoot() {
    std::optional<std::string>& root = chosenRoot();
    if (!root) root = defaultRoot();
    return *root;
}

void Resources::setAssetsRoot(std::string root) {
    chosenRoot() = root.empty() ? defaultRoot() : std::move(root);
}

std::string Resources::folder() {
    return assetsRoot() + "/resources";
}

std::optional<std::string> Resources::find(std::string_view path,
                                           std::span<const std::string_view> extensions) {
    if (!staysInside(path)) {
        Log::warning(
            "[Resources::find] Refused the resource path '{0}': it must be relative and stay inside '{1}'",
            path, folder());
        return std::nullopt;
    }
    const std::string base = folder() + "/" + std::string(path);
    for (std::string_view extension : extensions) {
        std::string candidate = base + std::string(extension);
        std::error_code ignored;
        // The error_code overload does not throw, so a failed check just moves on to the next
        // extension. A folder called "en" does not hide "en.txt".
        if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    std::optional<TextAsset> asset = loadTextAsset(path);
    if (!asset) return std::nullopt;
    return std::move(asset->text);
}

std::optional<TextAsset> Resources::loadTextAsset(std::string_view path) {
    const std::optional<std::string> file = find(path, kTextExtensions);
    if (!file) return std::nullopt;
    const FileResult<std::vector<uint8_t>> bytes = AtomicFile::read(*file);
    // The file was found a moment ago, so a failure here is logged, unlike a missing resource.
    if (!bytes) {
        Log::warning("[Resources::loadText] {0}", bytes.error);
        return std::nullopt;
    }
    // stem() drops only the last extension: "a.b.csv" is named "a.b". The bytes become text
    // unchanged, with no decoding.
    return TextAsset{std::filesystem::path(*file).stem().string(),
                     std::string(bytes.value.begin(), bytes.value.end())};
}

}  // namespace platform
