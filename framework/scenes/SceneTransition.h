#pragma once
// SceneTransition: the base of the scene transitions. It stores the four durations (seconds, given to the
// constructor in the order in, out, wait after in, wait after out); a subclass says how the image moves
// and whether the loading bar shows. The three operations here only throw std::logic_error with
// "[SceneTransition::<operation>] This method must be overrided by the subclass.", so a subclass that
// forgets one fails the first time it is used.

#include "framework/scenes/ISceneTransition.h"

namespace Morv {

class SceneTransition : public ISceneTransition {
  public:
    void onTransitionIn(platform::Image& transitionImage, Callback onTransitionComplete) override;
    void onTransitionOut(platform::Image& transitionImage, Callback onTransitionComplete) override;
    bool showLoadingBar() const override;

    float transitionInDuration() const override { return _transitionInDuration; }
    void setTransitionInDuration(float seconds) override { _transitionInDuration = seconds; }
    float transitionOutDuration() const override { return _transitionOutDuration; }
    void setTransitionOutDuration(float seconds) override { _transitionOutDuration = seconds; }
    float waitForSecAfterTransitionIn() const override { return _waitForSecAfterTransitionIn; }
    void setWaitForSecAfterTransitionIn(float seconds) override { _waitForSecAfterTransitionIn = seconds; }
    float waitForSecAfterTransitionOut() const override { return _waitForSecAfterTransitionOut; }
    void setWaitForSecAfterTransitionOut(float seconds) override { _waitForSecAfterTransitionOut = seconds; }

  protected:
    SceneTransition(float transitionInDuration, float transitionOutDuration,
                    float waitForSecAfterTransitionIn, float waitForSecAfterTransitionOut)
        : _transitionInDuration(transitionInDuration),
          _transitionOutDuration(transitionOutDuration),
          _waitForSecAfterTransitionIn(waitForSecAfterTransitionIn),
          _waitForSecAfterTransitionOut(waitForSecAfterTransitionOut) {}

  private:
    float _transitionInDuration;
    float _transitionOutDuration;
    float _waitForSecAfterTransitionIn;
    float _waitForSecAfterTransitionOut;
};

}  // namespace Morv
