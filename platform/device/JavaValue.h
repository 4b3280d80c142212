#pragma once
// JavaObject and JavaValue: what crosses the bridge to the Android runtime (AndroidBridge.h).
//
// A JavaObject is an opaque handle the bridge hands out for a Java object or class; 0 is null. Every
// handle the bridge returns belongs to the caller, who gives it back with AndroidBridge::release.
// A JavaValue is one argument or result: nothing (void), boolean, int, long, double (float and double
// parameters), string, object, long[] or int[].

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct JavaObject {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObject&) const = default;
};

// A failure inside the Android runtime: a Java exception thrown by the called method, or a class, method
// or field the runtime does not have. The message names the call and the Java exception.
class AndroidBridgeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JavaValue {
  public:
    using Variant = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, JavaObject,
                                 std::vector<int64_t>, std::vector<int32_t>>;

    JavaValue() = default;
    JavaValue(bool value) : value_(value) {}
    JavaValue(int32_t value) : value_(value) {}
    JavaValue(int64_t value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(const char* value) : value_(std::string(value)) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(JavaObject value) : value_(value) {}
    JavaValue(std::vector<int64_t> value) : value_(std::move(value)) {}
    JavaValue(std::vector<int32_t> value) : value_(std::move(value)) {}

    const Variant& variant() const { return value_; }
    bool isVoid() const { return std::holds_alternative<std::monostate>(value_); }

    // The value as the type asked for; another type throws std::invalid_argument naming both (reading a
    // result with the wrong type is a mistake in the calling code).
    bool asBool() const;
    int32_t asInt() const;
    int64_t asLong() const;
    double asDouble() const;
    const std::string& asString() const;
    JavaObject asObject() const;

    // "void", "boolean", "int", "long", "double", "String", "Object", "long[]" or "int[]".
    const char* typeName() const;

    bool operator==(const JavaValue&) const = default;

  private:
    Variant value_;
};

}  // namespace platform
