/*
 * Checks the plain geometry helpers behind piece placement with small tables of coordinates:
 * points against a triangle, segments against each other, and points against a segment. The cases
 * sit mostly on borders, where the helpers differ: the strict triangle test leaves edges and
 * corners out, while the tolerant one and both segment tests take them in.
 */
#include <gtest/gtest.h>

#include "game/tangram/TangramGeometry.h"

namespace {

struct PointCase {
    const char* what;
    float x, y;
    bool strict;
    bool tolerant;
};

// Triangle (0,0) (0,2) (2,0), wound so that inside points give three negative sign values.
TEST(TangramGeometry, PointInTriangleStrictAndTolerant) {
    // The last two cases bracket the tolerance: 0.0004 outside the leg still counts as inside,
    // 0.01 does not.
    const PointCase cases[] = {
        {"inside", 0.5f, 0.5f, true, true},
        {"outside", 2.0f, 2.0f, false, false},
        {"on the hypotenuse: one zero, two negative", 1.0f, 1.0f, false, true},
        {"on a leg", 1.0f, 0.0f, false, true},
        {"a corner", 0.0f, 0.0f, false, true},
        {"just outside the leg, within tolerance", 1.0f, -0.0004f, false, true},
        {"clearly outside the leg", 1.0f, -0.01f, false, false},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(isPointInTriangle(c.x, c.y, 0, 0, 0, 2, 2, 0), c.strict) << c.what;
        EXPECT_EQ(isPointInTriangleTolerant(c.x, c.y, 0, 0, 0, 2, 2, 0), c.tolerant) << c.what;
        // The winding must not matter for points strictly inside or outside.
        if (c.strict || !c.tolerant) {
            // The second and third corners are swapped to reverse the winding. Points that only
            // the tolerant test accepts, such as (1,1) on the hypotenuse, are left out.
            EXPECT_EQ(isPointInTriangle(c.x, c.y, 0, 0, 2, 0, 0, 2), c.strict) << c.what;
        }
    }
}

TEST(TangramGeometry, LineOverlaysIsInclusiveAndIgnoresParallels) {
    struct Case {
        const char* what;
        // Two segments of four numbers each: x and y of one end, then of the other.
        float s[8];
        bool meets;
    } const cases[] = {
        {"crossing", {0, 0, 2, 2, 0, 2, 2, 0}, true},
        {"touching at an end point", {0, 0, 1, 0, 1, 0, 1, 1}, true},
        {"T junction", {0, 0, 2, 0, 1, 0, 1, 1}, true},
        {"collinear overlap counts as parallel", {0, 0, 2, 0, 1, 0, 3, 0}, false},
        {"parallel apart", {0, 0, 2, 0, 0, 1, 2, 1}, false},
        {"would cross beyond the ends", {0, 0, 1, 0, 2, -1, 2, 1}, false},
    };
    // In the last case the second segment stands at x = 2 while the first ends at x = 1, so only
    // their extended lines would meet.
    for (const Case& c : cases) {
        EXPECT_EQ(lineOverlays(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7]),
                  c.meets)
            << c.what;
    }
}

TEST(TangramGeometry, PointOnLineIncludesEndPoints) {
    EXPECT_TRUE(pointIsOnLine(0, 0, 0, 0, 2, 2));
    EXPECT_TRUE(pointIsOnLine(2, 2, 0, 0, 2, 2));
    EXPECT_TRUE(pointIsOnLine(1, 1, 0, 0, 2, 2));
    // A vertical segment with its upper end given first: neither a zero width nor the order of the
    // ends may matter.
    EXPECT_TRUE(pointIsOnLine(0, 2, 0, 4, 0, 0));
    EXPECT_FALSE(pointIsOnLine(1, 0, 0, 0, 2, 2));
    // (3,3) lies on the same straight line but beyond the end at (2,2), so being in line is not
    // enough.
    EXPECT_FALSE(pointIsOnLine(3, 3, 0, 0, 2, 2));
    EXPECT_TRUE(comparePoints(1, 2, 1, 2));
    EXPECT_FALSE(comparePoints(1, 2, 2, 1));
}

}  // namespace
