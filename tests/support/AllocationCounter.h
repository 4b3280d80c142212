#pragma once
// Counts the heap allocations of the whole alloc_tests process, on every thread: malloc, calloc, realloc,
// the aligned forms and every form of operator new, whoever calls them (this program, the C and C++
// libraries, the font library, SDL). The program replaces those entry points (CountingAllocator.cpp);
// only suites under a tests/<layer>/alloc/ folder link against it.

#include <string>

namespace testing_support {

// Whose allocations count: every thread's (the default), or only the thread that starts counting. A frame's
// own work runs on the thread that steps it; a library's threads (OpenAL's mixer) run on a clock of their
// own, so a count of one frame's work leaves them out.
enum class CountedThreads { all, calling };

// Starts counting from zero.
void startCountingAllocations(CountedThreads threads = CountedThreads::all);
// Stops counting and returns the number of allocations since the start.
long stopCountingAllocations();
// From now on, and until stopLeavingOut, allocations made inside the loaded library whose file name
// contains `library` (for example "libopenal", called by the audio device) are tallied apart rather than
// counted: leftOutAllocations gives their number since this call. Returns the number of the library's
// loaded segments; 0 if it is not loaded, in which case nothing is left out. For a library whose own
// thread decides when a call on the counted thread allocates, a bounded tally is the claim, not zero.
int leaveOutAllocationsFrom(const char* library);
void stopLeavingOut();
long leftOutAllocations();

// The call stack of the first allocation counted since the last start, one frame per line (empty if none
// was counted). Call it after stopping: it allocates.
std::string firstAllocationStack();

}  // namespace testing_support
