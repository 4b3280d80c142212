// The counter sees every way of allocating, in this program and in the libraries it uses, on any thread.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <atomic>
#include <thread>

#include "support/AllocationCounter.h"

// Keeps the compiler from eliding an allocation whose result is unused.
void* volatile g_sink;

// Outside the unnamed namespace, so that its name is exported and shows in a counted stack.
[[gnu::noinline]] void allocateForTheStackTest() {
    g_sink = std::malloc(16);
}

namespace {

TEST(AllocationCounter, CountsEachFormOfAllocationOnceAndNoRelease) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    testing_support::startCountingAllocations();
    void* a = std::malloc(24);
    g_sink = a;
    void* b = std::calloc(3, 8);
    g_sink = b;
    a = std::realloc(a, 4096);
    g_sink = a;
    void* c = std::aligned_alloc(64, 128);
    g_sink = c;
    void* d = nullptr;
    ASSERT_EQ(posix_memalign(&d, 64, 64), 0);
    g_sink = d;
    int* e = new int(3);
    g_sink = e;
    Wide* f = new Wide;  // aligned new
    g_sink = f;
    char* g = strdup("made by the C library");  // a library's own call of malloc
    g_sink = g;
    std::free(a);
    std::free(b);
    std::free(c);
    std::free(d);
    delete e;
    delete f;
    std::free(g);
    EXPECT_EQ(testing_support::stopCountingAllocations(), 8);
}

TEST(AllocationCounter, CountsOtherThreadsAndStopsWhenAsked) {
    testing_support::startCountingAllocations();
    std::thread([] { g_sink = new std::string(64, 'x'); }).join();
    const long counted = testing_support::stopCountingAllocations();
    // The string's buffer at least; the thread's own start-up may add some.
    EXPECT_GE(counted, 1);
    delete static_cast<std::string*>(g_sink);
    g_sink = std::malloc(8);
    EXPECT_EQ(testing_support::stopCountingAllocations(), counted);
    std::free(g_sink);
}

TEST(AllocationCounter, CountsOnlyTheCallingThreadWhenAsked) {
    // The other thread exists before counting starts (making a thread allocates on the calling thread)
    // and allocates while the count is on.
    std::atomic<int> step{0};
    std::thread other([&step] {
        while (step.load() == 0) std::this_thread::yield();
        g_sink = new std::string(64, 'x');
        step = 2;
    });
    testing_support::startCountingAllocations(testing_support::CountedThreads::calling);
    step = 1;
    while (step.load() != 2) std::this_thread::yield();
    void* volatile mine = std::malloc(8);  // volatile: a pair of malloc and free may be elided
    EXPECT_EQ(testing_support::stopCountingAllocations(), 1);
    other.join();
    std::free(mine);
    delete static_cast<std::string*>(g_sink);
}

TEST(AllocationCounter, KeepsTheStackOfTheFirstAllocationUntilTheNextStart) {
    testing_support::startCountingAllocations(testing_support::CountedThreads::calling);
    allocateForTheStackTest();
    void* first = g_sink;
    g_sink = std::malloc(16);
    testing_support::stopCountingAllocations();
    EXPECT_NE(testing_support::firstAllocationStack().find("allocateForTheStackTest"), std::string::npos)
        << testing_support::firstAllocationStack();
    std::free(first);
    std::free(g_sink);

    testing_support::startCountingAllocations(testing_support::CountedThreads::calling);
    EXPECT_EQ(testing_support::stopCountingAllocations(), 0);
    EXPECT_EQ(testing_support::firstAllocationStack(), "");
}

// The allocations counted on this thread while the C library copies a string.
long countedCopy() {
    testing_support::startCountingAllocations(testing_support::CountedThreads::calling);
    char* copy = strdup("made inside the C library");
    g_sink = copy;
    const long counted = testing_support::stopCountingAllocations();
    std::free(copy);
    return counted;
}

TEST(AllocationCounter, TalliesALeftOutLibrarysAllocationsApart) {
    ASSERT_GT(testing_support::leaveOutAllocationsFrom("libc.so"), 0);
    testing_support::startCountingAllocations(testing_support::CountedThreads::calling);
    char* copy = strdup("made inside the C library");
    g_sink = copy;
    allocateForTheStackTest();  // this program's own call of malloc still counts
    void* mine = g_sink;
    EXPECT_EQ(testing_support::stopCountingAllocations(), 1);
    EXPECT_EQ(testing_support::leftOutAllocations(), 1);
    std::free(copy);
    std::free(mine);

    testing_support::stopLeavingOut();
    EXPECT_EQ(countedCopy(), 1);
    EXPECT_EQ(testing_support::leftOutAllocations(), 1);

    EXPECT_EQ(testing_support::leaveOutAllocationsFrom("no-such-library"), 0);
    EXPECT_EQ(countedCopy(), 1);
    EXPECT_EQ(testing_support::leftOutAllocations(), 0);
}

}  // namespace
