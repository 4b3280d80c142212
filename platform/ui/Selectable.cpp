#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::effective(sceneObject()).interactable;
}

void Selectable::onPointerClick(const PointerEventData& data) {
    if (isInteractable()) onClick(data);
}

}  // namespace platform
