/*
 * Looks up one pixel of a frame by its world position and compares it with an expected colour,
 * giving a gtest result whose failure message shows the position and both colours.
 */
#pragma once
// Colour checks on frames read back from the GPU.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace rendertest {

inline ::testing::AssertionResult colorNear(const engine::Image& frame, int x, int y, int r, int g,
                                            int b, int tolerance = 3) {
    // Alpha is not compared. The tolerance is inclusive for each channel: 128 with tolerance 3
    // accepts 125 to 131.
    const uint8_t* p = worldPixel(frame, x, y);
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
        std::abs(p[2] - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel at (" << x << "," << y << ") is (" << int(p[0]) << "," << int(p[1]) << ","
           << int(p[2]) << "), expected (" << r << "," << g << "," << b << ")";
}

}  // namespace rendertest
