#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "platform/app/FrameTimes.h"

using namespace platform;

namespace {

// Each figure read from its bucket is within half a bucket (0.5 %) of the exact one.
constexpr double kTolerance = 0.005;

void expectWithin(double actual, double expected, const char* figure) {
    EXPECT_NEAR(actual, expected, expected * kTolerance) << figure;
}

// The figures of `times` from a sorted copy: the definitions the record approximates.
FrameTimeSummary exactFigures(std::vector<double> times) {
    FrameTimeSummary out;
    if (times.empty()) return out;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    out.median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
    out.p99 = times[(99 * n + 99) / 100 - 1];
    out.max = times.back();
    return out;
}

std::vector<double> oneTo(int n) {
    std::vector<double> out;
    for (int i = n; i >= 1; --i) out.push_back(i);  // descending: the order of adding must not matter
    return out;
}

TEST(FrameTimes, MedianP99AndMaxOverATableOfRuns) {
    struct Case {
        const char* name;
        std::vector<double> times;
        FrameTimeSummary expected;
    };
    const Case cases[] = {
        {"no frames", {}, {0.0, 0.0, 0.0}},
        {"one frame", {7.5}, {7.5, 7.5, 7.5}},
        {"odd count: the middle value", {3.0, 1.0, 2.0}, {2.0, 3.0, 3.0}},
        {"even count: the mean of the middle two", {4.0, 1.0, 3.0, 2.0}, {2.5, 4.0, 4.0}},
        // Nearest rank: ceil(0.99 x 100) = 99th value; ceil(0.99 x 200) = 198th; ceil(0.99 x 101) = 100th.
        {"100 frames", oneTo(100), {50.5, 99.0, 100.0}},
        {"200 frames", oneTo(200), {100.5, 198.0, 200.0}},
        {"101 frames", oneTo(101), {51.0, 100.0, 101.0}},
        {"one slow frame among 99 fast ones",
         [] {
             std::vector<double> t(99, 1.0);
             t.push_back(40.0);
             return t;
         }(),
         {1.0, 1.0, 40.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameTimes times;
        for (double t : c.times) times.add(t);
        EXPECT_EQ(times.count(), c.times.size());
        const FrameTimeSummary s = times.summarize();
        expectWithin(s.median, c.expected.median, "median");
        expectWithin(s.p99, c.expected.p99, "p99");
        EXPECT_DOUBLE_EQ(s.max, c.expected.max);
    }
}

// Against the exact figures of a sorted list, over runs shaped like real ones and unlike them: the
// median and p99 within 0.5 %, the maximum exact; frames that all took the same time give it exactly.
TEST(FrameTimes, FiguresMatchASortedReferenceOverATableOfDistributions) {
    std::mt19937 random(7);
    auto draw = [&](int n, const std::function<double()>& time) {
        std::vector<double> out(n);
        for (double& t : out) t = time();
        return out;
    };
    std::uniform_real_distribution<double> uniform(0.5, 40.0);
    std::lognormal_distribution<double> lognormal(std::log(2.0), 0.6);
    std::exponential_distribution<double> exponential(1.0 / 3.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    struct Case {
        const char* name;
        std::vector<double> times;
    };
    const Case cases[] = {
        {"uniform 0.5 to 40 ms", draw(9999, [&] { return uniform(random); })},
        {"log-normal about 2 ms", draw(100000, [&] { return lognormal(random); })},
        {"exponential, mean 3 ms", draw(54321, [&] { return exponential(random); })},
        // Headless frames of a few microseconds with a rare multi-second stall (a scene load).
        {"fast frames and rare stalls",
         draw(20000, [&] { return unit(random) < 0.005 ? 2000.0 + 3000.0 * unit(random) : 0.02 + 0.01 * unit(random); })},
        {"two clusters: 60 and 30 frames per second",
         draw(4000, [&] { return unit(random) < 0.7 ? 16.6 + 0.2 * unit(random) : 33.3 + 0.4 * unit(random); })},
        {"every frame the same", std::vector<double>(160 * 1800, 16.667)},
        {"up to a minute a frame", draw(500, [&] { return 60000.0 * unit(random) + 1.0; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameTimes times;
        for (double t : c.times) times.add(t);
        const FrameTimeSummary s = times.summarize();
        const FrameTimeSummary expected = exactFigures(c.times);
        expectWithin(s.median, expected.median, "median");
        expectWithin(s.p99, expected.p99, "p99");
        EXPECT_EQ(s.max, expected.max);
    }
    FrameTimes same;
    for (int i = 0; i < 1000; ++i) same.add(16.667);
    EXPECT_EQ(same.summarize().median, 16.667);
    EXPECT_EQ(same.summarize().p99, 16.667);
}

// Times off the scale still count: below its first edge they are read within half that edge, above its
// last edge at the exact maximum.
TEST(FrameTimes, TimesOffTheScaleStillCount) {
    FrameTimes tiny;
    for (double t : {0.0, 0.0002, 0.0004}) tiny.add(t);
    EXPECT_NEAR(tiny.summarize().median, 0.0002, FrameTimes::kShortestMs / 2);
    EXPECT_EQ(tiny.summarize().max, 0.0004);

    FrameTimes huge;
    huge.add(1.0);
    huge.add(5e6);
    EXPECT_EQ(huge.count(), 2u);
    EXPECT_EQ(huge.summarize().p99, 5e6);
    EXPECT_EQ(huge.summarize().max, 5e6);
}

}  // namespace
