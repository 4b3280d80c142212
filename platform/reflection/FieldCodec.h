#pragma once
// FieldCodec: how each reflected field type is read from JSON, written to JSON, read and written as a
// FieldValue, and remapped in clones. Overloads in namespace platform::codec, one set per type:
//
//   bool, int32, int64, float, double, std::string      JSON scalars (integers must be integral and in range)
//   enumerations with GELATOWER_ENUM_NAMES               their name, or their number
//   glm::vec2, glm::vec3, glm::vec4 (a colour)           [x, y], [x, y, z], [r, g, b, a]
//   glm::quat                                            Euler degrees [x, y, z] (applied z, x, then y)
//   Ref<SceneObject>, Ref<Transform>, Ref<SomeComponent> an object path within the template or scene, or
//                                                        null; a component handle names the first
//                                                        component of its type on that object
//   std::shared_ptr<SomeDataAsset>                       the data asset's path ("data/Level1.json"), or null;
//                                                        loaded by the asset database, which registers how
//                                                        (registerDataAssetLoader)
//   types with a codec::Custom<T> (CustomCodec.h)        as that says: TemplateRef, the template's path
//                                                        ("templates/Coin.json") or null (TemplateRef.h);
//                                                        std::shared_ptr<AudioClip>, the clip's path below
//                                                        resources/ ("Audio/Pop") or null (AudioClip.h)
//   std::vector<T>, std::array<T, N>                     JSON arrays (an std::array needs exactly N items)
//   plain structs with a static reflect(StructBuilder<T>&) JSON objects; members that are missing keep their
//                                                        value, an unknown member is an error (Reflect.h)
//   std::shared_ptr<SomeStruct> (a plain struct as above) the struct's object, or null; clones get copies

#include <array>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/json/Json.h"
#include "platform/reflection/CustomCodec.h"
#include "platform/reflection/EnumNames.h"
#include "platform/reflection/FieldContext.h"
#include "platform/reflection/FieldValue.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class DataAsset;
}  // namespace platform

namespace platform::codec {

// Scalars, vectors, rotations.
void read(bool& out, const Json& in, ReadContext& ctx);
void read(int32_t& out, const Json& in, ReadContext& ctx);
void read(int64_t& out, const Json& in, ReadContext& ctx);
void read(float& out, const Json& in, ReadContext& ctx);
void read(double& out, const Json& in, ReadContext& ctx);
void read(std::string& out, const Json& in, ReadContext& ctx);
void read(glm::vec2& out, const Json& in, ReadContext& ctx);
void read(glm::vec3& out, const Json& in, ReadContext& ctx);
void read(glm::vec4& out, const Json& in, ReadContext& ctx);
void read(glm::quat& out, const Json& in, ReadContext& ctx);

Json write(bool value, const WriteContext& ctx);
Json write(int32_t value, const WriteContext& ctx);
Json write(int64_t value, const WriteContext& ctx);
Json write(float value, const WriteContext& ctx);
Json write(double value, const WriteContext& ctx);
Json write(const std::string& value, const WriteContext& ctx);
Json write(const glm::vec2& value, const WriteContext& ctx);
Json write(const glm::vec3& value, const WriteContext& ctx);
Json write(const glm::vec4& value, const WriteContext& ctx);
Json write(const glm::quat& value, const WriteContext& ctx);

// Types with a codec of their own (CustomCodec.h).
template <typename T>
concept CustomCodec = requires(T& out, const T& value, const Json& in, ReadContext& ctx,
                               const WriteContext& writing) {
    Custom<T>::read(out, in, ctx);
    { Custom<T>::write(value, writing) } -> std::same_as<Json>;
};
template <CustomCodec T>
void read(T& out, const Json& in, ReadContext& ctx) {
    Custom<T>::read(out, in, ctx);
}
template <CustomCodec T>
Json write(const T& value, const WriteContext& ctx) {
    return Custom<T>::write(value, ctx);
}

// Loads the data asset at `path` for a field being read through `ctx.assets`, checking the path first (a
// ContentError through ctx.fail). Reflection knows no asset database: the database registers this when
// one is made (AssetDatabase.cpp).
using DataAssetLoader = std::shared_ptr<DataAsset> (*)(const std::string& path, ReadContext& ctx);
void registerDataAssetLoader(DataAssetLoader loader);

// Building blocks of the templates below.
SceneObject* readObjectPath(const Json& in, ReadContext& ctx);
std::shared_ptr<DataAsset> readAssetPath(const Json& in, ReadContext& ctx);
Json writeObjectPath(const SceneObject* object, const WriteContext& ctx);
// Throws std::invalid_argument "takes <wanted>, not <kind of got>".
[[noreturn]] void failKind(const char* wanted, const FieldValue& got);
int64_t integerOf(const FieldValue& value);
std::string dataAssetTypeName(const std::type_info& type);

// Enumerations.
template <NamedEnum E>
void read(E& out, const Json& in, ReadContext& ctx) {
    if (in.is_string()) {
        const auto& name = in.get_ref<const std::string&>();
        for (const auto& entry : gelatowerEnumNames(E{}))
            if (entry.name == name) {
                out = entry.value;
                return;
            }
    } else if (in.is_number_integer()) {
        out = static_cast<E>(in.get<int64_t>());
        return;
    }
    std::string names;
    for (const auto& entry : gelatowerEnumNames(E{}))
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    ctx.fail("one of " + names + " (or its number)");
}

template <NamedEnum E>
Json write(E value, const WriteContext&) {
    for (const auto& entry : gelatowerEnumNames(E{}))
        if (entry.value == value) return std::string(entry.name);
    return static_cast<int64_t>(value);
}

// Object handles.
template <typename T>
requires std::is_base_of_v<Object, T>
void read(Ref<T>& out, const Json& in, ReadContext& ctx) {
    SceneObject* object = readObjectPath(in, ctx);
    if (!object) {
        out = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        out = object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        out = &object->transform();
    } else {
        T* component = object->getComponent<T>();
        if (!component) ctx.fail("a path to an object with a " + typeName<T>() + " component");
        out = component;
    }
}

template <typename T>
requires std::is_base_of_v<Object, T> Json write(const Ref<T>& value, const WriteContext& ctx) {
    T* target = value.get();
    if (!target) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>)
        return writeObjectPath(target, ctx);
    else
        return writeObjectPath(&target->sceneObject(), ctx);
}

// Data assets.
template <typename A>
requires std::is_base_of_v<DataAsset, A>
void read(std::shared_ptr<A>& out, const Json& in, ReadContext& ctx) {
    std::shared_ptr<DataAsset> asset = readAssetPath(in, ctx);
    if (!asset) {
        out = nullptr;
        return;
    }
    auto typed = std::dynamic_pointer_cast<A>(asset);
    if (!typed) ctx.fail("the path of a " + dataAssetTypeName(typeid(A)) + " data asset");
    out = std::move(typed);
}

template <typename A>
requires std::is_base_of_v<DataAsset, A> Json write(const std::shared_ptr<A>& value, const WriteContext&) {
    if (!value || value->assetPath().empty()) return nullptr;
    return value->assetPath();
}

// Reflected plain structs (table rows of data assets); defined in Reflect.h.
template <typename T>
concept ReflectedStruct = std::is_class_v<T> && requires(StructBuilder<T>& builder) {
    T::reflect(builder);
};
template <ReflectedStruct T>
void read(T& out, const Json& in, ReadContext& ctx);
template <ReflectedStruct T>
Json write(const T& value, const WriteContext& ctx);

// Shared plain structs (authored records a component hands around by pointer, such as timed jobs): the
// struct's fields, or null for none. Each read makes a new struct.
template <ReflectedStruct T>
void read(std::shared_ptr<T>& out, const Json& in, ReadContext& ctx) {
    if (in.is_null()) {
        out = nullptr;
        return;
    }
    auto value = std::make_shared<T>();
    read(*value, in, ctx);
    out = std::move(value);
}

template <ReflectedStruct T>
Json write(const std::shared_ptr<T>& value, const WriteContext& ctx) {
    return value ? write(*value, ctx) : Json();
}

// Lists.
template <typename T>
void read(std::vector<T>& out, const Json& in, ReadContext& ctx) {
    if (!in.is_array()) ctx.fail("an array");
    std::vector<T> items;
    items.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        PointerScope at(ctx, i);
        T item{};
        read(item, in[i], ctx);
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

template <typename T, size_t N>
void read(std::array<T, N>& out, const Json& in, ReadContext& ctx) {
    if (!in.is_array() || in.size() != N) ctx.fail("an array of " + std::to_string(N) + " items");
    std::array<T, N> items{};
    for (size_t i = 0; i < N; ++i) {
        PointerScope at(ctx, i);
        read(items[i], in[i], ctx);
    }
    out = std::move(items);
}

template <typename T>
Json write(const std::vector<T>& value, const WriteContext& ctx) {
    Json out = Json::array();
    for (const auto& item : value) out.push_back(write(static_cast<const T&>(item), ctx));
    return out;
}

template <typename T, size_t N>
Json write(const std::array<T, N>& value, const WriteContext& ctx) {
    Json out = Json::array();
    for (const auto& item : value) out.push_back(write(item, ctx));
    return out;
}

// Remapping handles into a copied subtree; other types have nothing to remap.
template <typename T>
void remap(T&, const RemapContext&) {}

template <typename T>
void remap(Ref<T>& value, const RemapContext& ctx) {
    auto it = ctx.copies->find(value.id());
    if (it != ctx.copies->end()) value = Ref<T>::fromId(it->second);
}

template <typename T>
void remap(std::vector<T>& value, const RemapContext& ctx) {
    if constexpr (!std::is_same_v<T, bool>)
        for (auto& item : value) remap(item, ctx);
}

template <typename T, size_t N>
void remap(std::array<T, N>& value, const RemapContext& ctx) {
    for (auto& item : value) remap(item, ctx);
}

template <ReflectedStruct T>
void remap(T& value, const RemapContext& ctx);

template <ReflectedStruct T>
void remap(std::shared_ptr<T>& value, const RemapContext& ctx) {
    if (value) remap(*value, ctx);
}

// Copying a field of one object to its clone: by assignment, except that shared plain structs are copied
// rather than shared, so that a clone's records are its own. (Data assets stay shared.)
template <typename T>
void copyField(T& target, const T& source) {
    target = source;
}

template <ReflectedStruct T>
void copyField(std::shared_ptr<T>& target, const std::shared_ptr<T>& source) {
    target = source ? std::make_shared<T>(*source) : nullptr;
}

template <ReflectedStruct T>
void copyField(std::vector<std::shared_ptr<T>>& target, const std::vector<std::shared_ptr<T>>& source) {
    target.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) copyField(target[i], source[i]);
}

// FieldValue conversions.
template <typename T>
FieldValue toValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                  std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Its name, or its number when the table has none for it.
        Json named = write(value, WriteContext{});
        if (named.is_string()) return named.template get<std::string>();
        return static_cast<int64_t>(value);
    } else {
        return write(value, WriteContext{});
    }
}

template <typename T>
void fromValue(T& out, const FieldValue& value, ReadContext& ctx) {
    if (const Json* json = std::get_if<Json>(&value)) {
        read(out, *json, ctx);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!std::holds_alternative<bool>(value)) failKind("bool", value);
        out = std::get<bool>(value);
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        int64_t v = integerOf(value);
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            failKind(std::is_same_v<T, int32_t> ? "int32 in range" : "int64", value);
        out = static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (auto* f = std::get_if<float>(&value))
            out = static_cast<T>(*f);
        else if (auto* d = std::get_if<double>(&value))
            out = static_cast<T>(*d);
        else
            out = static_cast<T>(integerOf(value));
    } else if constexpr (std::is_enum_v<T>) {
        if (auto* name = std::get_if<std::string>(&value))
            read(out, Json(*name), ctx);
        else
            out = static_cast<T>(integerOf(value));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec2> ||
                         std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
                         std::is_same_v<T, glm::quat>) {
        if (!std::holds_alternative<T>(value)) failKind(fieldValueKind(FieldValue(T{})), value);
        out = std::get<T>(value);
    } else {
        failKind("Json", value);
    }
}

}  // namespace platform::codec
