#pragma once
// Counts calls of the global operator new in the alloc_tests program, which replaces it (CountingNew.cpp).
// Only suites under a tests/<layer>/alloc/ folder link against it.

namespace testing_support {

// Starts counting from zero.
void startCountingAllocations();
// Stops counting and returns the number of allocations since the start.
long stopCountingAllocations();

}  // namespace testing_support
