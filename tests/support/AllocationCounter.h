#pragma once
// Counts the heap allocations of the whole alloc_tests process, on every thread: malloc, calloc, realloc,
// the aligned forms and every form of operator new, whoever calls them (this program, the C and C++
// libraries, the font library, SDL). The program replaces those entry points (CountingAllocator.cpp);
// only suites under a tests/<layer>/alloc/ folder link against it.

namespace testing_support {

// Whose allocations count: every thread's (the default), or only the thread that starts counting. A frame's
// own work runs on the thread that steps it; a library's threads (OpenAL's mixer) run on a clock of their
// own, so a count of one frame's work leaves them out.
enum class CountedThreads { all, calling };

// Starts counting from zero.
void startCountingAllocations(CountedThreads threads = CountedThreads::all);
// Stops counting and returns the number of allocations since the start.
long stopCountingAllocations();

}  // namespace testing_support
