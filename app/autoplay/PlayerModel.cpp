#include "app/autoplay/PlayerModel.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/SteeringPlan.h"

namespace app {

namespace {

// The frame rate the model's times are counted in (a headless run's fixed step).
constexpr float kFramesPerSecond = 60.0f;
// A lifted finger stays up this long at least, and at most this much longer, seconds.
constexpr float kLiftSeconds = 0.15f;
constexpr float kLiftSpreadSeconds = 0.3f;
// The time an underdamped spring of damping ratio `damping` and natural frequency 1 takes to first reach
// the end of a step (its rise time), in units of 1 / frequency.
float riseTime(float damping) {
    const float d = std::clamp(damping, 0.0f, 0.99f);
    return (3.14159265f - std::acos(d)) / std::sqrt(1.0f - d * d);
}

// Rows a kept plan holds at most.
constexpr size_t kMostRows = static_cast<size_t>(SteeringPlan::kHorizon / SteeringPlan::kRowStep) + 2;

}  // namespace

PlayerModel::Limits PlayerModel::limitsFor(float skill) {
    const float s = std::clamp(skill, 0.0f, 1.0f);
    Limits limits;
    limits.reactionSeconds = 0.45f - 0.4f * s;
    limits.damping = 0.3f + 0.6f * s;
    // Above the middle skill the rise time falls with skill (5 % shorter at 0.75 than at 0.5, 10 % at 1)
    // though the damping grows; below it the frequency stays kFingerOmega's, the lower damping making
    // the finger quick and wild.
    limits.fingerOmega =
        kFingerOmega * std::max(riseTime(limits.damping) / riseTime(0.6f) * (1.0f + 0.2f * (s - 0.5f)), 1.0f);
    limits.dragNoise = 0.012f * (1.0f - s);
    limits.liftsPerSecond = 0.4f * (1.0f - s);
    limits.horizon = 25.0f + 50.0f * s;
    limits.misread = 1.0f * (1.0f - s);
    return limits;
}

void PlayerModel::reset(float skill, uint32_t seed) {
    skill_ = std::clamp(skill, 0.0f, 1.0f);
    seed_ = seed;
    limits_ = limitsFor(skill_);
    // splitmix64 of the seed: any seed, 0 too, starts the generator well.
    state_ = static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    for (Kept& kept : kept_) kept.path.reserve(kMostRows);
    levelLoaded();
}

void PlayerModel::levelLoaded() {
    for (Kept& kept : kept_) kept.frame = -1;
    newest_ = 0;
    velocity_ = 0.0f;
}

float PlayerModel::uniform() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float PlayerModel::normal() {
    // Irwin-Hall: the sum of four uniforms, centred and scaled to a spread of 1.
    return (uniform() + uniform() + uniform() + uniform() - 2.0f) * 1.7320508f;
}

int PlayerModel::startDelayFrames() {
    return std::min(static_cast<int>(uniform() * kStartSpreadFrames), kStartSpreadFrames - 1);
}

void PlayerModel::keep(const SteeringPlan& plan, int frame) {
    newest_ = (newest_ + 1) % kKept;
    Kept& kept = kept_[newest_];
    kept.frame = frame;
    kept.start = plan.start();
    const std::vector<float>& path = plan.path();
    kept.path.assign(path.begin(), path.begin() + static_cast<long>(std::min(path.size(), kMostRows)));
}

bool PlayerModel::lateralAt(int frame, float s, float& lateral) const {
    const int reaction = static_cast<int>(std::lround(limits_.reactionSeconds * kFramesPerSecond));
    for (size_t k = 0; k < kKept; ++k) {
        const Kept& kept = kept_[(newest_ + kKept - k) % kKept];
        if (kept.frame < 0) return false;
        if (frame - kept.frame < reaction || kept.path.empty()) continue;
        const long row = std::lround((s - kept.start) / SteeringPlan::kRowStep);
        lateral =
            kept.path[static_cast<size_t>(std::clamp(row, 0L, static_cast<long>(kept.path.size()) - 1))];
        return true;
    }
    return false;
}

float PlayerModel::fingerStep(float wanted, float current) {
    const float w = limits_.fingerOmega;
    velocity_ += w * w * (wanted - current) - 2.0f * limits_.damping * w * velocity_;
    velocity_ += limits_.dragNoise * normal();
    return velocity_;
}

int PlayerModel::liftFrames() {
    if (uniform() >= limits_.liftsPerSecond / kFramesPerSecond) return 0;
    return static_cast<int>((kLiftSeconds + kLiftSpreadSeconds * uniform()) * kFramesPerSecond);
}

}  // namespace app
