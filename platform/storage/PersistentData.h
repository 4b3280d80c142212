#pragma once
// The persistent data directory: where save files and stored preferences live between runs.
//
// Default: "$XDG_DATA_HOME/gelatower" when XDG_DATA_HOME holds an absolute path, else
// "$HOME/.local/share/gelatower" (HOME falls back to the user's entry in the password database). The
// command line's --data-dir overrides it with setPath. The path never ends in "/", so callers append
// "/savedata/" and the like. Main thread only.

#include <string>

#include "platform/storage/FileResult.h"

namespace platform {

class PersistentData {
  public:
    // The directory in use. Resolved from the environment on first use unless setPath came first.
    static const std::string& path();
    // Uses `directory` from now on (a trailing "/" is dropped). An empty string goes back to the default,
    // read from the environment again.
    static void setPath(std::string directory);
    // The default for the current environment, whatever setPath chose.
    static std::string defaultPath();

    // Creates `directory` and any missing parents; done when it exists as a folder afterwards, else the
    // failure names the folder and the system's reason.
    static FileResult<> ensureDirectory(const std::string& directory);

    // Whether files can be made in `directory`, created first when missing: a probe file is made there and
    // removed again. A failure names the folder and the system's reason ("Cannot write in the folder
    // '/data': Read-only file system").
    static FileResult<> checkWritable(const std::string& directory);
};

}  // namespace platform
