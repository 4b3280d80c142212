// The page's resolution scale: where it starts for a device, and its steps down on long frames.

#include "platform/render/ResolutionScale.h"

#include <gtest/gtest.h>

namespace {

using platform::ResolutionScale;

TEST(ResolutionScaleTest, StartsAtTheDeviceRatioCappedByTheProfile) {
    struct Case {
        float ratio;
        int cores;
        float scale;
    };
    const Case cases[] = {
        {1.0f, 8, 1.0f}, {1.5f, 8, 1.5f}, {2.0f, 8, 2.0f}, {3.0f, 8, 2.0f}, {2.75f, 0, 2.0f},
        {3.0f, 2, 1.5f}, {1.25f, 2, 1.25f}, {0.5f, 8, 1.0f},  // a zoomed-out desktop page: never below 1 x
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolutionScale({c.ratio, c.cores}).scale(), c.scale) << c.ratio << " " << c.cores;
}

// `frames` intervals of `ms` at 60 frames per second; whether any of them dropped the scale.
bool run(ResolutionScale& scale, int frames, double ms) {
    bool dropped = false;
    for (int i = 0; i < frames; ++i) dropped = scale.addFrame(ms, 60) || dropped;
    return dropped;
}

TEST(ResolutionScaleTest, LongFramesDropItAWindowAtATimeDownToOne) {
    ResolutionScale scale({3.0f, 8});
    EXPECT_FALSE(run(scale, ResolutionScale::kWindowFrames - 1, 40.0));
    EXPECT_EQ(scale.scale(), 2.0f);  // the window is not full yet
    EXPECT_TRUE(scale.addFrame(40.0, 60));
    EXPECT_EQ(scale.scale(), 1.5f);
    EXPECT_TRUE(run(scale, ResolutionScale::kWindowFrames, 40.0));
    EXPECT_EQ(scale.scale(), 1.0f);
    EXPECT_FALSE(run(scale, 4 * ResolutionScale::kWindowFrames, 40.0));
    EXPECT_EQ(scale.scale(), 1.0f);
}

TEST(ResolutionScaleTest, FramesOnTimeAndOneOffStallsKeepIt) {
    ResolutionScale scale({2.0f, 8});
    EXPECT_FALSE(run(scale, 3 * ResolutionScale::kWindowFrames, 16.7));
    // A third of a window stalls (a scene load): the median is still on time.
    EXPECT_FALSE(run(scale, ResolutionScale::kWindowFrames / 3, 200.0));
    EXPECT_FALSE(run(scale, ResolutionScale::kWindowFrames - ResolutionScale::kWindowFrames / 3, 16.7));
    EXPECT_EQ(scale.scale(), 2.0f);
    // The first frame's interval of 0 does not count.
    EXPECT_FALSE(run(scale, 2 * ResolutionScale::kWindowFrames, 0.0));
}

TEST(ResolutionScaleTest, TheTargetRateSetsWhatIsLong) {
    // 25 ms frames are long at 60 frames per second but on time for a listed device's 30.
    ResolutionScale at30({2.0f, 8});
    for (int i = 0; i < ResolutionScale::kWindowFrames; ++i) EXPECT_FALSE(at30.addFrame(25.0, 30));
    ResolutionScale at60({2.0f, 8});
    EXPECT_TRUE(run(at60, ResolutionScale::kWindowFrames, 25.0));
}

}  // namespace
