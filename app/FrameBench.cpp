#include "app/FrameBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

namespace {

constexpr float STEP = 1.0f / 60.0f;
constexpr int IDLE_FRAMES = 120;
// The held finger circles at this radius (design units), one turn a second: about two cells
// of an 18-piece map per frame, as a quick finger moves.
constexpr float FINGER_RADIUS = 180.0f;
constexpr float FINGER_TURNS_PER_SECOND = 1.0f;

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

}  // namespace

// Programs without the counting allocator (tests) report no allocations.
__attribute__((weak)) uint64_t allocationCount() { return 0; }

FrameBenchResult FrameBench::measure(float seconds, const HeldFinger* finger) {
    engine::Director* director = engine::Director::getInstance();
    engine::FrameDrawer* previousDrawer = director->getFrameDrawer();
    engine::Renderer* previousRenderer = engine::Renderer::getCurrent();
    // Counting renderer: the figures are our CPU work, not the software rasterizer's.
    auto counting = engine::Renderer::createHeadless();
    counting->setCountShadedPixels(true);
    const engine::Size window = director->getFrameSize();
    const double windowPixels = std::max(1.0, static_cast<double>(window.width) * window.height);
    FrameBenchResult result;
    {
        engine::SceneRenderer drawer(*counting);
        const int frames = std::max(1, static_cast<int>(seconds / STEP));
        std::vector<double> micros;
        std::vector<double> calls;
        std::vector<double> screens;
        micros.reserve(static_cast<std::size_t>(frames));
        calls.reserve(static_cast<std::size_t>(frames));
        const uint64_t allocationsBefore = allocationCount();
        for (int i = 0; i < frames; ++i) {
            engine::Director::markDirty();
            const auto start = std::chrono::steady_clock::now();
            if (finger && finger->moveTo) {
                // Part of the frame's cost: the touch handlers run the placement tests.
                const float angle =
                    6.2831853f * FINGER_TURNS_PER_SECOND * STEP * static_cast<float>(i + 1);
                finger->moveTo(finger->at + engine::Vec2(std::cos(angle) - 1.0f, std::sin(angle)) *
                                                FINGER_RADIUS);
                ++result.fingerMoves;
            }
            director->step(STEP);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            calls.push_back(counting->getLastFrameDrawCalls());
            screens.push_back(counting->getLastFrameShadedPixels() / windowPixels);
        }
        result.allocationsDrawn =
            static_cast<double>(allocationCount() - allocationsBefore) / frames;
        result.frames = frames;
        result.medianMicros = percentile(micros, 0.5);
        result.p90Micros = percentile(micros, 0.9);
        result.maxMicros = percentile(micros, 1.0);
        result.drawCalls = static_cast<int>(percentile(calls, 0.5));
        result.screensShaded = percentile(screens, 0.5);

        // Idle frames: nothing forces a redraw, as when the player looks at a still screen. No
        // longer than the measured stretch, so a screen measured only until its next step (a solve
        // sweep before its panel opens) is not judged on building that step.
        director->step(STEP);
        result.idleFrames = std::min(IDLE_FRAMES, frames);
        const uint64_t idleBefore = allocationCount();
        for (int i = 0; i < result.idleFrames; ++i) {
            director->step(STEP);
            if (director->lastFrameDrawn()) ++result.idleFramesDrawn;
        }
        result.allocationsIdle =
            static_cast<double>(allocationCount() - idleBefore) / result.idleFrames;
    }
    director->setFrameDrawer(previousDrawer);
    engine::Renderer::setCurrent(previousRenderer);
    return result;
}

std::string FrameBench::report(const std::string& name, const FrameBenchResult& r) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "frame-bench %s frames=%d median_us=%.1f p90_us=%.1f max_us=%.1f draw_calls=%d "
                  "screens_shaded=%.2f "
                  "allocs_per_drawn_frame=%.2f allocs_per_idle_frame=%.2f idle_frames_drawn=%d/%d "
                  "finger_moves=%d",
                  name.c_str(), r.frames, r.medianMicros, r.p90Micros, r.maxMicros, r.drawCalls,
                  r.screensShaded, r.allocationsDrawn, r.allocationsIdle, r.idleFramesDrawn,
                  r.idleFrames, r.fingerMoves);
    return line;
}
