#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/autoplay/PlayerModel.h"

using namespace app;

namespace {

TEST(PlayerModel, AMoreSkilledPlayerHasFewerLimits) {
    const PlayerModel::Limits middle = PlayerModel::limitsFor(0.5f);
    EXPECT_FLOAT_EQ(middle.reactionSeconds, 0.25f);
    EXPECT_FLOAT_EQ(middle.fingerOmega, PlayerModel::kFingerOmega);
    const float skills[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (size_t i = 1; i < std::size(skills); ++i) {
        const PlayerModel::Limits less = PlayerModel::limitsFor(skills[i - 1]);
        const PlayerModel::Limits more = PlayerModel::limitsFor(skills[i]);
        SCOPED_TRACE(skills[i]);
        EXPECT_LT(more.reactionSeconds, less.reactionSeconds);
        EXPECT_GT(more.damping, less.damping);
        EXPECT_GE(more.fingerOmega, less.fingerOmega);
        EXPECT_LT(more.dragNoise, less.dragNoise);
        EXPECT_LT(more.liftsPerSecond, less.liftsPerSecond);
        EXPECT_GT(more.horizon, less.horizon);
        EXPECT_LT(more.misread, less.misread);
    }
    // Out of range skills are the nearest end's.
    EXPECT_FLOAT_EQ(PlayerModel::limitsFor(2.0f).reactionSeconds,
                    PlayerModel::limitsFor(1.0f).reactionSeconds);
    PlayerModel model;
    model.reset(-1.0f, 3);
    EXPECT_EQ(model.skill(), 0.0f);
}

// The frames-from-start draws and the lifts of a player over `frames` frames.
std::vector<int> draws(uint32_t seed, int frames) {
    PlayerModel model;
    model.reset(0.2f, seed);
    std::vector<int> out{model.startDelayFrames()};
    for (int frame = 0; frame < frames; ++frame)
        if (int lift = model.liftFrames()) out.push_back(frame * 1000 + lift);
    return out;
}

TEST(PlayerModel, ItsDrawsRepeatForASeed) {
    EXPECT_EQ(draws(7, 6000), draws(7, 6000));
    EXPECT_NE(draws(7, 6000), draws(8, 6000));
    // The first press comes within the spread, and a 100-second run lifts the finger now and then.
    for (uint32_t seed = 0; seed < 50; ++seed) {
        const std::vector<int> d = draws(seed, 6000);
        EXPECT_GE(d[0], 0);
        EXPECT_LT(d[0], PlayerModel::kStartSpreadFrames);
        EXPECT_GT(d.size(), 1u) << seed;
    }
}

// The highest point of the finger's steering on a step from 0 to 0.4, where it is after two seconds, and
// where after a tenth of a second.
struct Step {
    float peak = 0.0f, end = 0.0f, early = 0.0f;
};
Step step(float skill) {
    PlayerModel model;
    model.reset(skill, 1);
    Step out;
    float at = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        at += model.fingerStep(0.4f, at);
        out.peak = std::max(out.peak, at);
        if (frame == 5) out.early = at;
    }
    out.end = at;
    return out;
}

TEST(PlayerModel, TheFingerOvershootsAndCorrectsMoreAtLowSkill) {
    const Step expert = step(1.0f);
    const Step beginner = step(0.0f);
    EXPECT_NEAR(expert.end, 0.4f, 0.005f);
    EXPECT_LT(expert.peak, 0.41f);
    EXPECT_GT(beginner.peak, 0.45f);
    EXPECT_NEAR(beginner.end, 0.4f, 0.08f);
}

// A steadier finger is not a slower one: from the middle skill up, the more skill, the sooner the finger
// gets where it aims (below it a wilder finger overshoots there first).
TEST(PlayerModel, AMoreSkilledFingerGetsThereSooner) {
    const float skills[] = {0.5f, 0.75f, 0.9f, 1.0f};
    for (size_t i = 1; i < std::size(skills); ++i) {
        SCOPED_TRACE(skills[i]);
        const Step less = step(skills[i - 1]), more = step(skills[i]);
        EXPECT_GT(more.early, less.early);
    }
}

}  // namespace
