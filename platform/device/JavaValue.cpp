/*
 * Reads a JavaValue as one specific type and throws std::invalid_argument, naming the wanted and
 * the held type, when it holds another. Nothing is converted: asLong on an int throws.
 */
#include "platform/device/JavaValue.h"

namespace platform {

namespace {

template <typename T>
const T& as(const JavaValue::Variant& value, const char* wanted, const JavaValue& whole) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw std::invalid_argument(std::string("[JavaValue] expected ") + wanted + ", got " + whole.typeName());
}

}  // namespace

bool JavaValue::asBool() const {
    return as<bool>(value_, "boolean", *this);
}
int32_t JavaValue::asInt() const {
    return as<int32_t>(value_, "int", *this);
}
int64_t JavaValue::asLong() const {
    return as<int64_t>(value_, "long", *this);
}
double JavaValue::asDouble() const {
    return as<double>(value_, "double", *this);
}
// The reference points into this value, so copy the string before a temporary JavaValue goes away.
const std::string& JavaValue::asString() const {
    return as<std::string>(value_, "String", *this);
}
JavaObject JavaValue::asObject() const {
    return as<JavaObject>(value_, "Object", *this);
}

const char* JavaValue::typeName() const {
    // Indexed by the variant's active alternative, so the names must stay in the order of the
    // alternatives in Variant.
    static constexpr const char* kNames[] = {"void",   "boolean", "int",    "long", "double",
                                             "String", "Object",  "long[]", "int[]"};
    return kNames[value_.index()];
}

}  // namespace platform
