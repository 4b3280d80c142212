#pragma once
// CharacterRunAI: the runner runs (from the level's first touch). On entry the animator's "run" switch is
// set, so its authored transition leaves idle for the run animation.

#include "game/runner/CharacterState.h"

class CharacterRunAI : public CharacterState {
  public:
    using CharacterState::CharacterState;
    void onEnter() override;
};
