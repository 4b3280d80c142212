#pragma once
// A number whose type is part of its value: an int or a float. Two numbers are equal only when both the
// type and the value match (the int 5 differs from the float 5).

#include <variant>

struct DynamicNumber {
    std::variant<int, float> value;

    DynamicNumber(int number) : value(number) {}    // implicit on purpose
    DynamicNumber(float number) : value(number) {}  // implicit on purpose

    bool isInt() const { return std::holds_alternative<int>(value); }
    // The numeric value whatever the type.
    double toDouble() const {
        return std::visit([](auto number) { return static_cast<double>(number); }, value);
    }

    bool operator==(const DynamicNumber&) const = default;
};
