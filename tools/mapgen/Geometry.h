#pragma once
// Exact integer geometry of the map files: triangles on the grid, their union boundary found by
// cancelling shared edges, and outline polygons with collinear corners merged.
#include <compare>
#include <cstdint>
#include <vector>

namespace mapgen {

/// Smallest corner angle any triangle may have, in degrees: narrower ones make the game's
/// shrunken sensor triangles and sample points unreliable.
constexpr double MIN_TRIANGLE_ANGLE = 25.0;

struct Pt {
    int x = 0;
    int y = 0;
    auto operator<=>(const Pt&) const = default;
};

struct Tri {
    Pt p[3];
};

/// Twice the signed area of the corner triple (positive when turning clockwise on screen, y down).
int64_t cross(Pt o, Pt a, Pt b);
/// Twice the signed area of a triangle.
int64_t area2(const Tri& t);
/// The triangle with its corners ordered so that area2 is positive.
Tri oriented(const Tri& t);
/// Twice the signed area of a closed polygon.
int64_t polygonArea2(const std::vector<Pt>& poly);

/// One indivisible directed edge step between neighbouring lattice points of a line.
struct Step {
    Pt a, b;
    auto operator<=>(const Step&) const = default;
};

/// Appends the primitive steps of the segment a→b (a segment through k lattice points gives k-1).
void appendSteps(Pt a, Pt b, std::vector<Step>& out);
/// Steps of the union boundary of the triangles: edges shared by two triangles cancel out.
/// A step left over twice means overlapping triangles.
std::vector<Step> boundarySteps(const std::vector<Tri>& tris);

struct Loops {
    std::vector<std::vector<Pt>> loops;  ///< closed polygons, collinear corners merged
    bool simple = true;                  ///< every boundary corner has exactly one step in and out
};
/// Traces the steps into closed loops, largest area first; each loop starts at its smallest corner.
Loops traceLoops(const std::vector<Step>& steps);
/// Removes corners that lie on the straight line between their neighbours.
std::vector<Pt> mergeCollinear(const std::vector<Pt>& loop);
/// The single simple outline of a connected, hole-free triangle set, or empty when there is none.
std::vector<Pt> outlineOf(const std::vector<Tri>& tris);

/// True when the interiors of the two triangles intersect (separating-axis test, exact).
bool trianglesOverlap(const Tri& a, const Tri& b);
/// Smallest corner angle of the triangle in degrees.
double minAngleDegrees(const Tri& t);

}  // namespace mapgen
