/*
 * Covers and uncovers the screen by fading the image's alpha, with both directions sharing fade()
 * and differing only in target and duration.
 */
#include "framework/scenes/DefaultTransition.h"

#include "platform/animation/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace Morv {

void DefaultTransition::onTransitionIn(platform::Image& transitionImage, Callback onTransitionComplete) {
    fade(transitionImage, 1.0f, transitionInDuration(), std::move(onTransitionComplete));
}

void DefaultTransition::onTransitionOut(platform::Image& transitionImage, Callback onTransitionComplete) {
    fade(transitionImage, 0.0f, transitionOutDuration(), std::move(onTransitionComplete));
}

void DefaultTransition::fade(platform::Image& image, float alpha, float duration, Callback onComplete) {
    if (duration > 0.0f && image.sceneObject().activeInHierarchy()) {
        platform::Tween::alpha(image, alpha, duration).onComplete(std::move(onComplete));
        return;
    }
    // On this path the callback runs before onTransitionIn or onTransitionOut returns, so a caller
    // must have its state ready beforehand.
    image.setAlpha(alpha);
    if (onComplete) onComplete();
}

}  // namespace Morv
