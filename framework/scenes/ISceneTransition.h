#pragma once
// ISceneTransition: how a scene change covers and uncovers the screen. The transition agent hands it the
// full-screen transition image; onTransitionIn animates the image in (covers the screen), onTransitionOut
// animates it out, and each calls its callback once when done. Durations are seconds of game time.
// waitForSecAfterTransitionIn holds the load back after the image is in, with the loading bar shown;
// waitForSecAfterTransitionOut is carried for transitions that want it, and the agent does not read it.

#include <functional>

namespace platform {
class Image;
}

namespace Morv {

class ISceneTransition {
  public:
    using Callback = std::function<void()>;

    virtual ~ISceneTransition() = default;

    virtual void onTransitionIn(platform::Image& transitionImage, Callback onTransitionComplete) = 0;
    virtual void onTransitionOut(platform::Image& transitionImage, Callback onTransitionComplete) = 0;

    virtual float transitionInDuration() const = 0;
    virtual void setTransitionInDuration(float seconds) = 0;
    virtual float transitionOutDuration() const = 0;
    virtual void setTransitionOutDuration(float seconds) = 0;
    virtual float waitForSecAfterTransitionIn() const = 0;
    virtual void setWaitForSecAfterTransitionIn(float seconds) = 0;
    virtual float waitForSecAfterTransitionOut() const = 0;
    virtual void setWaitForSecAfterTransitionOut(float seconds) = 0;

    // Whether the loading bar is shown while the scene loads.
    virtual bool showLoadingBar() const = 0;
};

}  // namespace Morv
