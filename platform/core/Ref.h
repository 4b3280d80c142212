#pragma once
// Ref<T>: a generation-checked handle to a scene object or component.
//
// Hold a Ref, never a raw pointer, across frames. get() returns nullptr once the target has been destroyed,
// even if its slot has since been reused by another object. Dereferencing an empty Ref throws
// std::logic_error "[Ref::get] Empty Ref<TypeName>".

#include <stdexcept>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/TypeName.h"

namespace platform {

[[noreturn]] void throwEmptyRef(const std::string& typeName);

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    template <typename U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.id()) {}

    // Typed view of an id whose target is checked with dynamic_cast: empty if the target is not a T.
    static Ref fromId(ObjectId id) { return Ref(dynamic_cast<T*>(Object::resolve(id))); }

    T* get() const {
        Object* object = Object::resolve(id_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T& operator*() const { return checked(); }
    T* operator->() const { return &checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

    // A Ref to a U when the target is one, else an empty Ref.
    template <typename U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    ObjectId id() const { return id_; }
    void reset() { id_ = ObjectId{}; }

    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return !alive(); }

  private:
    T& checked() const {
        T* target = get();
        if (!target) throwEmptyRef(typeName<T>());
        return *target;
    }

    ObjectId id_;
};

}  // namespace platform
