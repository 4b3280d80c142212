#include "platform/spline/RoadGenerator.h"

#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"
#include "platform/spline/Spline.h"

namespace platform {

// No authored fields: the road is the splines below it.
GELATOWER_REFLECT(RoadGenerator, Component) {}

std::vector<Spline*> RoadGenerator::splines() const {
    return sceneObject().getComponentsInChildren<Spline>();
}

void RoadGenerator::splines(std::vector<Spline*>& out) const {
    out.clear();
    sceneObject().getComponentsInChildren(out);
}

void RoadGenerator::update() {
    if (built_) return;
    built_ = true;
    // A built() handler may create or destroy objects: hold the splines by handle.
    std::vector<Spline*> found = splines();
    std::vector<Ref<Spline>> refs(found.begin(), found.end());
    for (const Ref<Spline>& spline : refs)
        if (Spline* s = spline.get()) s->build();
}

}  // namespace platform
