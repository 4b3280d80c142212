/*
 * Stops the runner first and reports the failure last, so the sound and the fall have been
 * requested before the event goes out. Without a runner the sound plays with no position and no
 * event is sent.
 */
#include "game/runner/CharacterDeadAI.h"

#include <any>

#include "framework/core/MorvExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "game/runner/Animations.h"
#include "game/runner/Character.h"
#include "game/shared/Events.h"
#include "platform/animator/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void CharacterDeadAI::onEnter() {
    platform::Log::info("[CharacterDeadAI::onEnter]");
    Character* runner = character();
    if (runner) runner->stopCharacter();
    if (runner)
        AudioPlayer::PlaySFXAt(AudioFX::Death, runner->transform().position());
    else
        AudioPlayer::PlaySFX(AudioFX::Death);
    if (platform::Animator* body = animator()) body->crossFadeInFixedTime(Animations::Dead, FADE_DURATION);
    // The payload holds a CharacterDeadAI pointer, the exact type a receiver must cast to.
    if (runner)
        Morv::MorvExtensions::dispatchEvent(*runner, LevelEndEvent(Events::LEVEL_FAILED, std::any(this)));
}
