/*
 * Gates clicks for the widgets derived from it: a pointer click reaches onClick only while
 * isInteractable() holds, which is worked out afresh for each click.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

GELATOWER_REFLECT(Selectable, Component) {
    type.field("interactable", &Selectable::interactable_);
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::effective(sceneObject()).interactable;
}

void Selectable::onPointerClick(const PointerEventData& data) {
    if (isInteractable()) onClick(data);
}

}  // namespace platform
