#pragma once
// CharacterState: base of the runner's states. Each takes, when the machine builds it, the Character of
// the machine's object and the first animator among the character's descendants (itself included); both
// are held by handle and may be missing or gone.

#include "framework/core/State.h"
#include "platform/core/Ref.h"

class Character;
namespace platform {
class Animator;
}

class CharacterState : public Morv::AI::State {
  public:
    CharacterState(int stateId, Morv::AI::IFSM& owner);

  protected:
    Character* character() const;
    platform::Animator* animator() const;

  private:
    platform::Ref<Character> _character;
    platform::Ref<platform::Animator> _animator;
};
