/*
 * Ends a task's wait once the handle no longer names an animation in use.
 */
#include "platform/animation/AnimationAwaiter.h"

#include "platform/animation/Animations.h"
#include "platform/core/Engine.h"

namespace platform {

bool AnimationAwaiter::met() {
    return !Animations::of(Engine::current()).isRunning(animation);
}

}  // namespace platform
