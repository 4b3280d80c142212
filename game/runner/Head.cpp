/*
 * Finds an animator once, in awake, and turns each requested head animation into a trigger on it.
 * Requests before awake, or after the animator is gone, are ignored.
 */
#include "game/runner/Head.h"

#include "game/runner/Animations.h"
#include "platform/animator/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(Head, platform::Component) {}

void Head::awake() {
    _animator = sceneObject().getComponentInChildren<platform::Animator>(true);
}

void Head::playAnimation(HeadAnimation animation) {
    platform::Animator* animator = _animator.get();
    if (!animator) return;
    // Without a default case, a newly added enumerator sets no trigger until it gets its own case
    // here.
    switch (animation) {
        case HeadAnimation::OpenMouth:
            animator->setTrigger(Animations::OpenMouth);
            break;
        case HeadAnimation::Chewing:
            animator->setTrigger(Animations::Chewing);
            break;
        case HeadAnimation::Smile:
            animator->setTrigger(Animations::Smile);
            break;
        case HeadAnimation::Sad:
            animator->setTrigger(Animations::Sad);
            break;
    }
}
