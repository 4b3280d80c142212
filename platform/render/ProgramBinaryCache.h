#pragma once
// ProgramBinaryCache: linked GL programs kept as the driver's own binaries in a folder, so that a later run
// skips compiling and linking their sources (on a software rasteriser, several milliseconds and megabytes
// per program at start-up).
//
// An entry is one file "<folder>/<16 hex digits>.bin" named after a hash of its key: a magic line, the
// driver's binary format, the key in full (the program's sources with the GL renderer and version, so that
// a driver update or an edited shader never loads a stale binary) and the binary, with an FNV-1a checksum
// over all of it. A missing, stale, corrupt or refused entry is compiled again from the sources and
// rewritten; nothing is logged for that, as it is what a first run or a driver update looks like. Entries
// are replaced atomically (AtomicFile). An empty folder, or a driver without binary formats (WebGL),
// turns the cache off. Main thread only, with the GL context current.

#include <string>
#include <string_view>

#include <epoxy/gl.h>

namespace platform {

class ProgramBinaryCache {
  public:
    // `folder` is created on the first store; empty for no cache.
    explicit ProgramBinaryCache(std::string folder);

    bool enabled() const { return enabled_; }
    // Gives `program` (made, never linked) the binary kept for `key`: true when the driver linked it.
    bool load(std::string_view key, GLuint program);
    // Keeps the binary of the linked `program` (linked with GL_PROGRAM_BINARY_RETRIEVABLE_HINT) for `key`.
    // False, with a line of information, when it cannot be written.
    bool store(std::string_view key, GLuint program);

    // The file that holds the entry for `key`.
    std::string entryPath(std::string_view key) const;
    // Loads that linked and stores that were written since construction.
    int hits() const { return hits_; }
    int stores() const { return stores_; }

  private:
    std::string folder_;
    bool enabled_ = false;
    int hits_ = 0;
    int stores_ = 0;
};

}  // namespace platform
