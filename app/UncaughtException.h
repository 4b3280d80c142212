#pragma once
// The last catch of the executable: an exception that escaped everything else ends the run with one
// error line naming it, "[main] Stopped by an uncaught <type>: <what>", counted in the log like any other
// error, so the run summary written after it shows it.

namespace app {

// Call inside a catch (...) block. Logs the line and returns the exit status, 1.
int reportUncaughtException();

}  // namespace app
