#pragma once
// ProcessStats: figures of the running process for run summaries (Linux /proc; other systems report 0).

namespace platform {

class ProcessStats {
  public:
    // Milliseconds since the process was started by the system (before the program's own code ran, so
    // loading and static initialisation count). Resolution: one clock tick, usually 10 ms.
    static double millisecondsSinceStart();
    // The most resident memory the process has used so far, in MiB (VmHWM).
    static double peakResidentMegabytes();
};

}  // namespace platform
