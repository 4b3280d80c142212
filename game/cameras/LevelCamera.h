#pragma once
// LevelCamera<TTarget, kAlwaysLookUp>: the shape of the game's level cameras. While enabled it listens for
// LEVEL_LOADED; on it, the follow target becomes the transform of the scene's TTarget component (always
// when kAlwaysLookUp, else only when no target is held: never set, or its object destroyed), the camera
// changes to it at once and resumes following. Without a TTarget in the scene the camera is left without
// a target and stays where it is.

#include "framework/cameras/BaseCamera.h"
#include "framework/core/MorvExtensions.h"
#include "game/cameras/CameraType.h"
#include "game/shared/Events.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

template <typename TTarget, bool kAlwaysLookUp>
class LevelCamera : public Morv::BaseCamera<CameraType> {
  public:
    // Registers the authored target on `type` (the concrete camera's GELATOWER_REFLECT).
    template <typename Type>
    static void reflectTarget(platform::TypeBuilder<Type>& type) {
        type.field("_followTarget", &LevelCamera::_followTarget, platform::Access::Private);
    }

  protected:
    void onEnable() override {
        Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &LevelCamera::onLevelLoaded);
    }
    void onDisable() override {
        Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &LevelCamera::onLevelLoaded);
    }

  private:
    void onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
        if (kAlwaysLookUp || !_followTarget) {
            TTarget* found = platform::SceneObject::findObjectOfType<TTarget>();
            _followTarget = found ? &found->transform() : nullptr;
        }
        changeTarget(_followTarget.get(), true);
        startFollow();
    }

    platform::Ref<platform::Transform> _followTarget;
};
