#pragma once
// TypeInfo: a reflected component or data-asset class: its name in content, its registered base, its
// fields (base-class fields first, each class's in declaration order) and a factory when it is concrete.
// TypeRegistry: every registered class, by name and by C++ type. Classes are described with
// GELATOWER_REFLECT (Reflect.h) and registered by their layer's registration function (TypeRegistration.h),
// which the host and the tests' setup call before anything reads content; look-ups are safe from any
// thread after that.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/reflection/FieldInfo.h"

namespace platform {

class Component;
class DataAsset;

enum class TypeKind { Component, DataAsset };

class TypeInfo {
  public:
    using ComponentFactory = std::unique_ptr<Component> (*)();
    using DataAssetFactory = std::unique_ptr<DataAsset> (*)();

    TypeInfo(std::string name, TypeKind kind, std::type_index type, std::type_index base, bool rootBase);

    const std::string& name() const { return name_; }
    TypeKind kind() const { return kind_; }
    std::type_index type() const { return type_; }
    // The registered base class, or nullptr when the class derives from Component or DataAsset directly.
    const TypeInfo* base() const { return base_; }
    // Every field, base-class fields first.
    const std::vector<const FieldInfo*>& fields() const { return fields_; }
    // The field named `name`, or nullptr.
    const FieldInfo* findField(std::string_view name) const;
    // True for this class and every class derived from it.
    bool isA(const TypeInfo& other) const;

    bool creatable() const { return componentFactory_ || dataAssetFactory_; }
    // A new instance; throws std::logic_error for abstract classes and for the other kind.
    std::unique_ptr<Component> createComponent() const;
    // (A template only so that it is compiled where DataAsset.h has completed the type.)
    template <typename A = DataAsset>
    std::unique_ptr<A> createDataAsset() const {
        if (!dataAssetFactory_) notADataAssetClass();
        return dataAssetFactory_();
    }

    // The object as the void* that FieldInfo operations take.
    static void* root(Component& object) { return &object; }
    static const void* root(const Component& object) { return &object; }
    static void* root(DataAsset& object) { return &object; }
    static const void* root(const DataAsset& object) { return &object; }

    // Registration (Reflect.h).
    void addField(std::unique_ptr<FieldInfo> field);
    void setFactory(ComponentFactory factory) { componentFactory_ = factory; }
    void setFactory(DataAssetFactory factory) { dataAssetFactory_ = factory; }

  private:
    friend struct TypeInfoResolver;

    [[noreturn]] void notADataAssetClass() const;

    std::string name_;
    TypeKind kind_;
    std::type_index type_;
    std::type_index baseType_;
    bool rootBase_;
    const TypeInfo* base_ = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> own_;
    std::vector<const FieldInfo*> fields_;
    ComponentFactory componentFactory_ = nullptr;
    DataAssetFactory dataAssetFactory_ = nullptr;
};

class TypeRegistry {
  public:
    // Throws std::logic_error when the name or the C++ type is registered already.
    static TypeInfo& add(std::unique_ptr<TypeInfo> type);
    // nullptr when nothing of that name or type is registered.
    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* find(std::type_index type);
    // The registered class of `object`'s dynamic type; throws std::logic_error when it is not registered.
    static const TypeInfo& of(const Component& object);
    template <typename A>
    requires std::is_base_of_v<DataAsset, A>
    static const TypeInfo& of(const A& object) { return ofDynamicType(typeid(object)); }
    // The same for a dynamic type given by typeid.
    static const TypeInfo& ofDynamicType(const std::type_info& type);
    static std::vector<const TypeInfo*> all();
};

}  // namespace platform
