#pragma once
// guardedCall: how the engine runs every callback it makes (lifecycle hooks, contacts, animation setters
// and completions, UI handlers and widget signals, application and scene signals, the systems' hooks).
// An exception is logged as one error, "[Engine::<hook>] <Type> on '<Name>' threw: <what>" naming the
// object the callback was made for, and the frame goes on. Out of memory (std::bad_alloc) is no fault of
// one callback and is not caught: it ends the run through the program's own last catch. For the engine's
// own subsystems.

#include <exception>
#include <new>
#include <typeinfo>

namespace platform {

class Object;

// Logs one failed callback made for `object` ("<Type> on '<Name>'"), else for an instance of `type`
// ("<Type>"), else for nobody in particular ("A callback").
void logCallbackFailure(const Object* object, const std::type_info* type, const char* hook, const char* what);

template <typename Call>
bool guardedCall(const Object* object, const std::type_info* type, const char* hook, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        logCallbackFailure(object, type, hook, e.what());
    } catch (...) {
        logCallbackFailure(object, type, hook, "a non-standard exception");
    }
    return false;
}

// Runs `call` for `subject` (may be null); returns false when it threw and the failure was logged.
template <typename Call>
bool guardedCall(const Object* subject, const char* hook, Call&& call) {
    return guardedCall(subject, nullptr, hook, static_cast<Call&&>(call));
}
template <typename Call>
bool guardedCall(const Object& subject, const char* hook, Call&& call) {
    return guardedCall(&subject, nullptr, hook, static_cast<Call&&>(call));
}

}  // namespace platform
