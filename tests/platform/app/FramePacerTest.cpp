#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/FramePacer.h"
#include "platform/core/Application.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

// Sets the target frame rate for one test and restores the one before.
class TargetRate {
  public:
    explicit TargetRate(int rate) : before_(Application::targetFrameRate()) {
        Application::setTargetFrameRate(rate);
    }
    ~TargetRate() { Application::setTargetFrameRate(before_); }

  private:
    int before_;
};

struct Tally {
    int calls = 0;
    int due = 0;
    double seconds = 0.0;
};

// Asks frameDue() every `interval` for `span`, as a display would call a page's animation frames.
Tally askEvery(FramePacer& pacer, std::chrono::microseconds interval, std::chrono::milliseconds span) {
    Tally tally;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < span) {
        ++tally.calls;
        if (pacer.frameDue()) ++tally.due;
        std::this_thread::sleep_for(interval);
    }
    tally.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return tally;
}

TEST(FramePacer, EveryCallIsDueWithoutATarget) {
    TargetRate unpaced(-1);
    FramePacer pacer(nullptr, 0.1f);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(pacer.frameDue()) << "call " << i;
}

TEST(FramePacer, ACallRightAfterADueFrameWaitsForTheNextPeriod) {
    TargetRate rate(20);  // 50 ms
    FramePacer pacer(nullptr, 0.1f);
    EXPECT_TRUE(pacer.frameDue());
    EXPECT_FALSE(pacer.frameDue());
    std::this_thread::sleep_for(std::chrono::milliseconds(55));
    EXPECT_TRUE(pacer.frameDue());
}

// Calls at 75 a second with a target of 60 must give about 60 frames a second, not every other call
// (37.5): the due frames keep their cadence. Calls slower than the target are all due.
TEST(FramePacer, CallsFasterThanTheTargetGiveTheTargetRate) {
    TargetRate rate(60);
    FramePacer pacer(nullptr, 0.1f);
    const Tally tally = askEvery(pacer, std::chrono::microseconds(13333), std::chrono::milliseconds(800));
    // A loaded machine may call less often than asked: then fewer frames can be due.
    const double possible = std::min<double>(tally.calls, tally.seconds * 60.0);
    EXPECT_GE(tally.due, 0.9 * possible - 1.0) << tally.due << " of " << tally.calls << " calls in "
                                                << tally.seconds << " s";
    EXPECT_LE(tally.due, tally.seconds * 60.0 + 2.0);
}

}  // namespace
