#pragma once
// The last catch of the executable: an exception that escaped everything else ends the run with one
// error line naming it, "[main] Stopped by an uncaught <type>: <what>", counted in the log like any other
// error, so the run summary written after it shows it.

namespace app {

// Call inside a catch (...) block. Logs the line and returns the exit status, 1.
int reportUncaughtException();

// From now on an exception that nothing catches where the language ends the process instead of unwinding
// to main (thrown on another thread, or through a function that may not throw, such as a destructor)
// logs the same line and ends the process with status 1 at once, rather than aborting it; no summary is
// written then. A little memory is set aside for that line, so that a run out of memory can still say so.
// Call once, at the start of main.
void installTerminateHandler();

}  // namespace app
