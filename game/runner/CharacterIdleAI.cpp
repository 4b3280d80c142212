/*
 * Entry step of the idle state: it puts the runner back at the world origin and restarts the idle
 * animation.
 */
#include "game/runner/CharacterIdleAI.h"

#include "game/runner/Animations.h"
#include "game/runner/Character.h"
#include "platform/animator/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void CharacterIdleAI::onEnter() {
    platform::Log::info("[CharacterIdleAI::onEnter]");
    if (Character* runner = character()) runner->transform().setPosition(glm::vec3(0.0f));
    if (platform::Animator* body = animator()) {
        // Cleared before idle is played, so a run flag left set cannot lead the animator back to
        // running.
        body->setBool(Animations::Run, false);
        body->play(Animations::Idle, -1, 0.0f);
    }
}
