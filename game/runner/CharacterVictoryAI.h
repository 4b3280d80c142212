#pragma once
// CharacterVictoryAI: the runner has won. On entry it stops, cross-fades to the "victory" animation over
// 0.2 seconds, turns about the up axis by 180 degrees over 0.5 seconds (to face the camera) and dispatches
// LEVEL_COMPLETED globally from the character's object, payload this state. Nothing in the game switches
// to it: a level is completed through the score platform.

#include "game/runner/CharacterState.h"

class CharacterVictoryAI : public CharacterState {
  public:
    // Seconds of the cross-fade into the "victory" animation.
    static constexpr float FADE_DURATION = 0.2f;
    // Seconds of the half turn.
    static constexpr float TURN_DURATION = 0.5f;

    using CharacterState::CharacterState;
    void onEnter() override;
};
