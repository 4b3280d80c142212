/*
 * Converts field values to and from JSON for the non-template codec overloads, and supplies the
 * helpers that the header's templates call for handles, data assets and FieldValue conversions.
 * Readers check the JSON kind first and assign the output last, so a rejected value leaves the
 * field as it was; they rely on ctx.fail not returning. Vectors are written one component at a
 * time through the float overload, and rotations pass through Euler degrees in both directions.
 * Object paths are resolved by the context, while asset paths go to one process-wide loader that
 * must be registered before the first non-null asset is read.
 */
#include "platform/reflection/FieldCodec.h"

#include <charconv>
#include <limits>

#include "platform/core/Transform.h"
#include "platform/reflection/TypeInfo.h"

namespace platform::codec {

namespace {

// Null until registerDataAssetLoader runs; readAssetPath checks for that before calling it.
DataAssetLoader g_dataAssetLoader = nullptr;

// Accepts only JSON integers that fit Int. For int32, 3000000000 parses as unsigned, exceeds
// 2147483647 and reaches ctx.fail; 2.0 is a floating-point number, so it fails as well.
template <typename Int>
void readInteger(Int& out, const Json& in, ReadContext& ctx, const char* expected) {
    // Tested first because is_number_integer is also true for unsigned numbers, and one above the
    // int64 maximum would turn negative if fetched as int64_t.
    if (in.is_number_unsigned()) {
        uint64_t v = in.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
            out = static_cast<Int>(v);
            return;
        }
    } else if (in.is_number_integer()) {
        int64_t v = in.get<int64_t>();
        if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max()) {
            out = static_cast<Int>(v);
            return;
        }
    }
    ctx.fail(expected);
}

template <int N, typename Vec>
void readVector(Vec& out, const Json& in, ReadContext& ctx, const char* expected) {
    // The size must match before the loop, since indexing a const array past its end is undefined.
    if (!in.is_array() || in.size() != N) ctx.fail(expected);
    Vec v{};
    for (int i = 0; i < N; ++i) {
        if (!in[i].is_number()) {
            // Adds the element's index to the context, so the failure concerns that element rather
            // than the whole array.
            PointerScope at(ctx, static_cast<size_t>(i));
            ctx.fail("a number");
        }
        v[i] = in[i].get<float>();
    }
    out = v;
}

template <int N, typename Vec>
Json writeVector(const Vec& v, const WriteContext& ctx) {
    Json out = Json::array();
    for (int i = 0; i < N; ++i) out.push_back(write(v[i], ctx));
    return out;
}

}  // namespace

void read(bool& out, const Json& in, ReadContext& ctx) {
    if (!in.is_boolean()) ctx.fail("true or false");
    out = in.get<bool>();
}
void read(int32_t& out, const Json& in, ReadContext& ctx) {
    readInteger(out, in, ctx, "an integer (int32)");
}
void read(int64_t& out, const Json& in, ReadContext& ctx) {
    readInteger(out, in, ctx, "an integer (int64)");
}
// Integers are accepted too: 3 reads as 3.0f.
void read(float& out, const Json& in, ReadContext& ctx) {
    if (!in.is_number()) ctx.fail("a number");
    out = in.get<float>();
}
void read(double& out, const Json& in, ReadContext& ctx) {
    if (!in.is_number()) ctx.fail("a number");
    out = in.get<double>();
}
void read(std::string& out, const Json& in, ReadContext& ctx) {
    if (!in.is_string()) ctx.fail("a string");
    out = in.get<std::string>();
}
void read(glm::vec2& out, const Json& in, ReadContext& ctx) {
    readVector<2>(out, in, ctx, "an array of 2 numbers");
}
void read(glm::vec3& out, const Json& in, ReadContext& ctx) {
    readVector<3>(out, in, ctx, "an array of 3 numbers");
}
void read(glm::vec4& out, const Json& in, ReadContext& ctx) {
    readVector<4>(out, in, ctx, "an array of 4 numbers (red, green, blue, alpha)");
}
void read(glm::quat& out, const Json& in, ReadContext& ctx) {
    glm::vec3 degrees;
    readVector<3>(degrees, in, ctx, "an array of 3 Euler angles in degrees");
    out = Transform::fromEuler(degrees);
}

Json write(bool value, const WriteContext&) {
    return value;
}
Json write(int32_t value, const WriteContext&) {
    return value;
}
Json write(int64_t value, const WriteContext&) {
    return value;
}
Json write(float value, const WriteContext&) {
    // The shortest decimal text that reads back as the same float, so 0.1f is written as 0.1.
    char text[32];
    auto result = std::to_chars(text, text + sizeof(text), value);
    // Json stores doubles, and widening 0.1f directly would give 0.10000000149011612. Parsing the
    // short text gives the double nearest 0.1 instead. to_chars adds no terminator, so result.ptr
    // marks the end.
    return std::stod(std::string(text, result.ptr));
}
Json write(double value, const WriteContext&) {
    return value;
}
Json write(const std::string& value, const WriteContext&) {
    return value;
}
Json write(const glm::vec2& value, const WriteContext& ctx) {
    return writeVector<2>(value, ctx);
}
Json write(const glm::vec3& value, const WriteContext& ctx) {
    return writeVector<3>(value, ctx);
}
Json write(const glm::vec4& value, const WriteContext& ctx) {
    return writeVector<4>(value, ctx);
}
Json write(const glm::quat& value, const WriteContext& ctx) {
    // To 1/10000 of a degree, so that authored angles read back as written (30, not 30.000008); adding +0
    // turns a -0 angle into 0.
    glm::vec3 degrees = glm::round(Transform::toEuler(value) * 1e4f) / 1e4f + glm::vec3(0.0f);
    return writeVector<3>(degrees, ctx);
}
SceneObject* readObjectPath(const Json& in, ReadContext& ctx) {
    if (in.is_null()) return nullptr;
    if (!in.is_string()) ctx.fail("an object path (string) or null");
    // Without a resolver a well-formed path reads as no object, but a value of the wrong kind has
    // already failed above.
    if (!ctx.objects) return nullptr;
    const auto& path = in.get_ref<const std::string&>();
    SceneObject* object = ctx.objects->resolve(path);
    if (!object)
        ctx.fail("the path of an object in the same template or scene (no object at '" + path + "')");
    return object;
}

// There is a single slot, so a later registration replaces the earlier one.
void registerDataAssetLoader(DataAssetLoader loader) {
    g_dataAssetLoader = loader;
}

// Null is handled before the database check, so an empty reference can be read without one.
std::shared_ptr<DataAsset> readAssetPath(const Json& in, ReadContext& ctx) {
    if (in.is_null()) return nullptr;
    if (!in.is_string()) ctx.fail("a data asset path or null");
    if (!ctx.assets) ctx.fail("a data asset path within an asset database");
    // An asset database exists (ctx.assets), so it has registered its loader.
    if (!g_dataAssetLoader)
        throw std::logic_error(
            "[FieldCodec::readAssetPath] No asset database registered a data asset loader");
    return g_dataAssetLoader(in.get_ref<const std::string&>(), ctx);
}

// The object must not be null; the handle writer returns JSON null for an empty handle before
// calling this. An object for which the context has no path is also written as null.
Json writeObjectPath(const SceneObject* object, const WriteContext& ctx) {
    if (!ctx.objects)
        throw std::logic_error("[FieldCodec::write] An object handle can only be written within a template");
    auto path = ctx.objects->pathOf(*object);
    if (!path) return nullptr;
    return *path;
}

[[noreturn]] void failKind(const char* wanted, const FieldValue& got) {
    throw std::invalid_argument(std::string("takes ") + wanted + ", not " + fieldValueKind(got));
}

// Widens int32 to int64 and rejects every other kind, floats and bools included. Callers with a
// narrower target check the range themselves, as fromValue does for int32.
int64_t integerOf(const FieldValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    if (auto* l = std::get_if<int64_t>(&value)) return *l;
    failKind("an integer", value);
}

// Prefers the registered name and falls back to typeName for a type the registry doesn't know, so
// an error message can still name it.
std::string dataAssetTypeName(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::find(std::type_index(type));
    return info ? info->name() : typeName(type);
}

}  // namespace platform::codec
