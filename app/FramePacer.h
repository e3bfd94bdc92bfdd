#pragma once
// When the desktop loop runs its next frame. While anything moves, frames come at the frame
// rate; while the screen stands still they come only when a timer is due, input arrives, or
// the idle poll period has passed, so a still game does not wake the processor sixty times a
// second. Pure arithmetic on time points, so it is tested without a window.
#include <chrono>

struct FrameWake {
    std::chrono::steady_clock::time_point at;  ///< start the next frame then
    bool onInput = false;                      ///< input arriving before `at` starts it sooner,
    std::chrono::steady_clock::time_point earliest;  ///< but never before this
};

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// Seconds between frames while nothing moves: every-frame host polls keep running at
    /// this rate, so an answer of the host is seen within it.
    static constexpr double IDLE_POLL_SECONDS = 0.1;

    /// Frames with real elapsed steps: the wake for the frame after the one that started at
    /// `frameStart`. `drew` tells whether that frame drew; `secondsUntilNeeded` is the
    /// Director's answer after it.
    static FrameWake afterVariableFrame(Clock::time_point frameStart, double interval, bool drew,
                                        double secondsUntilNeeded);

    /// Frames of a fixed step played at normal speed (a script watched in a window, a
    /// fixed-step session). Each frame keeps its step; while the screen is still, frames may
    /// fall behind the wall clock by up to the idle poll period and then run back to back, so
    /// the game clock never runs ahead of the wall clock and a still screen wakes seldom.
    explicit FramePacer(double step) : step_(step) {}
    /// The wake for the next fixed-step frame, asked just before it; `idle` is true when the
    /// frame before drew nothing and the Director needs no frame now.
    FrameWake beforeFixedFrame(Clock::time_point now, bool idle, double secondsUntilNeeded);
    /// The next fixed-step frame starts now.
    void fixedFrameStarted(Clock::time_point now);

private:
    double step_;
    bool started_ = false;
    Clock::time_point due_;  // when the next frame would start at exactly the frame rate
};
