#pragma once
// CharacterDeadAI: the runner hit an obstacle. On entry it stops, falls (a 0.2-second cross-fade to the
// "dead" animation) and dispatches LEVEL_FAILED globally from the character's object, payload this state.

#include "game/runner/CharacterState.h"

class CharacterDeadAI : public CharacterState {
  public:
    // Seconds of the cross-fade into the "dead" animation.
    static constexpr float FADE_DURATION = 0.2f;

    using CharacterState::CharacterState;
    void onEnter() override;
};
