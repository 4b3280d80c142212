/*
 * Names the exception being handled in readable form, logs it with its message when it derives
 * from std::exception, and gives the exit status.
 */
#include "app/UncaughtException.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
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

}  // namespace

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
