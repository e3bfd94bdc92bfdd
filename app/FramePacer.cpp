#include "app/FramePacer.h"

#include <algorithm>

namespace {

using Clock = FramePacer::Clock;

Clock::duration seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

}  // namespace

FrameWake FramePacer::afterVariableFrame(Clock::time_point frameStart, double interval, bool drew,
                                         double secondsUntilNeeded) {
    // A frame that drew may be part of something moving that no timer or action shows (a
    // per-frame poll that scrolls): the next frame comes at the frame rate.
    if (drew || !(secondsUntilNeeded > interval)) {
        return {frameStart + seconds(interval), false, frameStart + seconds(interval)};
    }
    // The next frame's step is the time since this one started, so waking at the due time
    // lets that step carry the timer over its mark.
    const double wait = std::min(secondsUntilNeeded, IDLE_POLL_SECONDS);
    return {frameStart + seconds(wait), true, frameStart + seconds(interval)};
}

FrameWake FramePacer::beforeFixedFrame(Clock::time_point now, bool idle,
                                       double secondsUntilNeeded) {
    // Far behind means the caller was away (a script waiting for its next command) or frames
    // are slower than the rate: start counting afresh instead of racing to catch up.
    const auto lagLimit = seconds(IDLE_POLL_SECONDS + 2 * step_);
    if (!started_ || now > due_ + lagLimit || (!idle && now > due_)) {
        due_ = now;
        started_ = true;
    }
    if (now >= due_) {
        return {now, false, now};  // behind while still: catching up, one frame after the other
    }
    if (!idle) {
        return {due_, false, due_};
    }
    // Still and on time: wait until the frame that must be on time (the one whose step
    // brings the next timer due) or the end of the allowed lag, whichever is first.
    const double lag = std::clamp(secondsUntilNeeded - step_, 0.0, IDLE_POLL_SECONDS);
    return {due_ + seconds(lag), true, due_};
}

void FramePacer::fixedFrameStarted(Clock::time_point now) {
    if (!started_) {
        due_ = now;
        started_ = true;
    }
    due_ += seconds(step_);
}
