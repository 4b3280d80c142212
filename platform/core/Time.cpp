/*
 * Gives access to the Clock of the current engine; Time holds no state of its own. During a fixed
 * step, time and deltaTime switch to the fixed-step values, while the unscaled and real-time
 * readings stay the same fields.
 */
#include "platform/core/Time.h"

#include <stdexcept>

#include "platform/core/Engine.h"

namespace platform {

namespace {
Clock& clock() {
    return Engine::current().clock();
}
}  // namespace

float Time::time() {
    const Clock& c = clock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
double Time::timeAsDouble() {
    const Clock& c = clock();
    return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::deltaTime() {
    const Clock& c = clock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is rejected
    // along with zero and negatives.
    if (!(seconds > 0.0f))
        throw std::logic_error("[Time::setFixedDeltaTime] The fixed delta time must be positive");
    clock().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return clock().timeScale;
}
void Time::setTimeScale(float scale) {
    // Zero is accepted and makes the scaled frame delta zero; NaN is rejected.
    if (!(scale >= 0.0f)) throw std::logic_error("[Time::setTimeScale] The time scale must not be negative");
    clock().timeScale = scale;
}
long Time::frameCount() {
    return clock().frameCount;
}
float Time::realTime() {
    return static_cast<float>(clock().realTime);
}
double Time::realtimeAsDouble() {
    return clock().realTime;
}

}  // namespace platform
