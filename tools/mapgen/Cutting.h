#pragma once
// Straight cuts: a silhouette on the half-cell lattice cut along grid lines and 45-degree
// diagonals (pieces like the classic seven-piece set), and free lattice cuts that keep every
// piece a triangle or a four-sided piece.
#include <optional>
#include <vector>

#include "Geometry.h"
#include "Lattice.h"
#include "Rng.h"

namespace mapgen {

struct CutParams {
    double diagonalWeight = 0.5;  ///< share of 45-degree cuts among all cuts
    double balance = 1.0;         ///< preference for cuts into halves of equal size
    int minQuarters = 4;          ///< smallest piece in quarter cells
    int maxExtent = 6;            ///< largest piece width or height in cells
    int attempts = 40;
};

/// The silhouette cut into exactly `pieces` lattice regions, or nothing.
std::optional<std::vector<Grid>> cutAlongLines(const Grid& silhouette, int pieces,
                                               const CutParams& p, Rng& rng);

using Polygon = std::vector<Pt>;

struct PolyParams {
    double minAngle = 25.0;  ///< smallest corner angle of any piece, degrees
    int minArea2 = 2;        ///< smallest piece, twice the area
    int attempts = 40;
};

/// A square of the given side cut into exactly `pieces` triangles, or nothing.
std::optional<std::vector<Polygon>> splitIntoTriangles(int side, int pieces, const PolyParams& p,
                                                       Rng& rng);
/// The convex four-sided start shapes cut, side to opposite side, into exactly `pieces`
/// four-sided pieces, or nothing.
std::optional<std::vector<Polygon>> splitIntoQuads(const std::vector<Polygon>& start, int pieces,
                                                   const PolyParams& p, Rng& rng);
/// Triangles of a convex polygon: a fan from the corner that gives the widest smallest angle.
std::vector<Tri> triangulateConvex(const Polygon& poly);

}  // namespace mapgen
