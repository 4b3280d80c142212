/*
 * Starts the victory fade and the turn, then reports the win without waiting for either to finish.
 * Without a runner only the fade is started, and no event is sent.
 */
#include "game/runner/CharacterVictoryAI.h"

#include <any>
#include <glm/gtc/constants.hpp>

#include "framework/core/MorvExtensions.h"
#include "game/runner/Animations.h"
#include "game/runner/Character.h"
#include "game/shared/Events.h"
#include "platform/animation/Tween.h"
#include "platform/animator/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void CharacterVictoryAI::onEnter() {
    platform::Log::info("[CharacterVictoryAI::onEnter]");
    Character* runner = character();
    if (runner) runner->stopCharacter();
    if (platform::Animator* body = animator()) body->crossFadeInFixedTime(Animations::Victory, FADE_DURATION);
    if (!runner) return;
    // Adding 180 degrees to the yaw turns about the world's up axis: the yaw is applied last.
    platform::Transform& turned = runner->transform();
    // The target builds on the rotation at entry, so a runner with a yaw of 30 degrees ends at 210
    // and keeps its tilt.
    glm::quat target = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)) * turned.rotation();
    platform::Tween::rotate(turned, target, TURN_DURATION);
    Morv::MorvExtensions::dispatchEvent(*runner, LevelEndEvent(Events::LEVEL_COMPLETED, std::any(this)));
}
