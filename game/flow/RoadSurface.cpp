/*
 * Samples a spline at even distances and hands the resulting ribbon mesh to the MeshRenderer
 * beside it. Enabling subscribes rebuild to the spline's built signal and disabling ends that
 * subscription, so a disabled surface does not follow later builds.
 */
#include "game/flow/RoadSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/Primitives.h"
#include "platform/spline/Spline.h"

void RoadSurface::onEnable() {
    platform::Spline* spline = _spline.get();
    if (!spline) {
        platform::Log::warning("[RoadSurface::onEnable] '{0}' has no spline to follow", sceneObject().name());
        return;
    }
    builtToken_ = spline->built().subscribe(*this, [this] { rebuild(); });
    // A spline built before this subscription has already sent its signal; without this call the
    // ribbon would be missing until the next build.
    if (spline->isInitialized()) rebuild();
}

void RoadSurface::onDisable() {
    if (platform::Spline* spline = _spline.get()) spline->built().unsubscribe(builtToken_);
    builtToken_ = 0;
}

void RoadSurface::rebuild() {
    const platform::Spline* spline = _spline.get();
    auto* renderer = getComponent<platform::MeshRenderer>();
    if (!spline || !renderer) return;
    const float length = spline->length();
    // Rounding up keeps sections no longer than step: length 10.2 with step 0.5 gives 20.4, so 21
    // sections of about 0.486. The 0.01 floor prevents division by a zero or negative step, and
    // the minimum of 1 keeps the division by sections below valid for a zero-length spline.
    const int sections = std::max(1, static_cast<int>(std::ceil(length / std::max(step, 0.01f))));
    platform::RoadRibbonDef def;
    def.width = width;
    def.uvLength = uvLength;
    def.points.reserve(sections + 1);
    const platform::Transform& self = transform();
    // The bound is inclusive because n sections need n + 1 cross-sections, the last at the
    // spline's end.
    for (int i = 0; i <= sections; ++i) {
        const float distance = length * static_cast<float>(i) / static_cast<float>(sections);
        // The height is added in world space, before the conversion, so the lift stays vertical
        // even when this object is tilted.
        const glm::vec3 world = spline->positionAtDistance(distance) + glm::vec3(0.0f, height, 0.0f);
        def.points.push_back({self.inverseTransformPoint(world),
                              self.inverseTransformDirection(spline->tangentAtDistance(distance))});
    }
    renderer->setCustomMesh(
        std::make_shared<const platform::MeshData>(platform::Primitives::roadRibbon(def)));
}

GELATOWER_REFLECT(RoadSurface, platform::Component) {
    type.field("width", &RoadSurface::width)
        .field("uvLength", &RoadSurface::uvLength)
        .field("step", &RoadSurface::step)
        .field("height", &RoadSurface::height)
        .field("_spline", &RoadSurface::_spline, platform::Access::Private);
}
