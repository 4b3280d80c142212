#pragma once
// FirstSceneLoader: starts the game proper from the boot scene. In its first update, after every start of
// that frame (the scene manager's first update included), it asks the scene manager to load `sceneName`
// behind a DefaultTransition with the authored durations (seconds), then switches itself off. The boot
// scene goes with that load; the keep-alive services stay.
//
// Without a scene manager it logs an error and does nothing.

#include <string>

#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

class FirstSceneLoader : public platform::Component {
  public:
    std::string sceneName;
    float transitionInDuration = 0.0f;
    float transitionOutDuration = 0.0f;
    // The loading bar shows this long before the load goes on.
    float waitForSecAfterTransitionIn = 0.0f;

  protected:
    void update() override;

  private:
    GELATOWER_REFLECTED(FirstSceneLoader);
};

}  // namespace Morv
