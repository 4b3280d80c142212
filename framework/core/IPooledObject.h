#pragma once
// IPooledObject: carried by a component of a pooled object (on it or a descendant). Its two keys file the
// object in the ObjectPool.

#include <cstdint>

namespace Morv {

class IPooledObject {
  public:
    virtual ~IPooledObject() = default;
    virtual int32_t categoryType() const = 0;
    virtual int32_t entityType() const = 0;
    // For the object's own use; the pool never calls it.
    virtual void release() = 0;
    // Called by the pool when it hands out a parked object again.
    virtual void prepareForReuse() = 0;
};

}  // namespace Morv
