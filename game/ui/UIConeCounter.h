#pragma once
// UIConeCounter: the HUD's cone counter, the runner's row node count in plain decimal.
//
// It changes in the frame the row changes (RowChanges, told inside the contact), at every LEVEL_LOADED
// (an empty row), and in any frame that finds the runner's row (RunnerRow) at a count other than the one
// shown (a row emptied at the level's end). Each change pops it: _pop (the counter's icon and frame; the
// digits keep their size, so no text is measured again) scales up by _popScale and back over _popDuration
// seconds (defaults 1.3 and 0.2 s, a sine there and back), and the digits flash _gainColor on a gain and
// _lossColor on a loss, fading back to their authored colour over the same time. Nothing allocates in a
// frame in which the count stays.

#include <glm/vec4.hpp>

#include "game/shared/Events.h"
#include "game/shared/RowChange.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Text.h"

namespace platform {
class Transform;
}

class UIConeCounter : public platform::Component {
    GELATOWER_REFLECTED(UIConeCounter)

  public:
    // The count shown; -1 before the first.
    int shown() const { return _shown; }
    // Shows `count`, popping when it differs from the count shown.
    void show(int count);

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& event);
    void onRowChanged(const RowChange& change);

    platform::Ref<platform::Text> _countText;
    platform::Ref<platform::Transform> _pop;
    float _popScale = 1.3f;
    float _popDuration = 0.2f;  // seconds
    glm::vec4 _gainColor{1.0f, 0.93f, 0.45f, 1.0f};
    glm::vec4 _lossColor{1.0f, 0.32f, 0.32f, 1.0f};

    int _shown = -1;
    float _popLeft = 0.0f;  // seconds of the pop still to run
    glm::vec4 _restColor{1.0f};
    glm::vec4 _flashColor{1.0f};
    glm::vec3 _restScale{1.0f};
};
