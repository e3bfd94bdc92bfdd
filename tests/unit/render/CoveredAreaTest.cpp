// The pixel count of the frame benchmark rests on this: what a polygon covers of a box.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/CoveredArea.h"

using engine::Vec2;

// Each polygon is cut to the box and the area left is compared. The diamond has an area of 8 and
// its centre on the box's corner, so a quarter of it, 2, counts. The direction in which corners
// are listed must not change the result or its sign.
TEST(CoveredArea, CountsOnlyWhatLiesInsideTheBox) {
    // One such corner makes the whole polygon count as 0, so it cannot turn a running sum into
    // NaN.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;
        float area;
    };
    // The box is [0, 10] x [0, 10].
    const std::vector<Case> cases = {
        {"square inside", {{1, 1}, {3, 1}, {3, 3}, {1, 3}}, 4.0f},
        {"clockwise square", {{1, 1}, {1, 3}, {3, 3}, {3, 1}}, 4.0f},
        {"square across the right edge", {{8, 0}, {12, 0}, {12, 2}, {8, 2}}, 4.0f},
        {"square outside", {{11, 0}, {12, 0}, {12, 2}, {11, 2}}, 0.0f},
        {"larger than the box", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, 100.0f},
        {"diamond across a corner", {{0, -2}, {2, 0}, {0, 2}, {-2, 0}}, 2.0f},
        {"triangle", {{0, 0}, {4, 0}, {0, 4}}, 8.0f},
        {"two corners", {{0, 0}, {4, 0}}, 0.0f},
        {"not a number", {{nan, 0}, {4, 0}, {0, 4}}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::clippedPolygonArea(c.polygon.data(), c.polygon.size(), 0, 0, 10, 10),
                    c.area, 1e-4f)
            << c.name;
    }
    const Vec2 square[4] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    // The box runs from (5, 5) to (5, 9) and has no width, so the result must be exactly 0,
    // without a tolerance.
    EXPECT_EQ(engine::clippedPolygonArea(square, 4, 5, 5, 5, 9), 0.0f) << "empty box";
}
