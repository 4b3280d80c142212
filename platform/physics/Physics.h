#pragma once
// Physics: scene queries against the running PhysicsSystem's colliders.
//
// Each query first brings collider placements up to date with their transforms, so it sees objects
// moved earlier in the frame. `layerMask` selects colliders by their object's layer (bit n = layer n;
// default every layer); triggers take part unless QueryTriggers::Ignore is given. Calling a query with
// no PhysicsSystem running is a programming error and throws std::logic_error.
// layer(name) gives code the same layer numbers content gets: those of "settings/physics.json" in the
// game's assets, the one place layers are named. Physics does not read content: whoever owns it (the host
// when it starts, the tests' setup) hands over where the names are (setLayerNames), and each look-up asks
// there, so a changed assets folder is followed. It needs no running system.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsSettings.h"

namespace platform {

class Collider;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};   // world position of the hit
    glm::vec3 normal{0.0f};  // unit surface normal at the hit
    float distance = 0.0f;   // from the ray's origin, world units
};

// The layer names in use: the settings, and the assets folder whose "settings/physics.json" they come from
// (named by layer()'s error). Both are kept by whoever hands them over; a look-up copies nothing.
struct LayerNames {
    const PhysicsSettings* settings = nullptr;
    const std::string* assetsFolder = nullptr;
};

class Physics {
  public:
    // Asked at each layer() call for the layer names; not owned, null for none (then layer() throws).
    using LayerNameSource = LayerNames (*)();
    static void setLayerNames(LayerNameSource source);

    // The number of the layer named `name` ("STACK_ITEM"). Throws std::logic_error for a name the settings
    // do not define, and when no layer names were handed over. A linear look-up: resolve once and keep the
    // number.
    static int layer(std::string_view name);

    // Colliders overlapping the sphere, in id order, written to `out` (cleared first). Returns the count.
    static int overlapSphere(const glm::vec3& center, float radius, std::vector<Ref<Collider>>& out,
                             uint32_t layerMask = PhysicsSettings::kAllLayers,
                             QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders overlapping the box of `halfExtents` turned by `rotation`, as overlapSphere.
    static int overlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                          std::vector<Ref<Collider>>& out, uint32_t layerMask = PhysicsSettings::kAllLayers,
                          QueryTriggers triggers = QueryTriggers::Collide);
    // The nearest collider hit by the ray within `maxDistance` world units. `direction` need not be unit
    // length; a zero direction hits nothing. A collider that contains the origin is not hit.
    static bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        RaycastHit& hit, uint32_t layerMask = PhysicsSettings::kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace platform
