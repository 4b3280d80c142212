#pragma once
// DefaultTransition: fades the transition image's alpha to 1 (in) or to 0 (out) over the transition's
// duration with the animation system's default ease, then calls back. A duration of 0 or less sets the
// alpha and calls back at once, in the same frame. All four durations start at 0; the loading bar shows.
//
// When the image's object is inactive, so that no animation can run on it, the alpha is set at once as
// for a zero duration: a scene change never waits for a fade that cannot happen.

#include <memory>

#include "framework/scenes/SceneTransition.h"

namespace Morv {

class DefaultTransition : public SceneTransition {
  public:
    DefaultTransition() : SceneTransition(0.0f, 0.0f, 0.0f, 0.0f) {}

    // A new transition with every duration 0, each time it is asked for.
    static std::shared_ptr<DefaultTransition> defaultTransition() {
        return std::make_shared<DefaultTransition>();
    }

    void onTransitionIn(platform::Image& transitionImage, Callback onTransitionComplete) override;
    void onTransitionOut(platform::Image& transitionImage, Callback onTransitionComplete) override;
    bool showLoadingBar() const override { return true; }

  private:
    static void fade(platform::Image& image, float alpha, float duration, Callback onComplete);
};

}  // namespace Morv
