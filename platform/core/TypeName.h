#pragma once
// Readable type names for error messages ("platform::Transform" rather than a mangled name).

#include <string>
#include <typeinfo>

namespace platform {

std::string demangle(const char* mangled);

template <typename T>
std::string typeName() {
    return demangle(typeid(T).name());
}

inline std::string typeName(const std::type_info& info) {
    return demangle(info.name());
}

}  // namespace platform
