#pragma once
// Whole-frame measurements of the screen on display (--bench): CPU time of one frame's update,
// scene visit and building of draw commands (no GPU work), draw calls, and heap allocations per
// frame, both for frames that draw and for idle frames that change nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"

struct FrameBenchResult {
    int frames = 0;
    double medianMicros = 0;
    double p90Micros = 0;
    double maxMicros = 0;
    int drawCalls = 0;            ///< median over the drawn frames
    double screensShaded = 0.0;   ///< median pixels covered by draws per frame, in whole windows
    double allocationsDrawn = 0;  ///< heap allocations per drawn frame
    double allocationsIdle = 0;   ///< heap allocations per idle frame
    int idleFrames = 0;           ///< idle frames run after the drawn ones
    int idleFramesDrawn = 0;      ///< idle frames that drew anyway (something kept changing)
    int fingerMoves = 0;          ///< finger moves made during the drawn frames
};

/// A finger left down by the bench script, moved by the measurement before each drawn frame.
struct HeldFinger {
    engine::Vec2 at;                                  ///< where the script left it (world point)
    std::function<void(const engine::Vec2&)> moveTo;  ///< dispatches a touch move
};

class FrameBench {
public:
    /// Runs `seconds` of simulated frames on the running scene, each one drawn. With a held
    /// finger, each drawn frame first moves it along a circle around where it was left, so a
    /// dragged piece keeps crossing cells while it is measured.
    static FrameBenchResult measure(float seconds, const HeldFinger* finger = nullptr);
    /// One line for scripts/bench: "frame-bench NAME key=value ...".
    static std::string report(const std::string& name, const FrameBenchResult& result);
};

/// Heap allocations made by this process so far (counted by the program's operator new).
uint64_t allocationCount();
