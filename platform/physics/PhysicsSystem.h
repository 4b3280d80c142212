#pragma once
// PhysicsSystem: contact detection over Bullet's collision world (DBVT broadphase, no dynamics).
//
// Add it to the engine (engine.addSystem) and remove it before it dies; at most one exists per engine
// (Engine::running<PhysicsSystem>() finds it) and it adopts the colliders already enabled when it is made. Each fixed step (EngineSystem::fixedStep):
//   1. every collider's placement follows its transform (only moved colliders touch the broadphase);
//      a changed layer or trigger flag re-inserts the collider so stale broadphase pairs vanish;
//   2. every contact manifold is cleared, then detection runs, so a pair that separated is gone in this
//      very step instead of one step later;
//   3. the touching pairs that count (layers interact, at least one side has a rigid body) are sorted in
//      the order their colliders joined the system and compared with the previous step's list, giving
//      enters and exits;
//   4. enters, then exits, are delivered in pair order: to the components of each collider's object and,
//      when its rigid body sits on another (ancestor) object, to that object's components. Before each
//      call both colliders and the receiving component are looked up again by handle; a pair whose
//      collider was destroyed or disabled by an earlier callback is not delivered any further.
// A pair touches when Bullet reports a contact point at a distance of 0 or less; shapes use a 0.001 unit
// margin instead of Bullet's 0.04, so box corners are sharp to within a millimetre.
// Steady steps make no heap allocation once the pair lists have grown to their working size.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectId.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSettings.h"

class btCollisionShape;

namespace platform {

class Collider;

class PhysicsSystem final : public EngineSystem {
  public:
    explicit PhysicsSystem(PhysicsSettings settings = {});
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    const PhysicsSettings& settings() const { return settings_; }
    // Replaces the layers and matrix; every collider is re-inserted, so contacts re-form at the next step.
    void setSettings(PhysicsSettings settings);

    void fixedStep(float dt) override;

    // Brings every collider's placement up to date with its transform (done by each step and query).
    void syncTransforms();

    // Queries behind the Physics façade (see Physics.h).
    int overlapSphere(const glm::vec3& center, float radius, std::vector<Ref<Collider>>& out,
                      uint32_t layerMask, QueryTriggers triggers);
    int overlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                   std::vector<Ref<Collider>>& out, uint32_t layerMask, QueryTriggers triggers);
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 uint32_t layerMask, QueryTriggers triggers);

    int colliderCount() const { return liveCount_; }
    // Pairs touching after the last step (diagnostics and tests).
    int contactCount() const { return static_cast<int>(previous_.size()); }

  private:
    friend class Collider;
    struct Impl;
    // One touching pair, keyed by its two colliders' registration numbers (serialA < serialB). The
    // numbers count the colliders in the order they joined the system, so the pair order, and with it the
    // order of the callbacks, depends on nothing but the colliders themselves: not on which object slots
    // other objects (sounds, widgets) happened to take or free before.
    struct Pair {
        ObjectId a, b;
        uint64_t serialA = 0, serialB = 0;
        int slotA = -1, slotB = -1;
        bool trigger = false;
        int contactCount = 0;
        std::array<ContactPoint, Collision::kMaxContacts> contacts{};  // normals point from b towards a
        bool operator<(const Pair& o) const {
            return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB;
        }
        bool sameKey(const Pair& o) const { return serialA == o.serialA && serialB == o.serialB; }
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    int overlap(btCollisionShape& shape, const glm::vec3& center, const glm::quat& rotation,
                std::vector<Ref<Collider>>& out, uint32_t layerMask, QueryTriggers triggers);
    void gatherPairs();
    void diffPairs();
    void deliverSide(const Pair& pair, bool sideA, bool enter);
    bool pairLive(const Pair& pair) const;

    PhysicsSettings settings_;
    std::unique_ptr<Impl> impl_;
    int liveCount_ = 0;
    uint64_t nextSerial_ = 1;
    std::vector<Pair> current_, previous_, entered_, exited_;
    std::vector<ObjectId> receivers_;  // scratch list of the components one delivery reaches
};

}  // namespace platform
