#pragma once
// Geometry predicates of the Tangram pieces, shared by the map (hint overlap, cover test), the
// pieces (touch tests, magnet) and the body builder. Plain functions on floats in grid cells so
// they can be tested and fuzzed without a scene.

/// Cross-product sign value d(Q, E, F) = (Q.x - F.x)(E.y - F.y) - (E.x - F.x)(Q.y - F.y).
float signTrianglePoint(float qx, float qy, float ex, float ey, float fx, float fy);

/// Strict test: Q is inside U V W when d(Q,U,V) < 0, d(Q,V,W) < 0 and d(Q,W,U) < 0 all agree.
/// A point on an edge (a zero value) therefore counts as outside.
bool isPointInTriangle(float qx, float qy, float ux, float uy, float vx, float vy, float wx,
                       float wy);

/// Tolerance of the overlap and cover tests: a sign value up to this counts as non-positive.
inline constexpr float TRIANGLE_TEST_TOLERANCE = 0.001f;

/// Tolerant test of the overlap and cover tests: the three values compared with
/// `TRIANGLE_TEST_TOLERANCE` in place of zero, all three agreeing.
bool isPointInTriangleTolerant(float qx, float qy, float ux, float uy, float vx, float vy, float wx,
                               float wy);

/// Whether segment (x1,y1)-(x2,y2) meets segment (x3,y3)-(x4,y4); both parameters in [0, 1]
/// inclusive, parallel segments never meet.
bool lineOverlays(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);

/// Exact equality of two corners.
bool comparePoints(float ax, float ay, float bx, float by);

/// P on segment A-B: |PA| + |PB| == |AB| exactly, in single precision (end points included).
bool pointIsOnLine(float px, float py, float ax, float ay, float bx, float by);
