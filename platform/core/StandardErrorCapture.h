#pragma once
// StandardErrorCapture: while it lives, whatever the process writes to standard error (file descriptor 2,
// from any code, C libraries included) goes to a temporary file instead of the terminal; finish() puts
// standard error back and returns the text. For quiet probes of libraries that print their own diagnostics,
// such as the sound library looking for an output device. The descriptor is process-wide: capture only on
// the main thread, around calls short enough that no other thread has something to say meanwhile.
// When no temporary file can be made, nothing is captured and finish() returns "".

#include <cstdio>
#include <string>

namespace platform {

class StandardErrorCapture {
  public:
    StandardErrorCapture();
    // Puts standard error back if finish() was not called; what was captured is dropped.
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Puts standard error back and returns what was written to it since the capture began, up to the
    // first kMaxBytes. Later calls return "".
    std::string finish();

    static constexpr size_t kMaxBytes = 64 * 1024;

  private:
    void restore();

    std::FILE* file_ = nullptr;  // the temporary file standard error points at
    int saved_ = -1;             // standard error as it was, duplicated
};

}  // namespace platform
