#pragma once
// Counts the heap allocations of the whole alloc_tests process, on every thread: malloc, calloc, realloc,
// the aligned forms and every form of operator new, whoever calls them (this program, the C and C++
// libraries, the font library, SDL). The program replaces those entry points (CountingAllocator.cpp);
// only suites under a tests/<layer>/alloc/ folder link against it.

namespace testing_support {

// Starts counting from zero.
void startCountingAllocations();
// Stops counting and returns the number of allocations since the start.
long stopCountingAllocations();

}  // namespace testing_support
