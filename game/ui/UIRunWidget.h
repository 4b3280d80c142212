#pragma once
// UIRunWidget: a HUD widget that belongs to the run itself (the cone counter, the progress bar). At the
// level's END_OF_LEVEL its CanvasGroup (on the same object) fades out over _fadeSeconds (default 0.3 s),
// clearing the view of the score tower the camera turns to; every LEVEL_LOADED shows it again at once.

#include "game/shared/Events.h"
#include "platform/animation/AnimationHandle.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

class UIRunWidget : public platform::Component {
    GELATOWER_REFLECTED(UIRunWidget)

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& event);
    void onEndOfLevel(platform::SceneObject* sender, LevelEndEvent& event);

    float _fadeSeconds = 0.3f;
    platform::AnimationHandle _fade;
};
