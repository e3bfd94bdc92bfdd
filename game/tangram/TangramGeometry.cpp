/*
 * Tests triangles and crossing segments with cross products, and a point on a segment by comparing
 * distances. Both triangle tests ask signTrianglePoint() for the side of each edge and differ only
 * in the comparison they make. Nothing here keeps state, so calls can come in any order.
 */
#include "game/tangram/TangramGeometry.h"

#include <cmath>

float signTrianglePoint(float qx, float qy, float ex, float ey, float fx, float fy) {
    return (qx - fx) * (ey - fy) - (ex - fx) * (qy - fy);
}

bool isPointInTriangle(float qx, float qy, float ux, float uy, float vx, float vy, float wx,
                       float wy) {
    const bool b1 = signTrianglePoint(qx, qy, ux, uy, vx, vy) < 0.0f;
    const bool b2 = signTrianglePoint(qx, qy, vx, vy, wx, wy) < 0.0f;
    const bool b3 = signTrianglePoint(qx, qy, wx, wy, ux, uy) < 0.0f;
    // Only agreement counts, so both windings work. A zero is not negative: with corners (0,0),
    // (4,0), (0,4) the edge point (2,0) gives 0, 8, 8 and passes, while the reversed winding
    // rejects it.
    return b1 == b2 && b2 == b3;
}

bool isPointInTriangleTolerant(float qx, float qy, float ux, float uy, float vx, float vy, float wx,
                               float wy) {
    // The value is twice a triangle's area, so the distance allowed shrinks with longer edges:
    // 0.00025 for an edge 4 long.
    const bool b1 = signTrianglePoint(qx, qy, ux, uy, vx, vy) <= TRIANGLE_TEST_TOLERANCE;
    const bool b2 = signTrianglePoint(qx, qy, vx, vy, wx, wy) <= TRIANGLE_TEST_TOLERANCE;
    const bool b3 = signTrianglePoint(qx, qy, wx, wy, ux, uy) <= TRIANGLE_TEST_TOLERANCE;
    return b1 == b2 && b2 == b3;
}

bool lineOverlays(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    const float rx = x2 - x1, ry = y2 - y1;
    const float sx = x4 - x3, sy = y4 - y3;
    const float denom = rx * sy - ry * sx;
    // Collinear and zero-length segments end here too, even when they overlap.
    if (denom == 0.0f) {
        return false;
    }
    const float qx = x3 - x1, qy = y3 - y1;
    // For (0,0)-(2,2) and (0,2)-(2,0) denom is -8 and t and u are both 0.5, the middle of each
    // segment.
    const float t = (qx * sy - qy * sx) / denom;
    const float u = (qx * ry - qy * rx) / denom;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

bool comparePoints(float ax, float ay, float bx, float by) { return ax == bx && ay == by; }

bool pointIsOnLine(float px, float py, float ax, float ay, float bx, float by) {
    auto dist = [](float x0, float y0, float x1, float y1) {
        return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    };
    const float pa = dist(px, py, ax, ay);
    const float pb = dist(px, py, bx, by);
    const float ab = dist(ax, ay, bx, by);
    // Going through a point off the segment makes a detour, so the sum is then longer than AB.
    return pa + pb == ab;
}
