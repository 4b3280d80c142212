/*
 * Simulates particles on the CPU in one vector that RenderSystem reads when it draws. play()
 * restarts the emission clocks and emits the burst; update() then emits by rate, moves and ages
 * the particles, and erases the expired ones. Stopping ends emission only, unless clear is set, so
 * live particles finish their flight. alive_ repeats the vector's size and must be refreshed
 * wherever that changes.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(ParticleSystem, Component) {
    type.field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("looping", &ParticleSystem::looping)
        .field("duration", &ParticleSystem::duration)
        .field("rate", &ParticleSystem::rate)
        .field("burst", &ParticleSystem::burst)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("spread", &ParticleSystem::spread)
        .field("size", &ParticleSystem::size)
        .field("endSize", &ParticleSystem::endSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("gravity", &ParticleSystem::gravity)
        .field("worldSpace", &ParticleSystem::worldSpace)
        .field("maxParticles", &ParticleSystem::maxParticles);
}

const std::vector<ParticleSystem*>& ParticleSystem::all() {
    return Engine::enabledMembers<ParticleSystem>();
}

void ParticleSystem::awake() {
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::start() {
    if (playOnAwake) play();
}

void ParticleSystem::onEnable() {
    Engine::current().enabled<ParticleSystem>().add(*this);
}
void ParticleSystem::onDisable() {
    Engine::current().enabled<ParticleSystem>().remove(*this);
}

// Particles of an earlier play stay alive and count towards maxParticles, so a quick replay may
// get only part of its burst.
void ParticleSystem::play() {
    // Covers a maxParticles raised after awake(), so that emitting does not reallocate.
    if (particles_.capacity() < static_cast<size_t>(maxParticles)) particles_.reserve(maxParticles);
    emitting_ = true;
    emitClock_ = 0.0f;
    emitCarry_ = 0.0f;
    emit(burst);
}

void ParticleSystem::stop(bool clear) {
    emitting_ = false;
    if (clear) {
        particles_.clear();
        alive_ = 0;
    }
}

// Particles beyond maxParticles are dropped, not saved for a later frame.
void ParticleSystem::emit(int count) {
    const Transform& t = transform();
    glm::quat rotation = t.rotation();
    float maxTilt = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float tilt = Random::range(0.0f, maxTilt);
        float turn = Random::range(0.0f, 6.2831853f);
        // A unit vector around +y: tilt leans away from the axis and turn goes round it. Tilt 0
        // gives (0, 1, 0); tilt 90 degrees with turn 0 gives (1, 0, 0).
        glm::vec3 local(std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn));
        Particle p;
        p.position = worldSpace ? t.position() : glm::vec3(0.0f);
        // In world space the object's rotation is applied once, here, so turning the object later
        // does not bend particles already in flight.
        p.velocity = (worldSpace ? rotation * local : local) * speed;
        p.age = 0.0f;
        particles_.push_back(p);
    }
    alive_ = static_cast<int>(particles_.size());
}

void ParticleSystem::update() {
    float dt = Time::deltaTime();
    if (emitting_) {
        emitClock_ += dt;
        emitCarry_ += rate * dt;
        // The fraction is carried over so that low rates still emit: rate 20 at 0.02 s adds 0.4 a
        // frame, so the carry runs 0.4, 0.8, 1.2, and the third frame emits one and keeps 0.2.
        int whole = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(whole);
        if (whole > 0) emit(whole);
        // Tested after emitting, so the frame that reaches the duration still emits its share.
        if (!looping && emitClock_ >= duration) emitting_ = false;
    }
    for (Particle& p : particles_) {
        p.age += dt;
        // In local space this is the object's own y axis, so a tilted object's particles fall
        // along its tilt.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    alive_ = static_cast<int>(particles_.size());
}

glm::vec3 ParticleSystem::worldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform().transformPoint(p.position);
}

float ParticleSystem::sizeOf(const Particle& p) const {
    // A lifetime of zero or less counts as fully aged, which avoids the division. With the
    // defaults, age 0.3 of 0.6 gives k = 0.5 and a size of 0.10.
    float k = lifetime > 0.0f ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    return size + (endSize - size) * k;
}

glm::vec4 ParticleSystem::colorOf(const Particle& p) const {
    float k = lifetime > 0.0f ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    return startColor + (endColor - startColor) * k;
}

}  // namespace platform
