#pragma once
// The short (unqualified) name of a type, as messages and text forms show it: "JobScene" for
// Morv::JobScene, "EventHandler<bool>" for Morv::EventHandler<bool>. Namespaces inside template arguments
// are kept; only the qualification of the outermost name is dropped.

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/TypeName.h"

namespace Morv {

std::string shortTypeName(std::string_view qualifiedName);

template <typename T>
std::string shortTypeName() {
    return shortTypeName(platform::typeName<T>());
}

inline std::string shortTypeName(const std::type_info& info) {
    return shortTypeName(platform::typeName(info));
}

}  // namespace Morv
