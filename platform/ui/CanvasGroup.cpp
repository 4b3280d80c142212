/*
 * Derives a widget's opacity and interactivity from the groups at and above it, walking the parent
 * chain on each query. Nothing is cached, so a changed field or a moved object shows in the next
 * result.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(CanvasGroup, Component) {
    type.field("alpha", &CanvasGroup::alpha_)
        .field("interactable", &CanvasGroup::interactable_)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

void CanvasGroup::awake() {
    setAlpha(alpha_);
}

void CanvasGroup::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effective CanvasGroup::effective(const SceneObject& object) {
    Effective out;
    for (const SceneObject* o = &object; o; o = o->parentObject()) {
        const CanvasGroup* group = o->getComponent<CanvasGroup>();
        // A group that is off is skipped without ending the walk; alphas of 0.5 on two levels give
        // 0.25.
        if (!group || !group->enabled()) continue;
        out.alpha *= group->alpha_;
        out.interactable = out.interactable && group->interactable_;
        out.blocksRaycasts = out.blocksRaycasts && group->blocksRaycasts_;
    }
    return out;
}

}  // namespace platform
