#pragma once
// PlayerModel: a person's limits laid over the autopilot's careful plan (--autoplay=human, --skill S).
//
// The autopilot plans as always; the model decides what of that plan a person's finger carries out. Its
// limits follow from the skill, 0 (a beginner) to 1 (an expert), 0.5 by default (limitsFor):
//   - reaction: the finger acts on the plan made reactionSeconds ago (0.45 - 0.4 x skill: 0.25 s at 0.5),
//     so whatever comes into view is answered that much later;
//   - the finger: a spring toward the wanted steering that overshoots and corrects (damping ratio
//     0.3 + 0.6 x skill), with noise on every frame's drag; above the middle skill its natural
//     frequency (fingerOmega, kFingerOmega up to 0.5) rises with the damping so that a more skilled
//     finger is steadier and gets where it aims sooner too (with the frequency kept, the higher damping
//     made a skilled finger the slowest to cross the road);
//   - lifted fingers: now and then (liftsPerSecond) the finger leaves the screen for 0.15 to 0.45 s;
//     the runner goes on where it was steered;
//   - the far road: the plan sees horizon units ahead (25 + 50 x skill) and misreads each object's place
//     sideways by up to `misread` world units when it is far (SteeringPlan::Runner::misread);
//   - the first press: a person starts the runner at no set moment, 0 to kStartSpreadFrames - 1 frames
//     after the autopilot would.
// Its random draws come from a generator of its own, seeded once (by --seed), so that a seeded run
// repeats and the game's own draws are left as they are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

class SteeringPlan;

class PlayerModel {
  public:
    static constexpr float kDefaultSkill = 0.5f;
    // The spread of the first press, frames (the swinging blade's period at 60 frames per second).
    static constexpr int kStartSpreadFrames = 120;
    // The finger spring's natural frequency at skill 0.5, radians per frame.
    static constexpr float kFingerOmega = 0.3f;

    struct Limits {
        float reactionSeconds = 0.25f;
        float damping = 0.6f;       // the finger spring's damping ratio: below 1 it overshoots
        float fingerOmega = kFingerOmega;  // its natural frequency, radians per frame
        float dragNoise = 0.0015f;  // spread of each frame's drag, steering fraction per frame
        float liftsPerSecond = 0.15f;
        float horizon = 50.0f;  // world units of track distance
        float misread = 0.8f;   // world units
    };

    static Limits limitsFor(float skill);

    // Sets the skill (clamped to 0..1) and the seed; the kept plans and the finger start afresh.
    void reset(float skill, uint32_t seed);
    float skill() const { return skill_; }
    const Limits& limits() const { return limits_; }
    uint32_t seed() const { return seed_; }

    // A level was loaded: no plan is kept and the finger rests.
    void levelLoaded();
    // Frames this level's first press comes later than the autopilot's (a draw).
    int startDelayFrames();
    // Keeps the plan just made at `frame`.
    void keep(const SteeringPlan& plan, int frame);
    // The offset at track distance `s` of the newest kept plan made at least the reaction time before
    // `frame`; false while there is none.
    bool lateralAt(int frame, float s, float& lateral) const;
    // One frame of the finger from steering fraction `current` toward `wanted`: the fraction it moves.
    float fingerStep(float wanted, float current);
    // Whether the finger lifts now (a draw each frame): the frames it stays up, or 0.
    int liftFrames();
    // The finger was lifted: it comes down again at rest.
    void fingerLifted() { velocity_ = 0.0f; }

  private:
    // One plan as it was made: its first row's track distance and offsets.
    struct Kept {
        int frame = -1;
        float start = 0.0f;
        std::vector<float> path;
    };
    static constexpr std::size_t kKept = 12;  // plans kept: 0.45 s at one plan every 4 frames, and spare

    float uniform();  // [0, 1)
    float normal();   // mean 0, spread 1

    float skill_ = kDefaultSkill;
    uint32_t seed_ = 1;
    Limits limits_;
    uint64_t state_ = 0;
    std::array<Kept, kKept> kept_;
    std::size_t newest_ = 0;
    float velocity_ = 0.0f;  // the finger's, steering fraction per frame
};

}  // namespace app
