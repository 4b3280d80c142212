#pragma once
// Names of an enumeration's values, so that content writes enumerations by name. Declare the table next
// to the enumeration, in its namespace:
//
//   enum class CameraType { Main, Menu };
//   GELATOWER_ENUM_NAMES(CameraType, {CameraType::Main, "Main"}, {CameraType::Menu, "Menu"})
//
// Reflected fields of an enumeration type need such a table; content may also give the value's number.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

// True when gelatowerEnumNames(E) is declared for E (found by argument-dependent look-up).
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { gelatowerEnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// The value's name, or its number when the table has none for it (for messages: "Type:Cream").
template <NamedEnum E>
std::string enumName(E value) {
    for (const auto& entry : gelatowerEnumNames(value))
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace platform

#define GELATOWER_ENUM_NAMES(Enum, ...)                                           \
    inline std::span<const ::platform::EnumName<Enum>> gelatowerEnumNames(Enum) { \
        static constexpr ::platform::EnumName<Enum> names[] = {__VA_ARGS__};      \
        return names;                                                             \
    }
