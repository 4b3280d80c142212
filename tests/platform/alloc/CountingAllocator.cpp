// The alloc_tests program's allocation counter. It replaces the C allocator's entry points for the whole
// process (the executable's definitions take precedence over the C library's for every shared library
// too: the font library, SDL, the GL driver) and the global operator new in all its forms, and counts
// every call made while counting is on, on any thread. The memory itself comes from the C library's own
// allocator (__libc_malloc and friends), so nothing else changes.
//
// Counted: malloc, calloc, realloc (also when it shrinks or frees), reallocarray, aligned_alloc,
// posix_memalign, memalign, valloc, pvalloc, and operator new / new[] with and without alignment and
// nothrow (each of which is one counted call, not two). free and operator delete are not counted.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include "support/AllocationCounter.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
std::atomic<bool> g_allThreads{true};
// Set on the thread that started counting, for CountedThreads::calling.
thread_local bool t_countingThread = false;

// The call stack of the first counted allocation since counting started, so that a failing count names
// its caller. backtrace() itself allocates only on its first call, which startCountingAllocations makes
// before counting begins.
constexpr int kStackDepth = 24;
void* g_firstStack[kStackDepth];
std::atomic<int> g_firstStackDepth{0};

// Loaded segments: the program's own, and those of the library whose allocations are tallied apart
// (leaveOutAllocationsFrom).
struct Segment {
    uintptr_t begin = 0;
    uintptr_t end = 0;
};
struct Segments {
    static constexpr int kMax = 16;
    Segment at[kMax];
    int count = 0;

    bool contain(void* address) const {
        const auto a = reinterpret_cast<uintptr_t>(address);
        for (int i = 0; i < count; ++i)
            if (a >= at[i].begin && a < at[i].end) return true;
        return false;
    }
};
Segments g_program;
Segments g_leftOutLibrary;
std::atomic<bool> g_leavingOut{false};
std::atomic<long> g_leftOut{0};

// Whether the allocation was made inside the left-out library: between the allocator's own entry point
// (stack[0], in this program) and the first frame back in this program, some frame lies in the library.
bool fromLeftOutLibrary(void* const* stack, int depth) {
    for (int i = 1; i < depth && !g_program.contain(stack[i]); ++i)
        if (g_leftOutLibrary.contain(stack[i])) return true;
    return false;
}

inline void count() {
    if (!g_counting.load(std::memory_order_relaxed) ||
        !(t_countingThread || g_allThreads.load(std::memory_order_relaxed)))
        return;
    void* stack[kStackDepth];
    int depth = 0;
    if (g_leavingOut.load(std::memory_order_acquire)) {
        depth = backtrace(stack, kStackDepth);
        if (fromLeftOutLibrary(stack, depth)) {
            g_leftOut.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
    if (g_allocations.fetch_add(1, std::memory_order_relaxed) != 0) return;
    if (depth == 0) depth = backtrace(stack, kStackDepth);
    std::copy(stack, stack + depth, g_firstStack);
    g_firstStackDepth.store(depth, std::memory_order_release);
}

// operator new's allocation: one counted call, and the standard's failure behaviour.
void* allocateForNew(size_t size, size_t alignment) {
    count();
    if (size == 0) size = 1;
    void* p = alignment > alignof(std::max_align_t) ? __libc_memalign(alignment, size) : __libc_malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
    count();
    return __libc_malloc(size);
}
void* calloc(size_t count_, size_t size) {
    count();
    return __libc_calloc(count_, size);
}
void* realloc(void* pointer, size_t size) {
    count();
    return __libc_realloc(pointer, size);
}
void* reallocarray(void* pointer, size_t count_, size_t size) {
    if (size != 0 && count_ > SIZE_MAX / size) {
        errno = ENOMEM;
        return nullptr;
    }
    count();
    return __libc_realloc(pointer, count_ * size);
}
void free(void* pointer) {
    __libc_free(pointer);
}
void* memalign(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    count();
    void* p = __libc_memalign(alignment, size);
    if (!p && size != 0) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(size_t size) {
    count();
    return __libc_memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size);
}
void* pvalloc(size_t size) {
    count();
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return __libc_memalign(page, (size + page - 1) / page * page);
}

}  // extern "C"

void* operator new(size_t size) {
    return allocateForNew(size, 0);
}
void* operator new[](size_t size) {
    return allocateForNew(size, 0);
}
void* operator new(size_t size, std::align_val_t alignment) {
    return allocateForNew(size, static_cast<size_t>(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return allocateForNew(size, static_cast<size_t>(alignment));
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocateForNew(size, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return allocateForNew(size, static_cast<size_t>(alignment));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return operator new(size, alignment, std::nothrow);
}
void operator delete(void* p) noexcept {
    __libc_free(p);
}
void operator delete[](void* p) noexcept {
    __libc_free(p);
}
void operator delete(void* p, size_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, size_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    __libc_free(p);
}

namespace testing_support {

void startCountingAllocations(CountedThreads threads) {
    static const bool primed = [] {
        void* frames[1];
        return backtrace(frames, 1) >= 0;
    }();
    (void)primed;
    g_firstStackDepth = 0;
    g_allocations = 0;
    g_allThreads = threads == CountedThreads::all;
    t_countingThread = true;
    g_counting = true;
}

long stopCountingAllocations() {
    g_counting = false;
    t_countingThread = false;
    return g_allocations.load();
}

int leaveOutAllocationsFrom(const char* library) {
    g_leavingOut = false;
    struct Search {
        const char* library;
        bool first = true;
    } search{library};
    g_program.count = 0;
    g_leftOutLibrary.count = 0;
    // The first object listed is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& search = *static_cast<Search*>(data);
            const bool named = info->dlpi_name && std::strstr(info->dlpi_name, search.library);
            Segments* into = search.first ? &g_program : named ? &g_leftOutLibrary : nullptr;
            search.first = false;
            for (int i = 0; into && i < info->dlpi_phnum && into->count < Segments::kMax; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                if (header.p_type != PT_LOAD) continue;
                const uintptr_t begin = info->dlpi_addr + header.p_vaddr;
                into->at[into->count++] = {begin, begin + header.p_memsz};
            }
            return 0;
        },
        &search);
    g_leftOut = 0;
    g_leavingOut = g_leftOutLibrary.count > 0;
    return g_leftOutLibrary.count;
}

void stopLeavingOut() {
    g_leavingOut = false;
}

long leftOutAllocations() {
    return g_leftOut.load();
}

std::string firstAllocationStack() {
    const int depth = g_firstStackDepth.load(std::memory_order_acquire);
    if (depth <= 0) return {};
    std::string text;
    char** symbols = backtrace_symbols(g_firstStack, depth);
    for (int i = 0; i < depth; ++i) {
        text += "  ";
        text += symbols ? symbols[i] : "?";
        text += '\n';
    }
    ::free(symbols);
    return text;
}

}  // namespace testing_support
