// The real game with a running row: the executable's host, its systems and sound, the game scene with
// its managers, and the autopilot playing the first level headless, as `gelatower --headless --autoplay
// --level-file data/levels/Level1.json` does. Once the row holds kLongRow nodes, and until the level's
// end, every frame in which the row neither grows nor shrinks allocates nothing on the game's thread, in
// any part of its work: the row following its root, its colliders' contacts, the road, the sounds, the
// cameras, the interface and the autopilot. (OpenAL's own containers, made when its mixer thread runs
// late, are tallied apart and bounded.) A frame that collects a cone makes a node (scene objects are made
// on the heap) and may allocate.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "app/AppMain.h"
#include "app/PlayHook.h"
#include "framework/core/Dispatcher.h"
#include "game/shared/Events.h"
#include "game/shared/LevelSO.h"
#include "game/stack/StackSystem.h"
#include "platform/app/AppHost.h"
#include "platform/app/FrameHook.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/PersistentData.h"
#include "support/AllocationCounter.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// Runs the game's own hook and counts the heap allocations of each frame, the hook's work included.
struct CountRowFrames final : platform::FrameHook {
    static constexpr int kLongRow = 10;

    explicit CountRowFrames(app::PlayHook& play) : play(play) {}
    void started() override {
        play.started();
        platform::SceneObject& owner = platform::SceneObject::create("RowFrameWatch");
        platform::Engine::current().moveToKeepAlive(owner);
        ended.emplace(owner, [this](platform::SceneObject*, LevelEndEvent&) { levelEnded = true; });
        Morv::Dispatcher::instance()->add(Events::END_OF_LEVEL, *ended);
    }
    void beforeFrame(int frame) override {
        play.beforeFrame(frame);
        // The game's frame runs on this thread; OpenAL's mixer thread, which runs on the sound's own
        // clock, is left out of the count.
        if (counting) testing_support::startCountingAllocations(testing_support::CountedThreads::calling);
    }
    bool afterFrame(int frame) override {
        const bool last = play.afterFrame(frame);
        if (counting) {
            const long allocations = testing_support::stopCountingAllocations();
            const int nodes = rowLength();
            if (nodes == lastNodes && !levelEnded) {
                ++steadyFrames;
                if (allocations > 0 && firstAllocatingFrame < 0) {
                    firstAllocatingFrame = frame;
                    firstAllocations = allocations;
                    firstStack = testing_support::firstAllocationStack();
                }
                allocatingSteadyFrames += allocations > 0;
            }
            lastNodes = nodes;
            counting = !levelEnded;
        } else if (!levelEnded) {
            lastNodes = rowLength();
            counting = lastNodes >= kLongRow;
        }
        return last;
    }
    int rowLength() {
        if (!stack.alive()) stack = platform::SceneObject::findObjectOfType<StackSystem>();
        return stack.alive() ? stack->nodeCount() : 0;
    }

    app::PlayHook& play;
    std::optional<Morv::EventHandler<std::any>> ended;
    platform::Ref<StackSystem> stack;
    bool levelEnded = false;
    bool counting = false;
    int lastNodes = 0;
    int steadyFrames = 0;
    int allocatingSteadyFrames = 0;
    int firstAllocatingFrame = -1;
    long firstAllocations = 0;
    std::string firstStack;
};

// OpenAL's property containers made on the game's thread over a whole run: one a frame is a fault.
constexpr long kOpenAlContainersMade = 16;

// At both render qualities: Low also draws the row's blob shadows.
class RowFrames : public ::testing::TestWithParam<platform::RenderQuality> {};

TEST_P(RowFrames, SteadyFramesOfTheRealGameWithARunningRowAllocateNothing) {
    storage_test::TempDir data;
    platform::PersistentData::setPath(data.path());
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.levels = 1;
    auto level = platform::AssetDatabase::shared().load<LevelSO>("data/levels/Level1.json");
    ASSERT_TRUE(level);
    platform::RunStats stats;
    app::RunSummary summary;
    platform::AudioSystem audio({.timedByClock = true});
    platform::AppHostDef def = app::hostDef(options);
    def.quality = GetParam();
    platform::AppHost host(def, stats);
    host.addSystem(audio);
    app::PlayHook play(summary, level, options.levels, options.autoplay);
    host.setInputSource(&play.input());
    CountRowFrames count(play);
    host.setFrameHook(&count);
    // OpenAL hands each change of a source or of the listener to its mixer thread in a container from a
    // free list, and makes a new container when the mixer still holds the ones it has: so a frame's call
    // allocates only when that thread was late, and the list keeps what it made. Those allocations are
    // tallied apart and bounded, far below one per frame.
    ASSERT_GT(testing_support::leaveOutAllocationsFrom("libopenal"), 0);
    ASSERT_EQ(host.run(), 0);
    testing_support::stopLeavingOut();

    ASSERT_EQ(summary.levels.size(), 1u);
    EXPECT_GT(summary.levels[0].nodes, CountRowFrames::kLongRow);
    EXPECT_GE(count.steadyFrames, 300) << "frames of a running row that collected nothing";
    EXPECT_EQ(count.allocatingSteadyFrames, 0)
        << "of " << count.steadyFrames << " steady frames; the first, frame " << count.firstAllocatingFrame
        << ", made " << count.firstAllocations << " allocations, the first from:\n"
        << count.firstStack;
    EXPECT_LE(testing_support::leftOutAllocations(), kOpenAlContainersMade)
        << "allocations inside OpenAL over the run's counted frames";
}

INSTANTIATE_TEST_SUITE_P(Qualities, RowFrames,
                         ::testing::Values(platform::RenderQuality::High, platform::RenderQuality::Low),
                         [](const auto& info) { return std::string(platform::renderQualityName(info.param)); });

}  // namespace
