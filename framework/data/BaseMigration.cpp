#include "framework/data/BaseMigration.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "framework/data/MigrationVersion.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

namespace {

double parseNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    if (first != std::string_view::npos) {
        std::string_view digits = text.substr(first, last - first + 1);
        // std::from_chars accepts a minus sign but no leading plus, so one plus is removed: "
        // +12.5 " is trimmed to "+12.5" and parsed as 12.5.
        if (digits.starts_with('+')) digits.remove_prefix(1);
        double value = 0;
        const char* end = digits.data() + digits.size();
        const auto result = std::from_chars(digits.data(), end, value);
        // Both tests are needed: the error code rejects text such as "abc" or a value out of
        // range, and the end pointer rejects leftovers, as in "12abc". Empty or blank text skips
        // this block and reaches the throw.
        if (result.ec == std::errc() && result.ptr == end) return value;
    }
    throw std::invalid_argument("[BaseMigration::ToDouble] '" + std::string(text) + "' is not a number");
}

double jsonNumber(const platform::Json& json) {
    // Null counts as 0, but booleans, arrays and objects reach the throw at the end.
    if (json.is_null()) return 0;
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return parseNumber(json.get_ref<const std::string&>());
    throw std::invalid_argument("[BaseMigration::ToDouble] A JSON " + std::string(json.type_name()) +
                                " is not a number");
}

}  // namespace

std::string BaseMigration::toString() const {
    return sceneObject().name();
}

int BaseMigration::compareTo(const BaseMigration& other) const {
    return MigrationVersion::compare(versionName(), other.versionName());
}

std::string BaseMigration::migration(const std::string& /*json*/, const std::string& /*fileName*/) {
    // The message carries the registered name, which identifies the step that lacks its override.
    throw std::logic_error("[BaseMigration::migration] Not implemented: step '" + versionName() +
                           "' must override migration");
}

std::string BaseMigration::versionName() const {
    return platform::TypeRegistry::of(*this).name();
}

double BaseMigration::ToDouble(const platform::FieldValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            // The type tests are exact, with no implicit conversion, so a held type not listed
            // here ends in the last branch and throws.
            if constexpr (std::is_same_v<V, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> ||
                                 std::is_same_v<V, float> || std::is_same_v<V, double>) {
                // A 64-bit integer beyond 2^53 in magnitude may be rounded here, as a double
                // cannot hold each such value exactly.
                return static_cast<double>(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return parseNumber(v);
            } else if constexpr (std::is_same_v<V, platform::Json>) {
                return jsonNumber(v);
            } else {
                throw std::invalid_argument(std::string("[BaseMigration::ToDouble] A ") +
                                            platform::fieldValueKind(platform::FieldValue(v)) +
                                            " is not a number");
            }
        },
        value);
}

}  // namespace Morv

GELATOWER_REFLECT(Morv::BaseMigration, platform::Component) {}
