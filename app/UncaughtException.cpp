#include "app/UncaughtException.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>

#include "platform/core/Log.h"

namespace app {

namespace {

// The demangled name of the exception being handled ("std::runtime_error"), or "exception" when the
// runtime cannot say.
std::string currentExceptionType() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return "exception";
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

// Freed before the handler logs: 64 KiB, far more than formatting and writing one line takes.
constexpr size_t kReserveBytes = 64 * 1024;
char* g_reserve = nullptr;

// The same line as reportUncaughtException writes, put together without allocating: for when even the
// reserve was not enough (another thread's allocations may come from an arena the reserve does not refill).
void writeWithoutAllocating(const std::exception_ptr& original) {
    std::fputs("[Error] [main] Stopped by an uncaught ", stderr);
    try {
        std::rethrow_exception(original);
    } catch (const std::bad_alloc& e) {
        std::fputs("std::bad_alloc: ", stderr);
        std::fputs(e.what(), stderr);
    } catch (const std::exception& e) {
        std::fputs("exception: ", stderr);
        std::fputs(e.what(), stderr);
    } catch (...) {
        std::fputs("exception", stderr);
    }
    std::fputc('\n', stderr);
}

[[noreturn]] void onTerminate() {
    delete[] g_reserve;
    g_reserve = nullptr;
    const std::exception_ptr original = std::current_exception();
    try {
        if (original)
            reportUncaughtException();
        else
            platform::Log::error("[main] Stopped without an exception to name");
    } catch (...) {
        if (original) writeWithoutAllocating(original);
    }
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

void installTerminateHandler() {
    if (!g_reserve) g_reserve = new char[kReserveBytes];
    std::set_terminate(onTerminate);
}

int reportUncaughtException() {
    const std::string type = currentExceptionType();
    try {
        // Rethrows the exception in flight so that the handlers below can sort it; with none being
        // handled, this would end in std::terminate.
        throw;
    } catch (const std::exception& e) {
        platform::Log::error("[main] Stopped by an uncaught {0}: {1}", type, e.what());
    } catch (...) {
        platform::Log::error("[main] Stopped by an uncaught {0}", type);
    }
    return 1;
}

}  // namespace app
