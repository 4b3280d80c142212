// __cxa_current_exception_type for the web build: emscripten's JavaScript exceptions leave it out of its
// C++ runtime. The type of the exception being handled is read from the runtime's list of caught
// exceptions; null when none is being handled, as the C++ ABI says.

#include <cxxabi.h>

#include <typeinfo>

#include <emscripten.h>

namespace {

EM_JS(void*, gelatower_caught_exception_type, (), {
    if (typeof exceptionCaught === "undefined" || !exceptionCaught.length) return 0;
    return exceptionCaught[exceptionCaught.length - 1].get_exception_info().get_type();
});

}  // namespace

namespace __cxxabiv1 {

extern "C" std::type_info* __cxa_current_exception_type() {
    return static_cast<std::type_info*>(gelatower_caught_exception_type());
}

}  // namespace __cxxabiv1
