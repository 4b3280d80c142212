#pragma once
// Registering a class's authored fields, once, in its source file, in the class's namespace:
//
//   GELATOWER_REFLECT(BoxCollider, Collider) {
//       type.field("center", &BoxCollider::center)
//           .field("size", &BoxCollider::size)
//           .field("_material", &BoxCollider::_material, platform::Access::Private);
//   }
//
// The second argument is the nearest registered base class, or platform::Component / platform::DataAsset.
// List the fields in declaration order; the base's fields come first on their own. A class whose
// registration names private fields declares GELATOWER_REFLECTED(BoxCollider) in its body. The class's
// name in content is the first argument as written, with "::" read as "." ("Morv::Foo" is "Morv.Foo"), or
// the name given to GELATOWER_REFLECT_NAMED. Concrete,
// default-constructible classes get a factory. The class is registered when its layer's registration
// function lists it (GELATOWER_REGISTER, TypeRegistration.h); keep the GELATOWER_REFLECT in the source file
// that defines the class's other members.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflection/FieldCodec.h"
#include "platform/reflection/Reflected.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeRegistration.h"

namespace platform {

class DataAsset;

template <typename Root, typename C, typename M>
class MemberField final : public FieldInfo {
  public:
    MemberField(std::string name, M C::*member, Access access)
        : FieldInfo(std::move(name), access), member_(member) {}

    void read(void* object, const Json& value, ReadContext& ctx) const override {
        codec::read(self(object).*member_, value, ctx);
    }
    void check(const Json& value, ReadContext& ctx) const override {
        M scratch{};
        codec::read(scratch, value, ctx);
    }
    Json write(const void* object, const WriteContext& ctx) const override {
        return codec::write(self(object).*member_, ctx);
    }
    FieldValue get(const void* object) const override { return codec::toValue(self(object).*member_); }
    void set(void* object, const FieldValue& value, ReadContext& ctx) const override {
        codec::fromValue(self(object).*member_, value, ctx);
    }
    void copy(void* target, const void* source) const override {
        codec::copyField(self(target).*member_, self(source).*member_);
    }
    void remap(void* object, const RemapContext& ctx) const override {
        codec::remap(self(object).*member_, ctx);
    }

  private:
    static C& self(void* object) { return static_cast<C&>(*static_cast<Root*>(object)); }
    static const C& self(const void* object) {
        return static_cast<const C&>(*static_cast<const Root*>(object));
    }

    M C::*member_;
};

template <typename T>
class TypeBuilder {
  public:
    using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, DataAsset>;

    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename M, typename C>
    requires std::is_base_of_v<C, T> TypeBuilder& field(std::string name, M C::*member,
                                                        Access access = Access::Public) {
        info_.addField(std::make_unique<MemberField<Root, C, M>>(std::move(name), member, access));
        return *this;
    }

  private:
    TypeInfo& info_;
};

// Fields of a plain struct, described once by its static reflect(StructBuilder<T>&), declared in the
// struct (include Reflected.h) and defined in a source file that includes this header:
//
//   struct ItemData {
//       ItemType type = ItemType::Cone;
//       int count = 1;
//       static void reflect(platform::StructBuilder<ItemData>& s);
//   };
//   void ItemData::reflect(platform::StructBuilder<ItemData>& s) {
//       s.field("type", &ItemData::type).field("count", &ItemData::count);
//   }
template <typename T>
class StructBuilder {
  public:
    template <typename M, typename C>
    requires std::is_base_of_v<C, T> StructBuilder& field(std::string name, M C::*member) {
        fields_.push_back(std::make_unique<MemberField<T, C, M>>(std::move(name), member, Access::Public));
        return *this;
    }
    std::vector<std::unique_ptr<FieldInfo>> take() { return std::move(fields_); }

  private:
    std::vector<std::unique_ptr<FieldInfo>> fields_;
};

namespace codec {

template <ReflectedStruct T>
const std::vector<std::unique_ptr<FieldInfo>>& structFields() {
    static const std::vector<std::unique_ptr<FieldInfo>> fields = [] {
        StructBuilder<T> builder;
        T::reflect(builder);
        return builder.take();
    }();
    return fields;
}

template <ReflectedStruct T>
void read(T& out, const Json& in, ReadContext& ctx) {
    if (!in.is_object()) ctx.fail("an object of " + typeName<T>() + " fields");
    T value = out;
    for (const auto& [name, member] : in.items()) {
        PointerScope at(ctx, name);
        const FieldInfo* field = nullptr;
        for (const auto& f : structFields<T>())
            if (f->name() == name) field = f.get();
        if (!field) {
            std::string names;
            for (const auto& f : structFields<T>()) names += (names.empty() ? "" : ", ") + f->name();
            ctx.fail("a field of " + typeName<T>() + " (" + names + ")");
        }
        field->read(&value, member, ctx);
    }
    out = std::move(value);
}

template <ReflectedStruct T>
Json write(const T& value, const WriteContext& ctx) {
    Json out = Json::object();
    for (const auto& field : structFields<T>()) out[field->name()] = field->write(&value, ctx);
    return out;
}

template <ReflectedStruct T>
void remap(T& value, const RemapContext& ctx) {
    for (const auto& field : structFields<T>()) field->remap(&value, ctx);
}

}  // namespace codec

std::string reflectedName(std::string_view written);

template <typename T, typename Base>
void registerType(std::string_view writtenName, void (*describe)(TypeBuilder<T>&)) {
    static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<DataAsset, T>,
                  "only components and data assets are reflected");
    static_assert(std::is_base_of_v<Base, T>, "the base must be a base class");
    constexpr bool isComponent = std::is_base_of_v<Component, T>;
    constexpr bool rootBase = std::is_same_v<Base, Component> || std::is_same_v<Base, DataAsset>;
    auto info = std::make_unique<TypeInfo>(
        reflectedName(writtenName), isComponent ? TypeKind::Component : TypeKind::DataAsset,
        std::type_index(typeid(T)), std::type_index(typeid(Base)), rootBase);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if constexpr (isComponent)
            info->setFactory(+[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
        else
            info->setFactory(+[]() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); });
    }
    TypeBuilder<T> builder(*info);
    describe(builder);
    TypeRegistry::add(std::move(info));
}

}  // namespace platform

// In the class's namespace. The content name is the class name as written; _NAMED gives another one
// ("Morv.BaseDataSO"). Defines the class's registration function, which its layer's list calls
// (TypeRegistration.h), and opens the body that describes its fields.
#define GELATOWER_REFLECT(Type, Base) GELATOWER_REFLECT_NAMED(Type, Base, #Type)
#define GELATOWER_REFLECT_NAMED(Type, Base, name)                       \
    void gelatowerDescribe(::platform::TypeBuilder<Type>& type);        \
    void gelatowerRegister(::platform::TypeTag<Type>) {                 \
        ::platform::registerType<Type, Base>(name, &gelatowerDescribe); \
    }                                                                   \
    void gelatowerDescribe([[maybe_unused]] ::platform::TypeBuilder<Type>& type)
