#pragma once
// Whole-file writes that a crash or power loss cannot leave half done.
//
// replace() writes the bytes to a new temporary file "<path>.tmp.XXXXXX" in the same folder, flushes it to
// disk, renames it over `path` and flushes the folder, so `path` holds either the old bytes or the new ones,
// never a mixture. A process killed mid-write may leave its temporary file behind; the target is intact,
// and removeStaleTemporaries clears such leftovers at the next start.
// The folder must exist (PersistentData::ensureDirectory). New files are private to the user (mode 0600).
//
// Failures return false / nullopt with a message naming the path and the system's reason in `error`; when
// `error` is null the message goes to the error log instead, so no failure passes unnoticed.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AtomicFile {
  public:
    // On failure the temporary file is removed and the old file is left as it was.
    static bool replace(const std::string& path, std::span<const uint8_t> bytes,
                        std::string* error = nullptr);
    static bool replace(const std::string& path, std::string_view text, std::string* error = nullptr);

    // The whole content of a regular file, or nullopt when it cannot be opened or read (a missing file
    // included). Anything else in its place (a folder, a FIFO, a device) is refused without blocking:
    // "Cannot read '<path>': not a regular file".
    static std::optional<std::vector<uint8_t>> read(const std::string& path, std::string* error = nullptr);

    // Removes the temporary files that interrupted replacements left in `folder` ("<name>.tmp.XXXXXX",
    // regular files last changed at least `minimumAgeSeconds` ago, so that a write in progress in another
    // process is spared). Each removal is logged as information. Returns how many went.
    static int removeStaleTemporaries(const std::string& folder, double minimumAgeSeconds = 60.0);
};

}  // namespace platform
