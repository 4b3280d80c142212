/*
 * Entering the state sets the animator's Run bool and passes over a missing animator; nothing here
 * clears it.
 */
#include "game/runner/CharacterRunAI.h"

#include "game/runner/Animations.h"
#include "platform/animator/Animator.h"
#include "platform/core/Log.h"

void CharacterRunAI::onEnter() {
    platform::Log::info("[CharacterRunAI::onEnter]");
    if (platform::Animator* body = animator()) body->setBool(Animations::Run, true);
}
