#pragma once
// Whole-frame measurements of the screen on display (--bench): CPU time of one frame's update,
// scene visit and building of draw commands (no GPU work), draw calls, and heap allocations per
// frame, both for frames that draw and for idle frames that change nothing.
#include <cstdint>
#include <string>

struct FrameBenchResult {
    int frames = 0;
    double medianMicros = 0;
    double p90Micros = 0;
    double maxMicros = 0;
    int drawCalls = 0;            ///< median over the drawn frames
    double allocationsDrawn = 0;  ///< heap allocations per drawn frame
    double allocationsIdle = 0;   ///< heap allocations per idle frame
};

class FrameBench {
public:
    /// Runs `seconds` of simulated frames on the running scene, each one drawn.
    static FrameBenchResult measure(float seconds);
    /// One line for scripts/bench: "frame-bench NAME key=value ...".
    static std::string report(const std::string& name, const FrameBenchResult& result);
};

/// Heap allocations made by this process so far (counted by the program's operator new).
uint64_t allocationCount();
