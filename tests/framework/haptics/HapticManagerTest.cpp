// The haptic manager: single feedbacks reach the back-end unless switched off or disabled in the saved
// settings; the repeated, custom and endless modes step on game time and stop; the boot scene wires the
// saved switch. Sections: single feedbacks and back-ends; repeat; createCustom; startHaptic; the modes
// together and switched off; the saved switch through the boot scene; the last feedback and the debugger.

#include "framework/haptics/HapticManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/haptics/RumbleHapticBackend.h"
#include "game/data/Database.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "tests/framework/data/DataDirectory.h"
#include "tests/support/EngineTest.h"

namespace {

using enum Morv::HapticFeedbackType;
using Morv::HapticFeedbackType;
using Morv::HapticManager;

// Records what the manager sends to its back-end and when, in game time, and compares that with
// the expected kinds and times. Most tests create one manager with the recording back-end, start a
// mode through the class-wide functions, run frames and read the record. The running modes advance
// only while frames run. Both the active switch and the saved setting are applied before the
// back-end, so a blocked feedback leaves no trace in the record.
struct Played {
    HapticFeedbackType type;
    float time;
};

// Plays nothing and lets the test choose the support answer. The counters tell whether the manager
// forwarded a request and how often.
struct RecordingBackend : Morv::HapticBackend {
    std::vector<Played> played;
    bool supported = true;
    int enables = 0;
    int disables = 0;
    void hapticFeedback(HapticFeedbackType type) override {
        // The time is read on arrival, so it is the game time of the frame that played the
        // feedback, not the time it was due.
        played.push_back({type, platform::Time::time()});
    }
    // Counts queries, which exposes the one the manager makes by itself at its start.
    int supportAsks = 0;
    bool hapticIsSupport() override {
        ++supportAsks;
        return supported;
    }
    void hapticEnable() override { ++enables; }
    void hapticDisable() override { ++disables; }

    std::vector<HapticFeedbackType> types() const {
        std::vector<HapticFeedbackType> out;
        for (const Played& p : played) out.push_back(p.type);
        return out;
    }
    std::vector<float> times() const {
        std::vector<float> out;
        for (const Played& p : played) out.push_back(p.time);
        return out;
    }
};

// Used to show that no kind slips past the saved switch. It holds nine kinds, and the last count
// in that test depends on this number.
const std::vector<HapticFeedbackType> kEveryKind = {FeedbackLight,   FeedbackMedium, FeedbackHeavy,
                                                    FeedbackSoft,    FeedbackRigid,  FeedbackSuccess,
                                                    FeedbackWarning, FeedbackError,  FeedbackSelection};

class HapticManagerTest : public testing_support::EngineTest {
  protected:
    // Shared with the manager, so the record stays readable even after the test gives the manager
    // another back-end.
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();

    // Creates a new manager on each call, so call it once in a test and keep the reference. The
    // back-end is set before any frame runs, in time for the support query at start.
    HapticManager& manager() {
        auto& made = platform::SceneObject::create("Haptics").addComponent<HapticManager>();
        made.setBackend(backend);
        return made;
    }

    // Game times of the feedbacks, each within one frame of the expected time.
    void expectTimes(const std::vector<float>& expected) {
        // A mode can play only on a frame, so a feedback may come up to one frame after it is due;
        // the extra one percent absorbs rounding. The size is asserted first because the loop
        // indexes both lists.
        const std::vector<float> times = backend->times();
        ASSERT_EQ(times.size(), expected.size());
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], kFrame * 1.01f) << i;
    }
};

TEST_F(HapticManagerTest, WithoutAManagerTheClassWideOperationsDoNothing) {
    ASSERT_EQ(HapticManager::instance(), nullptr);
    HapticManager::Feedback(FeedbackMedium);
    HapticManager::Repeat(FeedbackLight, 3, 0.1f);
    // One kind against two intervals would throw if a manager existed; here the call returns
    // before the lists are compared.
    HapticManager::CreateCustom({FeedbackLight}, {0.0f, 1.0f});  // not even checked: there is no manager
    HapticManager::StartHaptic(FeedbackHeavy, 0.1f);
    HapticManager::StopHaptic();
}

TEST_F(HapticManagerTest, FeedbackReachesTheBackEndUnlessSwitchedOff) {
    HapticManager& haptics = manager();
    HapticManager::Feedback(FeedbackMedium);
    HapticManager::Feedback(FeedbackError);
    haptics.setIsActive(false);
    HapticManager::Feedback(FeedbackHeavy);
    haptics.setIsActive(true);
    // A null back-end is accepted and replaced by one that ignores feedbacks and reports no
    // support, so backend() can still be called below.
    haptics.setBackend(nullptr);  // the silent back-end
    HapticManager::Feedback(FeedbackLight);

    EXPECT_EQ(backend->types(), (std::vector{FeedbackMedium, FeedbackError}));
    EXPECT_FALSE(haptics.backend().hapticIsSupport());
}

TEST_F(HapticManagerTest, TheDesktopBackEndIsAControllerRumbleAndNoControllerIsNoSupport) {
    // Made without manager(), so the back-end it picks for itself stays in place.
    auto& haptics = platform::SceneObject::create("Haptics").addComponent<HapticManager>();
    EXPECT_NE(dynamic_cast<Morv::RumbleHapticBackend*>(&haptics.backend()), nullptr);
    EXPECT_FALSE(haptics.isSupport());  // tests run without a window, so no controller is looked for
    HapticManager::Feedback(FeedbackHeavy);
}

TEST_F(HapticManagerTest, SupportEnableAndDisableAskTheBackEnd) {
    HapticManager& haptics = manager();
    frames(2);
    EXPECT_EQ(backend->supportAsks, 1);  // once at start, so the device is looked up before play
    EXPECT_TRUE(haptics.isSupport());
    backend->supported = false;
    EXPECT_FALSE(haptics.isSupport());
    haptics.enable();
    haptics.disable();
    EXPECT_EQ(backend->enables, 1);
    EXPECT_EQ(backend->disables, 1);
}

TEST_F(HapticManagerTest, RepeatPlaysCeilCountFeedbacksIntervalApart) {
    manager();
    frames(3);
    const float t0 = platform::Time::time();
    HapticManager::Repeat(FeedbackLight, 3, 0.2f);
    EXPECT_EQ(backend->played.size(), 1u);  // the first one at once
    // 1.5 s, far beyond the last feedback at 0.4 s, so a fourth one would be caught.
    frames(90);
    expectTimes({t0, t0 + 0.2f, t0 + 0.4f});

    backend->played.clear();
    // The count is rounded up: 2.5 gives three feedbacks.
    HapticManager::Repeat(FeedbackHeavy, 2.5f, 0.1f);
    frames(60);
    EXPECT_EQ(backend->types(), (std::vector{FeedbackHeavy, FeedbackHeavy, FeedbackHeavy}));

    backend->played.clear();
    // With a count of zero or less not even the immediate first feedback is played.
    HapticManager::Repeat(FeedbackHeavy, 0, 0.1f);
    HapticManager::Repeat(FeedbackHeavy, -2, 0.1f);
    frames(30);
    EXPECT_TRUE(backend->played.empty());
}

TEST_F(HapticManagerTest, RepeatingAgainReplacesTheRunningRepeat) {
    manager();
    HapticManager::Repeat(FeedbackLight, 10, 0.1f);
    // The lights play at 0 and 0.1 s; the third, due at 0.2 s, is cut off by the new repeat.
    frames(9);  // 0.15 s: two lights
    HapticManager::Repeat(FeedbackMedium, 2, 0.1f);
    // 2 s would be enough for all ten lights, so their absence shows that the first repeat was
    // stopped and not merely delayed.
    frames(120);
    EXPECT_EQ(backend->types(), (std::vector{FeedbackLight, FeedbackLight, FeedbackMedium, FeedbackMedium}));
}

TEST_F(HapticManagerTest, ACustomSequenceWaitsEachIntervalBeforeItsFeedback) {
    manager();
    frames(2);
    const float t0 = platform::Time::time();
    HapticManager::CreateCustom({FeedbackLight, FeedbackHeavy}, {0.0f, 0.5f});
    EXPECT_TRUE(backend->played.empty());  // a zero wait still lasts until the next frame
    frames(1);
    EXPECT_EQ(backend->types(), (std::vector{FeedbackLight}));
    frames(60);
    // The waits follow one another: the 0.5 s starts when the first feedback has played, one frame
    // after t0.
    expectTimes({t0 + kFrame, t0 + kFrame + 0.5f});
    EXPECT_EQ(backend->types(), (std::vector{FeedbackLight, FeedbackHeavy}));

    // Starting another replaces one that runs.
    backend->played.clear();
    HapticManager::CreateCustom({FeedbackError, FeedbackError}, {0.3f, 0.3f});
    // 0.1 s, before the first error feedback is due at 0.3 s, so the replaced sequence leaves
    // nothing in the record.
    frames(6);
    HapticManager::CreateCustom({FeedbackSuccess}, {0.1f});
    frames(60);
    EXPECT_EQ(backend->types(), (std::vector{FeedbackSuccess}));
}

TEST_F(HapticManagerTest, ACustomSequenceWithListsOfDifferentLengthsIsAMistake) {
    manager();
    // Caught by hand, since the whole message is compared and not just the exception type.
    try {
        HapticManager::CreateCustom({FeedbackLight, FeedbackHeavy}, {0.5f});
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "[HapticManageR::createCustom] type and interval list length is not equal!");
    }
    // The lengths are checked before anything starts, so the matching first pair is not played
    // either.
    frames(60);
    EXPECT_TRUE(backend->played.empty());
}

TEST_F(HapticManagerTest, StartHapticRepeatsUntilStoppedAndASecondCallReplacesTheFirst) {
    HapticManager& haptics = manager();
    HapticManager::StartHaptic(FeedbackLight, 0.5f);
    // 0.1 s, so the first task has played only its immediate light and its next is not due until
    // 0.5 s.
    frames(6);
    const float t0 = platform::Time::time();
    HapticManager::StartHaptic(FeedbackSelection, 0.25f);
    frames(60);  // 1 s: at 0, 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(backend->types().front(), FeedbackLight);
    // Drops that light, leaving only the second task's feedbacks to compare with t0.
    backend->played.erase(backend->played.begin());
    expectTimes({t0, t0 + 0.25f, t0 + 0.5f, t0 + 0.75f, t0 + 1.0f});

    HapticManager::StopHaptic();
    // A set handle therefore does not mean that the task is still running.
    EXPECT_TRUE(static_cast<bool>(haptics.conditionalRepetableTask()));  // the handle stays set
    backend->played.clear();
    frames(120);
    EXPECT_TRUE(backend->played.empty());
    HapticManager::StopHaptic();  // stopping a stopped task is harmless
}

TEST_F(HapticManagerTest, TheModesRunSideBySide) {
    manager();
    HapticManager::StartHaptic(FeedbackMedium, 0.5f);
    HapticManager::Repeat(FeedbackLight, 2, 0.5f);
    HapticManager::CreateCustom({FeedbackHeavy}, {0.25f});
    HapticManager::Feedback(FeedbackError);
    // Long enough for the second medium and light at 0.5 s and the custom heavy at 0.25 s, too
    // short for a third medium at 1 s. With the single error that makes six.
    frames(40);  // 0.67 s
    HapticManager::StopHaptic();
    std::vector<HapticFeedbackType> types = backend->types();
    // Sorted because modes due on the same frame may play in either order. The expected list
    // follows the enum's order.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector{FeedbackLight, FeedbackLight, FeedbackMedium, FeedbackMedium, FeedbackHeavy,
                                  FeedbackError}));
}

TEST_F(HapticManagerTest, SwitchingOffSilencesRunningTasksWithoutStoppingThem) {
    HapticManager& haptics = manager();
    HapticManager::StartHaptic(FeedbackMedium, 0.1f);
    haptics.setIsActive(false);
    // The task keeps stepping for these 0.5 s, but its feedbacks are blocked and not saved up for
    // later.
    frames(30);
    EXPECT_EQ(backend->played.size(), 1u);  // the one before the switch
    haptics.setIsActive(true);
    frames(30);
    // About five more are due in 0.5 s at 0.1 s apart. The bound is loose because each wait may
    // end up to a frame late.
    EXPECT_GE(backend->played.size(), 5u);
}

TEST_F(HapticManagerTest, TheSavedSwitchSilencesEveryKindAndEveryMode) {
    data_test::DataDirectory folder;
    platform::AssetDatabase assets(GELATOWER_SOURCE_DIR "/assets");
    // Both the manager and the database come from the boot scene, so this tests the scene's own
    // wiring and not a link made by the test.
    platform::Instantiator::instantiateScene(*assets.parseScene("scenes/Boot.json"), engine.activeScene(),
                                             assets);
    HapticManager* haptics = HapticManager::instance();
    Morv::BaseDatabase* database = Database::instance();
    ASSERT_NE(haptics, nullptr);
    ASSERT_NE(database, nullptr);
    haptics->setBackend(backend);
    // A reference cast throws if the data has another type, so a wrong scene fails here and not
    // later.
    Morv::BaseDataSO& saved = dynamic_cast<Morv::BaseDataSO&>(database->getDatabaseSO());

    saved.disableHaptic = true;
    for (HapticFeedbackType kind : kEveryKind) HapticManager::Feedback(kind);
    HapticManager::Repeat(FeedbackLight, 3, 0.1f);
    HapticManager::CreateCustom({FeedbackHeavy}, {0.1f});
    HapticManager::StartHaptic(FeedbackError, 0.1f);
    // 0.5 s lets the repeat and the custom sequence run out in silence; only the endless error
    // task is left.
    frames(30);
    EXPECT_TRUE(backend->played.empty());
    // Blocked feedbacks are not counted either, so lastFeedback() describes only what was passed
    // on.
    EXPECT_EQ(haptics->lastFeedback().count, 0u);

    // Read at every feedback: turning it back on lets the running endless mode through at once.
    saved.disableHaptic = false;
    // Seven frames are about 0.117 s, just over the 0.1 s interval, so at least one error feedback
    // is due.
    frames(7);
    EXPECT_FALSE(backend->played.empty());
    for (HapticFeedbackType kind : kEveryKind) HapticManager::Feedback(kind);
    // The endless task adds an unknown number of errors, so these are left out: nine kinds minus
    // the error leaves 8.
    EXPECT_EQ(std::count_if(backend->played.begin(), backend->played.end(),
                            [](const Played& p) { return p.type != FeedbackError; }),
              8);
}

TEST_F(HapticManagerTest, TheLastFeedbackAndItsTimeAreKeptAndTheDebuggerGetsAMark) {
    HapticManager& haptics = manager();
    EXPECT_EQ(haptics.lastFeedback().count, 0u);
    frames(30);
    HapticManager::Feedback(FeedbackWarning);
    EXPECT_EQ(haptics.lastFeedback().type, FeedbackWarning);
    EXPECT_FLOAT_EQ(haptics.lastFeedback().time, platform::Time::time());
    EXPECT_EQ(haptics.lastFeedback().count, 1u);
    haptics.setIsActive(false);
    HapticManager::Feedback(FeedbackLight);  // not played, not the last
    EXPECT_EQ(haptics.lastFeedback().type, FeedbackWarning);

    auto& debugger = platform::SceneObject::create("Debugger").addComponent<Morv::HapticDebugger>();
    // Attached only now, so the earlier warning has no mark and the list starts with the heavy
    // one.
    haptics.setDebugger(&debugger);
    haptics.setIsActive(true);
    frames(1);
    HapticManager::Feedback(FeedbackHeavy);
    HapticManager::Feedback(FeedbackSuccess);
    ASSERT_EQ(debugger.lastFeedbacks().size(), 2u);
    EXPECT_EQ(debugger.lastFeedbacks()[0].type, FeedbackHeavy);
    // Warning, heavy and success; the light one sent while switched off is not counted.
    EXPECT_EQ(haptics.lastFeedback().count, 3u);
}

}  // namespace
