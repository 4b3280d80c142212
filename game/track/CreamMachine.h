#pragma once
// CreamMachine: the cream machine, whose nozzle pumps without pause once the level has set it up.
//
// Blend loop, started by initialize: a number runs from 0 to 100 over _animationDuration seconds and back
// to 0 over as long again (the animation system's default ease), each step written to blend shape
// _blendAnimationIndex (0) of _skinnedMeshRenderer, the first SkinnedMeshRenderer on the machine's object
// or below it when the machine is created. The legs repeat until the machine is destroyed, which stops
// the animation. A machine without such a mesh, or whose mesh has no
// blend shape, warns once and stays still.

#include "game/track/Machine.h"
#include "platform/animation/AnimationHandle.h"
#include "platform/animation/Ease.h"
#include "platform/core/Ref.h"

namespace platform {
class SkinnedMeshRenderer;
}

class CreamMachine : public Machine {
  public:
    void initialize(std::shared_ptr<LevelDataSO> levelDataSO) override;

    platform::SkinnedMeshRenderer* skinnedMeshRenderer() const;
    bool pumping() const;

    void awake() override;
    void onDestroy() override;

  private:
    GELATOWER_REFLECTED(CreamMachine);

    void startBlendLoop();

    float _animationDuration = 1.0f;  // seconds of one leg, 0 to 100 or back
    // Authored for the content's sake; the loop uses the animation system's default ease.
    platform::Ease _animationType = platform::Ease::Linear;
    platform::Ref<platform::SkinnedMeshRenderer> _skinnedMeshRenderer;
    platform::AnimationHandle _animationHandle;
    int _blendAnimationIndex = 0;
};
