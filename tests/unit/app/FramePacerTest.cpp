// Pacing of the desktop loop: frames at the frame rate while anything moves, seldom while the
// screen is still, and fixed-step frames that never run ahead of the wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/FramePacer.h"

namespace {

using Clock = FramePacer::Clock;
constexpr double STEP = 1.0 / 60.0;
constexpr double NEVER = std::numeric_limits<double>::infinity();

double since(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

Clock::time_point at(double seconds) {
    return Clock::time_point() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

TEST(FramePacer, VariableFramesWaitForTheNextTimerOrTheIdlePollAndWakeOnInput) {
    struct Case {
        bool drew;
        double needed;
        double wakeAfter;
        bool onInput;
    };
    const Case cases[] = {
        {true, NEVER, STEP, false},   // drew: maybe moving by a poll, keep the rate
        {false, 0.0, STEP, false},    // something moves
        {false, 0.005, STEP, false},  // due before the next frame anyway
        {false, 0.05, 0.05, true},    // a timer soon: wake for it
        {false, NEVER, FramePacer::IDLE_POLL_SECONDS, true},
        {false, 30.0, FramePacer::IDLE_POLL_SECONDS, true},
    };
    const Clock::time_point start = at(100.0);
    for (const Case& c : cases) {
        const FrameWake wake = FramePacer::afterVariableFrame(start, STEP, c.drew, c.needed);
        EXPECT_NEAR(since(start, wake.at), c.wakeAfter, 1e-6) << c.needed;
        EXPECT_EQ(wake.onInput, c.onInput) << c.needed;
        EXPECT_NEAR(since(start, wake.earliest), STEP, 1e-6) << "never faster than the frame rate";
    }
}

// A fake loop of fixed-step frames: waits advance the clock, `stillFrames` tells whether a
// frame leaves the screen still.
struct FixedRun {
    int wakes = 0;
    double worstLead = -1.0;  // most a frame ran ahead of the frame rate's timetable (< 0: never)
    double worstLag = 0.0;
    double end = 0.0;
};

FixedRun runFixed(int frames, const std::function<bool(int)>& still, double needed = NEVER) {
    FramePacer pacer(STEP);
    FixedRun run;
    double now = 0.0;
    bool idle = false;
    for (int i = 0; i < frames; ++i) {
        const FrameWake wake = pacer.beforeFixedFrame(at(now), idle, needed);
        const double wakeAt = since(at(0), wake.at);
        if (wakeAt > now + 1e-9) {
            ++run.wakes;
            now = wakeAt;
        }
        now += 20e-6;  // the frame's own work
        pacer.fixedFrameStarted(at(now));
        run.worstLead = std::max(run.worstLead, i * STEP - now);
        run.worstLag = std::max(run.worstLag, now - i * STEP);
        idle = still(i);
    }
    run.end = now;
    return run;
}

TEST(FramePacer, FixedFramesOfAStillScreenWakeSeldomAndNeverRunAhead) {
    const FixedRun moving = runFixed(600, [](int) { return false; });
    const FixedRun still = runFixed(600, [](int) { return true; });
    EXPECT_GE(moving.wakes, 590);
    EXPECT_LE(still.wakes, 600 * STEP / FramePacer::IDLE_POLL_SECONDS + 2);
    for (const FixedRun* run : {&moving, &still}) {
        EXPECT_LT(run->worstLead, 1e-3);  // the game clock never runs ahead of the wall clock
        EXPECT_NEAR(run->end, 600 * STEP, FramePacer::IDLE_POLL_SECONDS + STEP);
    }
    EXPECT_LE(still.worstLag, FramePacer::IDLE_POLL_SECONDS + STEP);
}

TEST(FramePacer, AStillFixedFrameRunsOnTimeWhenItsTimerIsDue) {
    // Due in 3 frames: the frame that fires the timer starts at its place in the timetable.
    FramePacer pacer(STEP);
    pacer.fixedFrameStarted(at(0.0));
    const FrameWake wake = pacer.beforeFixedFrame(at(0.001), true, 3 * STEP);
    EXPECT_NEAR(since(at(0.0), wake.at), 3 * STEP, 1e-6);
    EXPECT_TRUE(wake.onInput);
    EXPECT_NEAR(since(at(0.0), wake.earliest), STEP, 1e-6);
}

TEST(FramePacer, AfterTheCallerWasAwayFixedFramesStartAfreshInsteadOfRacing) {
    for (bool idle : {true, false}) {
        FramePacer pacer(STEP);
        pacer.fixedFrameStarted(at(0.0));
        // A script waited five seconds for its next command: no burst of 300 frames.
        const FrameWake wake = pacer.beforeFixedFrame(at(5.0), idle, NEVER);
        EXPECT_NEAR(since(at(5.0), wake.at), 0.0, 1e-9) << idle;
        pacer.fixedFrameStarted(at(5.0));
        const FrameWake next = pacer.beforeFixedFrame(at(5.001), false, 0.0);
        EXPECT_NEAR(since(at(5.0), next.at), STEP, 1e-6) << idle;
    }
}
