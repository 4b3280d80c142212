/*
 * Keeps the process-wide table of reflected classes, searchable by content name or C++ type.
 * TypeRegistry::add only stores a TypeInfo and marks the table dirty; the next look-up fills in
 * base pointers and flat field lists before it searches. findField and isA read those results, so
 * they are meaningful only after a look-up has followed the registration. The registry owns the
 * TypeInfo objects, and its look-ups hand out plain pointers to them.
 */
#include "platform/reflection/TypeInfo.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/TypeName.h"

namespace platform {

namespace {

// Registration runs from the layers' registration functions, before content is read; base classes and
// field lists are resolved on the first look-up after a registration, under the mutex, so look-ups from
// worker threads see a finished registry.
struct Registry {
    std::mutex mutex;
    std::atomic<bool> dirty{false};
    std::vector<std::unique_ptr<TypeInfo>> types;
    // The transparent std::less<> lets find() search by string_view without building a string; the
    // map's order is also the name order all() returns.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

TypeInfo::TypeInfo(std::string name, TypeKind kind, std::type_index type, std::type_index base, bool rootBase)
    : name_(std::move(name)), kind_(kind), type_(type), baseType_(base), rootBase_(rootBase) {}

// Covers inherited fields too, since fields_ lists the base's first; if a base and a derived class
// share a field name, the base's is returned.
const FieldInfo* TypeInfo::findField(std::string_view name) const {
    for (const FieldInfo* field : fields_)
        if (field->name() == name) return field;
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

std::unique_ptr<Component> TypeInfo::createComponent() const {
    // registerType sets a factory only for classes that are neither abstract nor without a default
    // constructor, so others end up here.
    if (!componentFactory_)
        throw std::logic_error("[TypeInfo::createComponent] '" + name_ +
                               "' is not a concrete component class");
    return componentFactory_();
}

void TypeInfo::notADataAssetClass() const {
    throw std::logic_error("[TypeInfo::createDataAsset] '" + name_ + "' is not a concrete data asset class");
}

void TypeInfo::addField(std::unique_ptr<FieldInfo> field) {
    for (const auto& existing : own_)
        if (existing->name() == field->name())
            throw std::logic_error("[TypeInfo::addField] '" + name_ + "' registers the field '" +
                                   field->name() + "' twice");
    own_.push_back(std::move(field));
}

TypeInfo& TypeRegistry::add(std::unique_ptr<TypeInfo> type) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Both duplicate checks come before any insertion, so a rejected type leaves the tables
    // unchanged.
    if (r.byName.count(type->name()))
        throw std::logic_error("[TypeRegistry::add] The type name '" + type->name() +
                               "' is registered already");
    if (r.byType.count(type->type()))
        throw std::logic_error("[TypeRegistry::add] " + demangle(type->type().name()) +
                               " is registered already");
    TypeInfo& ref = *type;
    r.byName.emplace(ref.name(), &ref);
    r.byType.emplace(ref.type(), &ref);
    r.types.push_back(std::move(type));
    r.dirty = true;
    return ref;
}

// Resolves base classes and the base-first field lists; TypeInfo lets it in as a friend.
struct TypeInfoResolver {
    static void run(TypeInfo& type, std::unordered_map<std::type_index, TypeInfo*>& byType) {
        if (type.rootBase_) {
            type.base_ = nullptr;
        } else {
            auto it = byType.find(type.baseType_);
            if (it == byType.end())
                throw std::logic_error("[TypeRegistry::resolve] The base " + demangle(type.baseType_.name()) +
                                       " of '" + type.name_ + "' is not registered");
            type.base_ = it->second;
        }
        type.fields_.clear();
        if (type.base_) {
            // The base is resolved first because its finished list is copied here: base fields {a}
            // and own fields {b} give {a, b}. Registration order therefore doesn't matter, and
            // resolving a shared base again just rebuilds the same list.
            run(*mutableOf(type.base_), byType);
            type.fields_ = type.base_->fields_;
        }
        for (const auto& field : type.own_) type.fields_.push_back(field.get());
    }
    static TypeInfo* mutableOf(const TypeInfo* type) { return const_cast<TypeInfo*>(type); }
};

namespace {

void resolve(Registry& r) {
    if (!r.dirty) return;
    std::lock_guard lock(r.mutex);
    // Checked again under the lock, as another thread may have finished the work while this one
    // waited.
    if (!r.dirty) return;
    for (auto& type : r.types) TypeInfoResolver::run(*type, r.byType);
    // Cleared last, so a thread that skips the lock sees complete lists; if run() throws over an
    // unregistered base, the flag stays set and the next look-up tries again.
    r.dirty = false;
}

}  // namespace

const TypeInfo* TypeRegistry::find(std::string_view name) {
    Registry& r = registry();
    resolve(r);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) {
    Registry& r = registry();
    resolve(r);
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::of(const Component& object) {
    return ofDynamicType(typeid(object));
}

const TypeInfo& TypeRegistry::ofDynamicType(const std::type_info& dynamicType) {
    // Matches the exact class only: an unregistered subclass of a registered class throws instead
    // of passing as its base.
    const TypeInfo* type = find(std::type_index(dynamicType));
    if (!type) throw std::logic_error("[TypeRegistry::of] " + typeName(dynamicType) + " is not registered");
    return *type;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
    Registry& r = registry();
    resolve(r);
    std::vector<const TypeInfo*> out;
    for (const auto& [name, type] : r.byName) out.push_back(type);
    return out;
}

std::string reflectedName(std::string_view written) {
    std::string name;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written.substr(i, 2) == "::") {
            // A leading "::" adds no dot, so "::Morv::Foo" gives "Morv.Foo"; the extra ++i steps
            // over the second colon.
            if (!name.empty()) name += '.';
            ++i;
        } else if (written[i] != ' ') {
            name += written[i];
        }
    }
    return name;
}

}  // namespace platform
