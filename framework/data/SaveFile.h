#pragma once
// The save files of the save database: one file per save asset, named after the asset's class and its
// position in the save list, below the persistent data directory:
//
//   <persistent data directory>/savedata/<ClassName>_<index>.sdata
//
// Each file is one string record (platform/storage/NrbfString.h) holding the asset's JSON text. Writes go
// through AtomicFile::replace, so a crash or power cut mid-save leaves the old file or the new one, never a
// truncated one. Failures come back as a platform::FileResult whose error names the file.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/FileResult.h"

namespace Morv {

class SaveFile {
  public:
    // "<persistent data directory>/savedata/", with the trailing "/".
    static std::string folder();
    // The folder followed by "<className>_<index>.sdata".
    static std::string path(std::string_view className, int index);

    // The JSON text of a save file; a failure naming the file when it cannot be opened or read (a missing
    // file included) or is not a string record.
    static platform::FileResult<std::string> readText(const std::string& path);
    // The JSON text of the bytes of the save file at `path`; the same failure when they are not a string
    // record.
    static platform::FileResult<std::string> decode(const std::string& path, std::span<const uint8_t> bytes);

    // Replaces the file with the string record of `json`. The folder must exist. A failed write names the
    // file and leaves the old file as it was.
    static platform::FileResult<> writeText(const std::string& path, std::string_view json);
};

}  // namespace Morv
