/*
 * Looks up the character and its animator once, at construction, and hands them to derived states
 * as plain pointers that can be null, so callers must test them.
 */
#include "game/runner/CharacterState.h"

#include "game/runner/Character.h"
#include "platform/animator/Animator.h"
#include "platform/core/SceneObject.h"

CharacterState::CharacterState(int stateId, Morv::AI::IFSM& owner)
    : State(stateId, owner), _character(owner.getComponent<Character>()) {
    // Without a character there is no object to search, so the animator stays empty too.
    if (Character* own = _character.get())
        _animator = own->sceneObject().getComponentInChildren<platform::Animator>();
}

Character* CharacterState::character() const {
    return _character.get();
}

platform::Animator* CharacterState::animator() const {
    return _animator.get();
}
