/*
 * Builds the JSON pointer that read errors report: nested scopes each append one token, and fail()
 * throws with the pointer as it stands at that moment.
 */
#include "platform/reflection/FieldContext.h"

#include "platform/json/ContentError.h"

namespace platform {

void ReadContext::fail(std::string expected) const {
    throw ContentError(file, pointer, std::move(expected));
}

PointerScope::PointerScope(ReadContext& context, std::string_view token)
    : context_(context), size_(context.pointer.size()) {
    // The destructor cuts back to the length saved before this slash, so scopes must end in
    // reverse order; "a/b" appends "/a~1b".
    context.pointer += '/';
    // JSON pointer escapes: "~" as "~0", "/" as "~1".
    for (char c : token) {
        if (c == '~')
            context.pointer += "~0";
        else if (c == '/')
            context.pointer += "~1";
        else
            context.pointer += c;
    }
}

PointerScope::PointerScope(ReadContext& context, size_t index)
    : context_(context), size_(context.pointer.size()) {
    context.pointer += '/';
    context.pointer += std::to_string(index);
}

}  // namespace platform
