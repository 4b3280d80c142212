/*
 * Builds and throws the error raised when an empty Ref is dereferenced.
 */
#include "platform/core/Ref.h"

namespace platform {

void throwEmptyRef(const std::string& typeName) {
    throw std::logic_error("[Ref::get] Empty Ref<" + typeName + ">");
}

}  // namespace platform
