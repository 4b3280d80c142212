#pragma once
// CharacterFSM: the runner's state machine, on the character's object. Its states, by CharacterAI ID:
// CharacterIdleAI, CharacterRunAI, CharacterDeadAI and CharacterVictoryAI. It starts in Idle.

#include "framework/core/FSM.h"

class CharacterFSM : public Morv::AI::FSM {
  protected:
    void onInitialize() override;
};
