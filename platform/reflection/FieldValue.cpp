/*
 * Names the kind of value a FieldValue holds.
 */
#include "platform/reflection/FieldValue.h"

namespace platform {

const char* fieldValueKind(const FieldValue& value) {
    // Indexed by variant position, so keep FieldValue's order.
    static constexpr const char* kinds[] = {"empty",  "bool", "int32", "int64",  "float",    "double",
                                            "string", "vec2", "vec3",  "colour", "rotation", "Json"};
    return kinds[value.index()];
}

}  // namespace platform
