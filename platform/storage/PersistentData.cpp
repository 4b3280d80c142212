/*
 * Chooses the one folder for data that outlives the run and makes folders ready for use. The
 * choice sits in a process-wide slot that path() fills from the environment when it is still empty
 * and setPath() overwrites at any time. Choosing creates nothing on disk: folders are made by
 * ensureDirectory(), which checkWritable() runs before its own probe.
 */
#include "platform/storage/PersistentData.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

namespace {

// Empty until the first path() or setPath(); after that it holds a value for the rest of the run.
std::optional<std::string>& chosenPath() {
    static std::optional<std::string> path;
    return path;
}

// Drops trailing slashes but keeps a lone "/".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// An empty HOME counts as unset. With no password entry either, "." makes the default relative to
// the working directory.
std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

}  // namespace

std::string PersistentData::defaultPath() {
    // Relative values of XDG_DATA_HOME are invalid and ignored, as the base-directory convention asks.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Trimming first avoids a double slash: "/data/" gives "/data/gelatower".
    if (xdg != nullptr && xdg[0] == '/') return withoutTrailingSlash(xdg) + "/gelatower";
    return withoutTrailingSlash(homeDirectory()) + "/.local/share/gelatower";
}

const std::string& PersistentData::path() {
    std::optional<std::string>& path = chosenPath();
    if (!path) path = defaultPath();
    // Refers to the slot itself, so a later setPath() changes the string a caller still holds;
    // copy it to keep the old path.
    return *path;
}

void PersistentData::setPath(std::string directory) {
    if (directory.empty()) {
        chosenPath() = defaultPath();
    } else {
        chosenPath() = withoutTrailingSlash(std::move(directory));
    }
}

FileResult<> PersistentData::ensureDirectory(const std::string& directory) {
    std::error_code code;
    // A folder that already exists leaves `code` clear, so repeated calls succeed.
    std::filesystem::create_directories(directory, code);
    // Some standard libraries report a file in the way as success; it is not a folder all the same.
    if (!code && !std::filesystem::is_directory(directory, code))
        code = std::make_error_code(std::errc::not_a_directory);
    if (!code) return FileResult<>::done();
    return FileResult<>::failed("PersistentData::ensureDirectory",
                                "Cannot create the folder '" + directory + "': " + code.message());
}

FileResult<> PersistentData::checkWritable(const std::string& directory) {
    if (FileResult<> folder = ensureDirectory(directory); !folder) return folder;
    // The name has the form AtomicFile::removeStaleTemporaries looks for, so a probe left by a
    // killed process can be cleared like any other leftover.
    std::string probe = withoutTrailingSlash(directory) + "/.write-check.tmp.XXXXXX";
    // Creating a real file also catches a read-only file system, which permission bits would not
    // show. mkostemp writes the final name into `probe`, which unlink needs below.
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return FileResult<>::failed(
            "PersistentData::checkWritable",
            "Cannot write in the folder '" + directory + "': " + std::strerror(errno));
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return FileResult<>::done();
}

}  // namespace platform
