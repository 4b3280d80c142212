#pragma once
// FieldInfo: one reflected field of a component or data-asset class, reached through a member pointer.
//
// Every operation takes the object as a pointer to its root class, Component or DataAsset (see
// TypeInfo::kind), converted to void*: TypeInfo::root() gives that pointer.

#include <string>

#include "platform/json/Json.h"
#include "platform/reflection/FieldContext.h"
#include "platform/reflection/FieldValue.h"

namespace platform {

// Public fields are authored and saved; private ones are authored only, unless marked persisted, which
// saves them too.
enum class Access { Public, Private, Persisted };

class FieldInfo {
  public:
    FieldInfo(std::string name, Access access) : name_(std::move(name)), access_(access) {}
    virtual ~FieldInfo() = default;
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    const std::string& name() const { return name_; }
    Access access() const { return access_; }
    // Part of the JSON text of a data asset and of field access by name.
    bool saved() const { return access_ != Access::Private; }

    // Reads `value` into the field; throws ContentError naming ctx.file and ctx.pointer.
    virtual void read(void* object, const Json& value, ReadContext& ctx) const = 0;
    // Reads `value` into a scratch value of the field's type: checks it without touching any object.
    virtual void check(const Json& value, ReadContext& ctx) const = 0;
    virtual Json write(const void* object, const WriteContext& ctx) const = 0;
    virtual FieldValue get(const void* object) const = 0;
    virtual void set(void* object, const FieldValue& value, ReadContext& ctx) const = 0;
    // Copies the field from `source` (same class) into `target`.
    virtual void copy(void* target, const void* source) const = 0;
    // Points handles into a copied subtree at the copies.
    virtual void remap(void* object, const RemapContext& ctx) const = 0;

  private:
    std::string name_;
    Access access_;
};

}  // namespace platform
