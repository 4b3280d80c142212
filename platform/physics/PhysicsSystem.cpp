#include "platform/physics/PhysicsSystem.h"

// Sections: shapes and placement; registration; the fixed step (sync, detect, diff, deliver); queries.

#include <btBulletCollisionCommon.h>

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

// Bullet's memory, from free lists that keep what Bullet gives back. Its broadphase makes and frees tree
// nodes whenever a collider moves between its tree of moving objects and its tree of resting ones (after
// two steps without a move, and back at the next move); with the lists, a steady frame does not reach
// the heap for them. Blocks up to kPooledBytes come in steps of kBlockStep bytes and are kept for reuse;
// larger ones (Bullet's arrays) go to the C allocator and back. Each block has a kBlockStep header with
// its step count (0 for a large block). Installed before main, so every block Bullet frees was made here.
constexpr size_t kBlockStep = 16;
constexpr size_t kPooledBytes = 1024;

struct BulletBlocks {
    struct Free {
        Free* next;
    };
    std::mutex mutex;
    Free* lists[kPooledBytes / kBlockStep] = {};

    static BulletBlocks& shared() {
        static BulletBlocks blocks;
        return blocks;
    }
    static void* allocate(size_t size) {
        const size_t steps = (size + kBlockStep - 1) / kBlockStep;
        char* raw = nullptr;
        if (steps == 0 || steps > kPooledBytes / kBlockStep) {
            raw = static_cast<char*>(std::malloc(size + kBlockStep));
            if (!raw) return nullptr;
            *reinterpret_cast<size_t*>(raw) = 0;
            return raw + kBlockStep;
        }
        BulletBlocks& blocks = shared();
        {
            std::lock_guard<std::mutex> lock(blocks.mutex);
            if (Free*& head = blocks.lists[steps - 1]) {
                raw = reinterpret_cast<char*>(head);
                head = head->next;
            }
        }
        if (!raw) raw = static_cast<char*>(std::malloc((steps + 1) * kBlockStep));
        if (!raw) return nullptr;
        *reinterpret_cast<size_t*>(raw) = steps;
        return raw + kBlockStep;
    }
    static void release(void* block) {
        if (!block) return;
        char* raw = static_cast<char*>(block) - kBlockStep;
        const size_t steps = *reinterpret_cast<size_t*>(raw);
        if (steps == 0) {
            std::free(raw);
            return;
        }
        BulletBlocks& blocks = shared();
        std::lock_guard<std::mutex> lock(blocks.mutex);
        Free* free = reinterpret_cast<Free*>(raw);
        free->next = blocks.lists[steps - 1];
        blocks.lists[steps - 1] = free;
    }
};

[[maybe_unused]] const bool g_bulletBlocksInstalled = [] {
    BulletBlocks::shared();
    btAlignedAllocSetCustom(&BulletBlocks::allocate, &BulletBlocks::release);
    return true;
}();

// Shape margin in world units: Bullet's default 0.04 rounds box corners visibly.
constexpr float kMargin = 0.001f;
// Touching pairs the lists hold before they grow.
constexpr size_t kReservedPairs = 256;
// How far ahead, in half sizes of a moving collider's box, the broadphase stretches that box in the
// direction it moved. Bullet's default 0 refits the tree at every step of a collider that moves more than
// 0.05 units a step, as every node of a running row does; stretched by 2, a collider that moves less than
// its own size a step refits only every few steps. Only the broadphase's candidates change: contacts are
// still decided exactly.
constexpr float kVelocityPrediction = 2.0f;
// Rays longer than this many world units are cut to it.
constexpr float kMaxRayLength = 1.0e6f;

btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Makes the shape of `form` on the heap, or, with `place`, in the memory of a destroyed shape of the same
// class (sameShapeClass), so that a collider whose size animates allocates nothing.
template <typename Shape, typename... Args>
Shape* construct(btCollisionShape* place, Args... args) {
    return place ? new (place) Shape(args...) : new Shape(args...);
}

btCollisionShape* makeShape(const ColliderShape& form, btCollisionShape* place = nullptr) {
    switch (form.kind) {
        case ColliderShape::Kind::Box: {
            btBoxShape* box = construct<btBoxShape>(place, toBt(glm::max(form.dims, glm::vec3(kMargin))));
            box->setMargin(kMargin);
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return construct<btSphereShape>(place, form.dims.x);
        case ColliderShape::Kind::Capsule: {
            const float r = form.dims.x;
            const float cylinder = std::max(0.0f, form.dims.y - 2.0f * r);
            const int axis = static_cast<int>(form.dims.z);
            if (axis == 0) return construct<btCapsuleShapeX>(place, r, cylinder);
            if (axis == 2) return construct<btCapsuleShapeZ>(place, r, cylinder);
            return construct<btCapsuleShape>(place, r, cylinder);
        }
    }
    return nullptr;
}

// Both forms are made by the same Bullet class.
bool sameShapeClass(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && (a.kind != ColliderShape::Kind::Capsule || a.dims.z == b.dims.z);
}

glm::vec3 unitOr(const glm::vec3& v, const glm::vec3& fallback) {
    float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}

// World placement of a collider's shape: its transform's rotation (scale removed) at the world centre.
btTransform placement(const glm::mat4& world, const glm::vec3& center) {
    glm::vec3 x = unitOr(glm::vec3(world[0]), {1, 0, 0});
    glm::vec3 y = unitOr(glm::vec3(world[1]), {0, 1, 0});
    glm::vec3 z = unitOr(glm::vec3(world[2]), {0, 0, 1});
    // btMatrix3x3 takes its values row by row while the axes are columns, hence the interleaved
    // components.
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, toBt(glm::vec3(world * glm::vec4(center, 1.0f))));
}

glm::vec3 scaleOf(const glm::mat4& world) {
    return {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
            glm::length(glm::vec3(world[2]))};
}

}  // namespace

// One registered collider and its Bullet object. A free slot has an empty `collider`.
struct ColliderEntry {
    Ref<Collider> collider;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape form;
    glm::mat4 matrix{0.0f};
    glm::vec3 center{0.0f};
    glm::vec3 scale{1.0f};  // scaleOf(matrix)
    int layer = 0;
    bool trigger = false;
    // The collider's place in the order of registration (PhysicsSystem::Pair).
    uint64_t serial = 0;
};

namespace {

// Bullet's default pools hold 4,096 contact manifolds and 4,096 pair algorithms, touched in full when
// made (about 3 ms and 5 MB at start-up). A run's colliders overlap in a few hundred pairs at most; past
// the pools Bullet allocates on the heap, so the cap costs only speed in a pathological scene.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}  // namespace

// The world is built from the configuration, dispatcher and broadphase, so it must be declared
// after them; it is then also destroyed before them.
struct PhysicsSystem::Impl {
    btDefaultCollisionConfiguration configuration{poolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<ColliderEntry> entries;
    std::vector<int> freeSlots;

    // Returns null for an object outside the table, such as a query's probe. The pointer holds
    // only until entries grows.
    const ColliderEntry* entryOf(const btCollisionObject* object) const {
        int slot = object->getUserIndex();
        return slot >= 0 && slot < static_cast<int>(entries.size()) ? &entries[slot] : nullptr;
    }
};

// ---- shapes and placement -------------------------------------------------------------------------------

namespace {

// The broadphase group is the collider's own layer bit and the mask is the set of layers it
// interacts with; layer 3 gives group 8. The shift is unsigned because layer 31 lands on the sign
// bit.
void insert(btCollisionWorld& world, ColliderEntry& e, const PhysicsSettings& settings) {
    world.addCollisionObject(e.object.get(), static_cast<int>(1u << e.layer),
                             static_cast<int>(settings.interactionMask(e.layer)));
}

// Brings an entry up to date with its collider. Returns false when nothing changed.
bool refresh(btCollisionWorld& world, ColliderEntry& e, const PhysicsSettings& settings, bool inWorld) {
    Collider& c = *e.collider.get();
    const glm::mat4& m = c.transform().localToWorldMatrix();
    const int layer = c.sceneObject().layer();
    const bool moved = !inWorld || m != e.matrix || c.center != e.center;
    // A collider that only moved (a row node running on) keeps its rotation and scale: the square roots
    // that take them out of the matrix are not done again.
    const bool sameBasis = inWorld && m[0] == e.matrix[0] && m[1] == e.matrix[1] && m[2] == e.matrix[2];
    const glm::vec3 scale = sameBasis ? e.scale : scaleOf(m);
    ColliderShape form = c.worldShape(scale);
    const bool reshaped = !inWorld || !(form == e.form);
    const bool refiltered = layer != e.layer || c.isTrigger != e.trigger;
    if (!moved && !reshaped && !refiltered) return false;

    // A shape of another class or a new filter re-inserts the object: the broadphase then drops its stale
    // pairs and manifolds. A new size of the same class (a pulse scaling a node) is made in place and only
    // moves the object's bounds, as a move does; contacts are decided again at every step anyway.
    const bool remade = reshaped && !(inWorld && e.shape && sameShapeClass(form, e.form));
    if (inWorld && (remade || refiltered)) world.removeCollisionObject(e.object.get());
    if (remade) {
        e.shape.reset(makeShape(form));
        e.object->setCollisionShape(e.shape.get());
    } else if (reshaped) {
        e.shape->~btCollisionShape();
        makeShape(form, e.shape.get());
    }
    if (reshaped) e.form = form;
    e.matrix = m;
    e.center = c.center;
    e.scale = scale;
    e.layer = layer;
    e.trigger = c.isTrigger;
    if (sameBasis)
        e.object->setWorldTransform(btTransform(e.object->getWorldTransform().getBasis(),
                                                toBt(glm::vec3(m * glm::vec4(c.center, 1.0f)))));
    else
        e.object->setWorldTransform(placement(m, c.center));
    if (!inWorld || remade || refiltered)
        insert(world, e, settings);
    else
        world.updateSingleAabb(e.object.get());
    return true;
}

}  // namespace

// ---- registration ---------------------------------------------------------------------------------------

PhysicsSystem::PhysicsSystem(PhysicsSettings settings)
    : settings_(std::move(settings)), impl_(std::make_unique<Impl>()) {
    if (Engine::running<PhysicsSystem>())
        throw std::logic_error("[PhysicsSystem::PhysicsSystem] A physics system is already running");
    if (Engine::exists()) Engine::current().attachSystem(*this);
    impl_->broadphase.setVelocityPrediction(kVelocityPrediction);
    // Room for the touching pairs of a busy step, so that a new peak of contacts allocates nothing.
    for (std::vector<Pair>* list : {&current_, &previous_, &entered_, &exited_})
        list->reserve(kReservedPairs);
    receivers_.reserve(32);
    for (Collider* c : SceneObject::findObjectsOfType<Collider>())
        if (c->isActiveAndEnabled()) add(*c);
}

PhysicsSystem::~PhysicsSystem() {
    for (ColliderEntry& e : impl_->entries) {
        if (e.object) impl_->world.removeCollisionObject(e.object.get());
        if (Collider* c = e.collider.get()) c->slot_ = -1;
    }
    if (Engine::exists()) Engine::current().detachSystem(*this);
}

void PhysicsSystem::setSettings(PhysicsSettings settings) {
    settings_ = std::move(settings);
    for (ColliderEntry& e : impl_->entries) {
        if (!e.collider.get()) continue;
        // Bullet fixes the filter bits when an object is added, so a new matrix takes effect only
        // through re-insertion. previous_ is kept: a pair that still touches and still interacts
        // gets neither exit nor enter, while one the new matrix forbids exits at the next step.
        impl_->world.removeCollisionObject(e.object.get());
        insert(impl_->world, e, settings_);
    }
}

void PhysicsSystem::add(Collider& collider) {
    if (collider.slot_ >= 0) return;
    int slot;
    if (!impl_->freeSlots.empty()) {
        slot = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
    } else {
        slot = static_cast<int>(impl_->entries.size());
        impl_->entries.emplace_back();
    }
    ColliderEntry& e = impl_->entries[slot];
    e.collider = &collider;
    e.serial = nextSerial_++;
    e.object = std::make_unique<btCollisionObject>();
    e.object->setUserIndex(slot);
    e.object->setActivationState(DISABLE_DEACTIVATION);
    e.form = {};
    refresh(impl_->world, e, settings_, false);
    collider.slot_ = slot;
    ++liveCount_;
}

void PhysicsSystem::remove(Collider& collider) {
    const int slot = collider.slot_;
    if (slot < 0) return;
    ColliderEntry& e = impl_->entries[slot];
    impl_->world.removeCollisionObject(e.object.get());
    e.object.reset();
    e.shape.reset();
    e.collider.reset();
    // The next add may give this slot to another collider, which is why pairLive compares ids and
    // does not rely on slots alone.
    impl_->freeSlots.push_back(slot);
    collider.slot_ = -1;
    --liveCount_;
    // A collider that goes away sends no exit: forget its pairs.
    const ObjectId id = collider.id();
    // Only previous_ is edited. A callback can lead here while entered_ or exited_ is being
    // walked, and pairLive filters those lists instead.
    std::erase_if(previous_, [id](const Pair& p) { return p.a == id || p.b == id; });
}

// ---- the fixed step -------------------------------------------------------------------------------------

void PhysicsSystem::syncTransforms() {
    // Every slot is visited, but refresh returns early for an unchanged entry, so a still scene
    // costs only comparisons.
    for (ColliderEntry& e : impl_->entries)
        if (e.collider.get()) refresh(impl_->world, e, settings_, true);
}

void PhysicsSystem::fixedStep(float /*dt*/) {
    syncTransforms();
    btCollisionDispatcher& dispatcher = impl_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    // This call does not update bounding boxes itself and relies on syncTransforms having done so.
    // The dispatch after it tests only the pairs this leaves in the cache.
    impl_->world.computeOverlappingPairs();
    dispatcher.dispatchAllCollisionPairs(impl_->broadphase.getOverlappingPairCache(),
                                         impl_->world.getDispatchInfo(), &dispatcher);
    gatherPairs();
    diffPairs();
    // Both lists are complete before the first callback runs, so whatever a callback moves or
    // enables is detected at the next step.
    for (const Pair& p : entered_) {
        deliverSide(p, true, true);
        deliverSide(p, false, true);
    }
    for (const Pair& p : exited_) {
        deliverSide(p, true, false);
        deliverSide(p, false, false);
    }
}

void PhysicsSystem::gatherPairs() {
    current_.clear();
    btCollisionDispatcher& dispatcher = impl_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const ColliderEntry* e0 = impl_->entryOf(m->getBody0());
        const ColliderEntry* e1 = impl_->entryOf(m->getBody1());
        if (!e0 || !e1) continue;
        Pair pair;
        for (int k = 0; k < m->getNumContacts() && pair.contactCount < Collision::kMaxContacts; ++k) {
            const btManifoldPoint& cp = m->getContactPoint(k);
            if (cp.getDistance() > 0.0f) continue;
            pair.contacts[pair.contactCount++] = {
                toGlm((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f),
                toGlm(cp.m_normalWorldOnB), cp.getDistance()};
        }
        if (pair.contactCount == 0) continue;
        if (!settings_.interacts(e0->layer, e1->layer)) continue;
        Collider* c0 = e0->collider.get();
        Collider* c1 = e1->collider.get();
        if (!c0 || !c1) continue;
        // At least one side needs a rigid body; colliders of one rigid body never touch each other.
        Rigidbody* r0 = c0->attachedRigidbody();
        Rigidbody* r1 = c1->attachedRigidbody();
        if ((!r0 && !r1) || r0 == r1) continue;
        pair.trigger = e0->trigger || e1->trigger;
        pair.a = c0->id();
        pair.b = c1->id();
        pair.serialA = e0->serial;
        pair.serialB = e1->serial;
        pair.slotA = m->getBody0()->getUserIndex();
        pair.slotB = m->getBody1()->getUserIndex();
        if (pair.serialB < pair.serialA) {
            std::swap(pair.a, pair.b);
            std::swap(pair.serialA, pair.serialB);
            std::swap(pair.slotA, pair.slotB);
            for (int k = 0; k < pair.contactCount; ++k) pair.contacts[k].normal = -pair.contacts[k].normal;
        }
        current_.push_back(pair);
    }
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Pair& x, const Pair& y) { return x.sameKey(y); }),
                   current_.end());
}

// Merges the two sorted lists in one pass: a key only in previous_ is an exit, one only in
// current_ is an enter, and one in both is skipped. With previous {1-2, 3-4} and current {1-2,
// 2-5}, 1-2 is skipped, 2-5 enters and 3-4 exits.
void PhysicsSystem::diffPairs() {
    entered_.clear();
    exited_.clear();
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
            // An exit reuses the pair as the last touching step recorded it, so that step's
            // trigger flag decides which exit callback runs.
            exited_.push_back(previous_[i++]);
        } else if (i == previous_.size() || current_[j] < previous_[i]) {
            entered_.push_back(current_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    // Swapping keeps the capacity of both buffers. It comes before delivery so that a removal made
    // by a callback edits this step's list, the one the next diff starts from.
    previous_.swap(current_);
}

// Both colliders still exist and neither is queued for destruction: a collider that is on its way out
// takes no more contacts, even later in the same step.
bool PhysicsSystem::pairLive(const Pair& pair) const {
    const auto& entries = impl_->entries;
    if (entries[pair.slotA].collider.id() != pair.a || entries[pair.slotB].collider.id() != pair.b)
        return false;
    const Collider* a = entries[pair.slotA].collider.get();
    const Collider* b = entries[pair.slotB].collider.get();
    return a && b && !a->isDestroying() && !b->isDestroying();
}

// Tells the components on one side of the pair about the other side. Receivers are collected as
// ids first, because a callback may add or remove components while the list is being walked.
void PhysicsSystem::deliverSide(const Pair& pair, bool sideA, bool enter) {
    if (!pairLive(pair)) return;
    const ObjectId selfId = sideA ? pair.a : pair.b;
    const ObjectId otherId = sideA ? pair.b : pair.a;
    Collider& self = *Ref<Collider>::fromId(selfId).get();
    Collider& other = *Ref<Collider>::fromId(otherId).get();

    receivers_.clear();
    for (const auto& c : self.sceneObject().components()) receivers_.push_back(c->id());
    // A body on the collider's own object adds nothing here; its components are already listed and
    // would otherwise be called twice.
    Rigidbody* body = self.attachedRigidbody();
    if (body && &body->sceneObject() != &self.sceneObject())
        for (const auto& c : body->sceneObject().components()) receivers_.push_back(c->id());

    Collision record;
    if (!pair.trigger) {
        Rigidbody* otherBody = other.attachedRigidbody();
        record.collider = &other;
        record.rigidbody = otherBody;
        // Other minus self, with a missing body counted as still: a body moving at (2, 0, 0) into
        // a bare wall gets (-2, 0, 0).
        record.relativeVelocity =
            (otherBody ? otherBody->velocity : glm::vec3(0.0f)) - (body ? body->velocity : glm::vec3(0.0f));
        if (enter) {
            record.contactCount = pair.contactCount;
            for (int k = 0; k < pair.contactCount; ++k) {
                record.contacts[k] = pair.contacts[k];
                // Stored normals point towards a, so they are reversed for side b; each receiver
                // sees normals pointing towards its own side.
                if (!sideA) record.contacts[k].normal = -record.contacts[k].normal;
            }
        }
    }

    for (ObjectId id : receivers_) {
        // Every earlier callback may have destroyed or disabled either collider or the receiver.
        if (!pairLive(pair)) return;
        auto* receiver = dynamic_cast<Component*>(Object::resolve(id));
        if (!receiver || !receiver->isActiveAndEnabled()) continue;
        Collider* otherNow = Ref<Collider>::fromId(otherId).get();
        if (pair.trigger && enter)
            guardedCall(*receiver, "onTriggerEnter", [&] { receiver->onTriggerEnter(*otherNow); });
        else if (pair.trigger)
            guardedCall(*receiver, "onTriggerExit", [&] { receiver->onTriggerExit(*otherNow); });
        else if (enter)
            guardedCall(*receiver, "onCollisionEnter", [&] { receiver->onCollisionEnter(record); });
        else
            guardedCall(*receiver, "onCollisionExit", [&] { receiver->onCollisionExit(record); });
    }
}

// ---- queries --------------------------------------------------------------------------------------------

namespace {

// Filter shared by overlap and raycast. A mask of 8 accepts only layer 3, and triggers pass only
// with QueryTriggers::Collide.
bool selected(const ColliderEntry* e, uint32_t layerMask, QueryTriggers triggers) {
    return e && e->collider.get() && ((layerMask >> e->layer) & 1u) &&
           (triggers == QueryTriggers::Collide || !e->trigger);
}

}  // namespace

// Replaces out with the distinct colliders touching the shape and returns their count. The probe
// is never added to the world, so it leaves no broadphase pairs behind.
int PhysicsSystem::overlap(btCollisionShape& shape, const glm::vec3& center, const glm::quat& rotation,
                           std::vector<Ref<Collider>>& out, uint32_t layerMask, QueryTriggers triggers) {
    syncTransforms();
    out.clear();
    btCollisionObject probe;  // user index -1: not a registered collider
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(
        btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBt(center)));

    struct Callback : btCollisionWorld::ContactResultCallback {
        const Impl* impl;
        uint32_t mask;
        QueryTriggers triggers;
        std::vector<Ref<Collider>>* out;
        // Overrides Bullet's group and mask test, so the layer matrix has no say in queries.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return selected(impl->entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask,
                            triggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            if (cp.getDistance() > 0.0f) return 0;
            // The probe may arrive as either object; the one with a user index of 0 or more is the
            // registered collider.
            const btCollisionObject* hit = w0->getCollisionObject()->getUserIndex() >= 0
                                               ? w0->getCollisionObject()
                                               : w1->getCollisionObject();
            const ColliderEntry* e = impl->entryOf(hit);
            if (!selected(e, mask, triggers)) return 0;
            // Bullet calls this once per contact point, so a box touching at four points would
            // otherwise be listed four times.
            if (std::find(out->begin(), out->end(), e->collider) == out->end()) out->push_back(e->collider);
            return 0;
        }
    } callback;
    callback.impl = impl_.get();
    callback.mask = layerMask;
    callback.triggers = triggers;
    callback.out = &out;
    impl_->world.contactTest(&probe, callback);
    // Ordering by id keeps the result independent of the order in which the broadphase visits
    // objects.
    std::sort(out.begin(), out.end(),
              [](const Ref<Collider>& x, const Ref<Collider>& y) { return x.id() < y.id(); });
    return static_cast<int>(out.size());
}

int PhysicsSystem::overlapSphere(const glm::vec3& center, float radius, std::vector<Ref<Collider>>& out,
                                 uint32_t layerMask, QueryTriggers triggers) {
    btSphereShape sphere(std::abs(radius));
    return overlap(sphere, center, glm::quat(1, 0, 0, 0), out, layerMask, triggers);
}

int PhysicsSystem::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                              const glm::quat& rotation, std::vector<Ref<Collider>>& out, uint32_t layerMask,
                              QueryTriggers triggers) {
    btBoxShape box(toBt(glm::max(glm::abs(halfExtents), glm::vec3(kMargin))));
    box.setMargin(kMargin);
    return overlap(box, center, glm::normalize(rotation), out, layerMask, triggers);
}

bool PhysicsSystem::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            RaycastHit& hit, uint32_t layerMask, QueryTriggers triggers) {
    const float length = glm::length(direction);
    // The negated comparisons also refuse NaN, along with a zero direction and a distance of zero
    // or less. hit is left untouched whenever the result is false.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
    syncTransforms();
    // The cut also keeps the end point finite when the caller passes an infinite distance.
    const float reach = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + direction / length * reach);

    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        const Impl* impl = nullptr;
        uint32_t mask = 0;
        QueryTriggers triggers = QueryTriggers::Collide;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return selected(impl->entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask,
                            triggers);
        }
    } callback(from, to);
    callback.impl = impl_.get();
    callback.mask = layerMask;
    callback.triggers = triggers;
    impl_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    const ColliderEntry* e = impl_->entryOf(callback.m_collisionObject);
    hit.collider = e->collider;
    hit.point = toGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(callback.m_hitNormalWorld));
    // The fraction is relative to the cut ray, not to maxDistance: 0.25 with a reach of 20 gives
    // 5.
    hit.distance = callback.m_closestHitFraction * reach;
    return true;
}

}  // namespace platform
