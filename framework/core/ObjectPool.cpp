/*
 * Lends scene objects out and takes them back by moving handles between two maps of lists, one for
 * parked objects and one for those in use, both keyed by category and then entity type. Acquiring
 * takes from the front of the parked list and falls back to the caller's generator. Releasing
 * reads the keys from the IPooledObject component, not from the caller, so they must match the
 * keys used at acquire; otherwise the in-use search finds nothing and the object stays as it is.
 */
#include "framework/core/ObjectPool.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

platform::SceneObject& ObjectPool::acquire(int32_t categoryType, int32_t entityType,
                                           const Generator& generator) {
    // Holding both references is fine while more keys are added, because unordered_map keeps
    // references to its elements across a rehash.
    EntityList& available = getEntityList(getCategory(categoryType), entityType);
    EntityList& inUse = getEntityList(getCategoryInUse(categoryType), entityType);

    if (available.empty()) {
        platform::SceneObject& created = generator();
        // The suffix is the count before the increment, so if the very first object made here is
        // called Coin it becomes Coin_0.
        created.setName(created.name() + "_" + std::to_string(s_entityCount));
        ++s_entityCount;
        inUse.push_back(&created);
        created.setActive(true);
        return created;
    }

    platform::Ref<platform::SceneObject> parked = available.front();
    // The handle leaves the parked list before it is checked, so a dead one is dropped and the
    // next call moves on to the entry behind it.
    available.erase(available.begin());
    platform::SceneObject* entity = parked.get();
    if (!entity) {
        // A dead handle is not filed as in use: it could never be released.
        platform::Log::warning("[ObjectPool::acquire] entity is null, something is really wrong here.");
        throw std::logic_error("[ObjectPool::acquire] entity is null, something is really wrong here.");
    }
    inUse.push_back(parked);
    entity->setActive(true);
    if (auto* pooled = entity->getComponentInChildren<IPooledObject>(true)) pooled->prepareForReuse();
    return *entity;
}

std::vector<platform::Ref<platform::SceneObject>> ObjectPool::acquire(int32_t categoryType,
                                                                      int32_t entityType, int count,
                                                                      const Generator& generator) {
    std::vector<platform::Ref<platform::SceneObject>> result;
    // This return also keeps a negative count from becoming a huge size_t in the casts below.
    if (count <= 0) return result;
    EntityList& available = getEntityList(getCategory(categoryType), entityType);
    EntityList& inUse = getEntityList(getCategoryInUse(categoryType), entityType);

    // With 2 parked objects and a count of 5, taken is 2 and the second loop makes the other 3.
    const size_t taken = std::min(available.size(), static_cast<size_t>(count));
    result.assign(available.begin(), available.begin() + static_cast<std::ptrdiff_t>(taken));
    available.erase(available.begin(), available.begin() + static_cast<std::ptrdiff_t>(taken));
    for (const auto& entity : result)
        if (platform::SceneObject* object = entity.get()) object->setActive(true);
    for (size_t i = taken; i < static_cast<size_t>(count); ++i) {
        platform::SceneObject& created = generator();
        created.setActive(true);
        result.push_back(&created);
    }
    inUse.insert(inUse.end(), result.begin(), result.end());
    return result;
}

// Both release overloads call this before they touch a list, so the throw leaves the pool's
// contents unchanged.
IPooledObject& ObjectPool::pooledObjectOf(platform::SceneObject& entity) {
    auto* pooled = entity.getComponentInChildren<IPooledObject>(true);
    if (!pooled)
        throw std::logic_error("[ObjectPool::release] '" + entity.name() + "' carries no IPooledObject");
    return *pooled;
}

void ObjectPool::release(platform::SceneObject& entity) {
    IPooledObject& pooled = pooledObjectOf(entity);
    EntityList& inUse = getEntityList(getCategoryInUse(pooled.categoryType()), pooled.entityType());
    auto found = std::find(inUse.begin(), inUse.end(), platform::Ref<platform::SceneObject>(&entity));
    // This also absorbs a second release of the same object, which would otherwise be parked twice
    // and could then be handed to two callers.
    if (found == inUse.end()) return;
    inUse.erase(found);
    entity.setActive(false);
    getEntityList(getCategory(pooled.categoryType()), pooled.entityType()).push_back(&entity);
}

void ObjectPool::release(const std::vector<platform::Ref<platform::SceneObject>>& entities) {
    if (entities.empty()) return;
    IPooledObject& pooled = pooledObjectOf(*entities.front());
    EntityList& inUse = getEntityList(getCategoryInUse(pooled.categoryType()), pooled.entityType());
    EntityList& available = getEntityList(getCategory(pooled.categoryType()), pooled.entityType());
    for (const auto& entity : entities) {
        auto found = std::find(inUse.begin(), inUse.end(), entity);
        if (found == inUse.end()) continue;
        inUse.erase(found);
        if (platform::SceneObject* object = entity.get()) object->setActive(false);
        available.push_back(entity);
    }
}

void ObjectPool::onDisable() {
    // Only the tracking goes: no object is deactivated or destroyed here, and releasing one
    // afterwards finds no in-use entry.
    _availableDict.clear();
    _inUseDict.clear();
}

}  // namespace Morv

// Content names it "Morv.ObjectPool"; it has no authored fields.
GELATOWER_REFLECT(Morv::ObjectPool, platform::Component) {}
