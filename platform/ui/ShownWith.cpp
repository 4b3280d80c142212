/*
 * Copies a leader graphic's enabled flag to the graphic on its own object, which is hidden when
 * there is no leader.
 */
#include "platform/ui/ShownWith.h"

#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(ShownWith, Component) {
    type.field("_leader", &ShownWith::_leader);
}

void ShownWith::awake() {
    _graphic = sceneObject().getComponent<Graphic>();
    // Matches the leader at once instead of waiting for the first lateUpdate.
    lateUpdate();
}

void ShownWith::lateUpdate() {
    Graphic* graphic = _graphic.get();
    if (!graphic) return;
    const Graphic* leader = _leader.get();
    const bool shown = leader && leader->enabled();
    if (graphic->enabled() != shown) graphic->setEnabled(shown);
}

}  // namespace platform
