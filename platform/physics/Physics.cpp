/*
 * Forwards each static query to the running PhysicsSystem, looked up anew at every call, and turns
 * layer names into numbers through the function kept in g_layerNames. The queries need a running
 * system; layer() instead needs setLayerNames to have been called first.
 */
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

#include <stdexcept>

#include "platform/physics/PhysicsSystem.h"

namespace platform {

namespace {

Physics::LayerNameSource g_layerNames = nullptr;

PhysicsSystem& running(const char* operation) {
    PhysicsSystem* system = Engine::running<PhysicsSystem>();
    // The exception names the query that was called, and the forwarding calls below can use the
    // returned reference without a check.
    if (!system)
        throw std::logic_error(std::string("[Physics::") + operation + "] No physics system is running");
    return *system;
}

}  // namespace

void Physics::setLayerNames(LayerNameSource source) {
    g_layerNames = source;
}

int Physics::layer(std::string_view name) {
    if (!g_layerNames) throw std::logic_error("[Physics::layer] No layer names were handed to physics");
    const LayerNames names = g_layerNames();
    // Null settings from the source count as an unknown name, and so does an empty name, for which
    // layerIndex gives -1. All of these reach the throw below, which also copes with a null
    // assetsFolder.
    int layer = names.settings ? names.settings->layerIndex(name) : -1;
    if (layer < 0)
        throw std::logic_error("[Physics::layer] No layer is named '" + std::string(name) + "' in " +
                               (names.assetsFolder ? *names.assetsFolder : std::string()) +
                               "/settings/physics.json");
    return layer;
}

int Physics::overlapSphere(const glm::vec3& center, float radius, std::vector<Ref<Collider>>& out,
                           uint32_t layerMask, QueryTriggers triggers) {
    return running("overlapSphere").overlapSphere(center, radius, out, layerMask, triggers);
}

int Physics::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                        std::vector<Ref<Collider>>& out, uint32_t layerMask, QueryTriggers triggers) {
    return running("overlapBox").overlapBox(center, halfExtents, rotation, out, layerMask, triggers);
}

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask, QueryTriggers triggers) {
    return running("raycast").raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

}  // namespace platform
