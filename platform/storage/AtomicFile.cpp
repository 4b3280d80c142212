#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserStorage.h"
#endif

namespace platform {

namespace {

std::string reason(int code) {
    return std::strerror(code);
}

constexpr std::string_view kTemporaryInfix = ".tmp.";
constexpr size_t kTemporarySuffix = 6;  // the XXXXXX that mkostemp fills with letters and digits

// "<name>.tmp.XXXXXX", as replace() names its temporary files.
bool isTemporaryName(std::string_view name) {
    if (name.size() <= kTemporaryInfix.size() + kTemporarySuffix) return false;
    const size_t infix = name.size() - kTemporarySuffix - kTemporaryInfix.size();
    if (name.substr(infix, kTemporaryInfix.size()) != kTemporaryInfix) return false;
    for (char c : name.substr(name.size() - kTemporarySuffix))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Writes everything, resuming after interrupted or partial writes. Returns 0 or the errno value.
int writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

// fsync(2), 0 or the errno. The web page's files live in memory, and emscripten's fsync would stop the
// page to copy the whole storage out; there BrowserStorage::persist copies it once the file is in place.
int flushToDisk(int fd) {
#ifdef __EMSCRIPTEN__
    (void)fd;
    return 0;
#else
    return ::fsync(fd) == 0 ? 0 : errno;
#endif
}

// Flushes the folder entry of a rename. Filesystems that cannot sync folders answer EINVAL; the rename
// itself stands there, so that is not a failure.
int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int code = 0;
    if (const int flushCode = flushToDisk(fd); flushCode != 0 && flushCode != EINVAL) code = flushCode;
    ::close(fd);
    return code;
}

}  // namespace

FileResult<> AtomicFile::replace(const std::string& path, std::span<const uint8_t> bytes) {
    constexpr std::string_view kOperation = "AtomicFile::replace";
    std::string temporary = path + ".tmp.XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return FileResult<>::failed(kOperation,
                                    "Cannot create a temporary file for '" + path + "': " + reason(errno));
    }

    std::string step;
    int code = writeAll(fd, bytes.data(), bytes.size());
    if (code != 0) {
        step = "Cannot write '";
    } else if ((code = flushToDisk(fd)) != 0) {
        step = "Cannot flush to disk '";
    }
    // close() reports delayed write errors on some filesystems, so its result counts too.
    if (::close(fd) != 0 && code == 0) {
        code = errno;
        step = "Cannot write '";
    }
    if (code == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        code = errno;
        step = "Cannot rename the temporary file over '";
    }
    if (code != 0) {
        ::unlink(temporary.c_str());
        return FileResult<>::failed(kOperation, step + path + "': " + reason(code));
    }

    // The new content is in place from here on; only its survival of a power loss is in question.
    if (const int folderCode = syncFolder(folderOf(path)); folderCode != 0) {
        return FileResult<>::failed(
            kOperation, "Replaced '" + path + "' but cannot flush its folder to disk: " + reason(folderCode));
    }
#ifdef __EMSCRIPTEN__
    // The page's files live in memory; the browser's storage takes its copy now.
    BrowserStorage::persist();
#endif
    return FileResult<>::done();
}

FileResult<> AtomicFile::replace(const std::string& path, std::string_view text) {
    return replace(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

FileResult<std::vector<uint8_t>> AtomicFile::read(const std::string& path) {
    using Result = FileResult<std::vector<uint8_t>>;
    constexpr std::string_view kOperation = "AtomicFile::read";
    // Opened without blocking, so that a FIFO in the file's place cannot hang the reader before it is
    // seen for what it is; blocking reads come back once the file is known to be a regular one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return Result::failed(kOperation, "Cannot open '" + path + "': " + reason(errno));
    }
    struct stat info {};
    const bool statted = ::fstat(fd, &info) == 0;
    if (!statted || !S_ISREG(info.st_mode)) {
        const std::string why = !statted                ? reason(errno)
                                : S_ISDIR(info.st_mode) ? reason(EISDIR)
                                                        : std::string("not a regular file");
        ::close(fd);
        return Result::failed(kOperation, "Cannot read '" + path + "': " + why);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::vector<uint8_t> bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));

    // Reads until end of file rather than trusting the size, which may change under us.
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return Result::failed(kOperation, "Cannot read '" + path + "': " + reason(code));
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    ::close(fd);
    return Result::done(std::move(bytes));
}

int AtomicFile::removeStaleTemporaries(const std::string& folder, double minimumAgeSeconds) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!isTemporaryName(it->path().filename().string()) || !it->is_regular_file(fileError)) continue;
        const auto changed = it->last_write_time(fileError);
        if (fileError || std::chrono::duration<double>(now - changed).count() < minimumAgeSeconds) continue;
        if (!fs::remove(it->path(), fileError)) continue;
        Log::info("[AtomicFile::removeStaleTemporaries] Removed '{0}', left by an interrupted write",
                  it->path().string());
        ++removed;
    }
    return removed;
}

}  // namespace platform
