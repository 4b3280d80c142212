#pragma once
// ParticleSystem: small CPU particles drawn as tiny spheres. Emits by rate (particles per second) and/or
// a burst on play; each particle lives `lifetime` seconds, leaves at `speed` along a cone of `spread`
// degrees around the object's +y, shrinks from `size` to `endSize`, fades from startColor to endColor and
// falls with `gravity` (units/s^2). In world space particles stay where they were emitted; in local space
// they move with the object. Capacity: maxParticles, allocated once.

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class ParticleSystem : public Component {
  public:
    bool playOnAwake = false;
    bool looping = false;
    float duration = 1.0f;  // seconds of emission per play (ignored while looping)
    float rate = 0.0f;      // particles per second while emitting
    int burst = 12;         // particles at the start of a play
    float lifetime = 0.6f;
    float speed = 3.0f;
    float spread = 35.0f;  // degrees
    float size = 0.15f;
    float endSize = 0.05f;
    glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 4.0f;
    bool worldSpace = true;
    int maxParticles = 128;

    void play();
    void stop(bool clear = false);
    // Emitting, or with particles still alive.
    bool isPlaying() const { return emitting_ || alive_ > 0; }
    int particleCount() const { return alive_; }

    struct Particle {
        glm::vec3 position;  // world (worldSpace) or local
        glm::vec3 velocity;
        float age;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // World position, size and colour of a live particle.
    glm::vec3 worldPosition(const Particle& p) const;
    float sizeOf(const Particle& p) const;
    glm::vec4 colorOf(const Particle& p) const;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    // Enabled systems on active objects, in the order they were enabled.
    static const std::vector<ParticleSystem*>& all();

  private:
    template <typename>
    friend class EnabledList;
    void emit(int count);

    std::vector<Particle> particles_;
    int enabledIndex_ = -1;  // place in all(), -1 when not enabled
    int alive_ = 0;
    bool emitting_ = false;
    float emitClock_ = 0.0f;
    float emitCarry_ = 0.0f;
};

}  // namespace platform
