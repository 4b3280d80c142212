#pragma once
// FieldValue: a reflected field's value, dynamically typed, for field access by name.
//
// Scalars, strings, vectors (glm::vec4 is a colour), and rotations (glm::quat) hold their own alternative;
// an enumeration reads as its name (std::string) and is written from its name or any integer; lists,
// references to data assets and templates read as their JSON form (Json). Object handles have no form
// outside their template and cannot be read this way.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <variant>

#include "platform/json/Json.h"

namespace platform {

using FieldValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, glm::vec2,
                                glm::vec3, glm::vec4, glm::quat, Json>;

// "bool", "int32", ... for messages.
const char* fieldValueKind(const FieldValue& value);

}  // namespace platform
