// A steady headless frame of the product, as the executable runs it (the host, its systems, the boot
// scene and the showcase with its texts, sky and particles on the null renderer), allocates nothing: not
// in the engine, not in the C library, not in the font library.

#include <gtest/gtest.h>

#include "app/AppMain.h"
#include "platform/app/AppHost.h"
#include "platform/app/FrameHook.h"
#include "platform/storage/PersistentData.h"
#include "support/AllocationCounter.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// Counts from the start of frame `from` to the start of frame `to`, the host's own work between them
// included.
struct CountFrames final : platform::FrameHook {
    int from, to;
    long counted = -1;
    CountFrames(int from_, int to_) : from(from_), to(to_) {}
    void beforeFrame(int frame) override {
        if (frame == from) testing_support::startCountingAllocations();
        if (frame == to) counted = testing_support::stopCountingAllocations();
    }
};

TEST(ShowcaseFrames, ASteadyHeadlessFrameAllocatesNothing) {
    storage_test::TempDir data;
    platform::PersistentData::setPath(data.path());
    app::Options options;
    options.headless = true;
    options.frames = 221;
    platform::RunStats stats;
    platform::AppHost host(app::hostDef(options), stats);
    // Two seconds of warm-up: pools, caches and the particle system fill.
    CountFrames count(120, 220);
    host.setFrameHook(&count);
    ASSERT_EQ(host.run(), 0);
    EXPECT_EQ(stats.frames, 221);
    EXPECT_EQ(count.counted, 0);
}

}  // namespace
