#pragma once
// CharacterIdleAI: the runner waits for the level's first touch. On entry it stands at the world origin
// (the road controller re-places it on the road from the next frame) with the idle animation from its
// start, so a runner retried after a fall stands up again.

#include "game/runner/CharacterState.h"

class CharacterIdleAI : public CharacterState {
  public:
    using CharacterState::CharacterState;
    void onEnter() override;
};
