#pragma once
// LevelConfetti: the celebration of a completed level. On LEVEL_COMPLETED every particle system of
// _bursts is placed in front of the drawing camera (_distance world units ahead, default 8, and
// _height above its line of sight, 3), spread sideways _spread units apart (2.5), pointing up, and
// played once: a burst of confetti that rises and rains down over the success panel.

#include <vector>

#include "game/shared/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class ParticleSystem;
}

class LevelConfetti : public platform::Component {
    GELATOWER_REFLECTED(LevelConfetti)

  public:
    void celebrate();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void onLevelCompleted(platform::SceneObject* sender, LevelEndEvent& event);

    std::vector<platform::Ref<platform::ParticleSystem>> _bursts;
    float _distance = 8.0f;  // world units
    float _height = 3.0f;    // world units
    float _spread = 2.5f;    // world units between neighbouring bursts
};
