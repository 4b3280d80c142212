#pragma once
// ProcessStats: figures of the running process for run summaries (Linux /proc; other systems report 0).

namespace platform {

class ProcessStats {
  public:
    // Milliseconds since the process was started. The system keeps the start time only to a clock tick
    // (usually 10 ms, truncated), so this is the larger of two lower bounds: that start time less one tick,
    // and the time since the program's first static initialiser. It understates by at most the dynamic
    // loader's work before that initialiser (about 1 ms).
    static double millisecondsSinceStart();
    // The most resident memory the process has used so far, in MiB (VmHWM).
    static double peakResidentMegabytes();
};

}  // namespace platform
