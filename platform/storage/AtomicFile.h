#pragma once
// Whole-file writes that a crash or power loss cannot leave half done.
//
// replace() writes the bytes to a new temporary file "<path>.tmp.XXXXXX" in the same folder, flushes it to
// disk, renames it over `path` and flushes the folder, so `path` holds either the old bytes or the new ones,
// never a mixture. A process killed mid-write may leave its temporary file behind; the target is intact,
// and removeStaleTemporaries clears such leftovers at the next start.
// The folder must exist (PersistentData::ensureDirectory). New files are private to the user (mode 0600).
//
// Failures come back as a FileResult whose error names the path and the system's reason.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileResult.h"

namespace platform {

class AtomicFile {
  public:
    // On failure the temporary file is removed and the old file is left as it was.
    static FileResult<> replace(const std::string& path, std::span<const uint8_t> bytes);
    static FileResult<> replace(const std::string& path, std::string_view text);

    // The whole content of a regular file; a failure when it cannot be opened or read (a missing file
    // included). Anything else in its place (a folder, a FIFO, a device) is refused without blocking:
    // "Cannot read '<path>': not a regular file".
    static FileResult<std::vector<uint8_t>> read(const std::string& path);

    // Removes the temporary files that interrupted replacements left in `folder` ("<name>.tmp.XXXXXX",
    // regular files last changed at least `minimumAgeSeconds` ago, so that a write in progress in another
    // process is spared). Each removal is logged as information. Returns how many went.
    static int removeStaleTemporaries(const std::string& folder, double minimumAgeSeconds = 60.0);
};

}  // namespace platform
