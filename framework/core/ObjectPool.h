#pragma once
// ObjectPool: a scene singleton that parks scene objects for reuse, filed by two caller-chosen keys, a
// category and an entity type within it.
//
// acquire hands out the oldest parked object of a kind (activated, prepareForReuse called), or makes one
// with the caller's generator and names it "<name>_<n>", n counting every object so made by any pool.
// release deactivates an object and parks it. Objects the scene destroys while parked are reported when
// their turn comes. Lists are created empty on first use of their keys, for reading as for writing. When
// the pool is disabled it forgets everything it tracks; it starts again empty if used afterwards.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/core/BaseSingleton.h"
#include "framework/core/IPooledObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Morv {

class ObjectPool : public BaseSingleton<ObjectPool> {
  public:
    using EntityList = std::vector<platform::Ref<platform::SceneObject>>;
    using EntityMap = std::unordered_map<int32_t, EntityList>;
    // Makes a new object of the requested kind.
    using Generator = std::function<platform::SceneObject&()>;

    // One object of the kind. A parked object that was destroyed meanwhile is a programming error (a
    // warning, then std::logic_error).
    platform::SceneObject& acquire(int32_t categoryType, int32_t entityType, const Generator& generator);
    // `count` objects: the parked ones oldest first (prepareForReuse is not called), then new ones, which
    // keep the generator's names. A count of 0 or less gives none.
    std::vector<platform::Ref<platform::SceneObject>> acquire(int32_t categoryType, int32_t entityType,
                                                              int count, const Generator& generator);

    // Parks an object handed out by this pool; one that is not in use is left alone. An object without an
    // IPooledObject is a programming error.
    void release(platform::SceneObject& entity);
    // Parks each object in order under the keys of the first one's IPooledObject; objects that are not in
    // use under those keys are left alone.
    void release(const std::vector<platform::Ref<platform::SceneObject>>& entities);

    EntityMap& getCategory(int32_t categoryType) { return _availableDict[categoryType]; }
    EntityMap& getCategoryInUse(int32_t categoryType) { return _inUseDict[categoryType]; }
    static EntityList& getEntityList(EntityMap& map, int32_t entityType) { return map[entityType]; }

    // Objects named so far by every pool.
    static uint32_t entityCount() { return s_entityCount; }

  protected:
    void onDisable() override;

  private:
    static IPooledObject& pooledObjectOf(platform::SceneObject& entity);

    std::unordered_map<int32_t, EntityMap> _availableDict;
    std::unordered_map<int32_t, EntityMap> _inUseDict;
    static inline uint32_t s_entityCount = 0;
};

}  // namespace Morv
