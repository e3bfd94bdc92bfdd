#pragma once
// Cuts a silhouette into connected pieces by growing regions from spread-out seeds over a
// graph of units (whole cells or half cells); the best of several valid cuts is kept.
#include <optional>
#include <vector>

#include "Geometry.h"
#include "Lattice.h"
#include "Rng.h"

namespace mapgen {

struct Unit {
    std::vector<Tri> tris;
    int area2 = 0;  ///< twice the area
    double cx = 0, cy = 0;
};

struct UnitGraph {
    std::vector<Unit> units;
    std::vector<std::vector<std::pair<int, int>>> adj;  ///< neighbour unit and shared edge length
};

/// Units of a grid: half cells stay halves; a full cell is split into two halves along a random
/// diagonal with probability `splitChance`, otherwise it is one unit.
UnitGraph unitsOfGrid(const Grid& g, double splitChance, Rng& rng);
/// One unit per grid (each grid a connected part of the silhouette).
UnitGraph unitsOfGrids(const std::vector<Grid>& parts);
/// Links units that share an edge.
void linkUnits(UnitGraph& graph);

struct GrowParams {
    double compact = 1.0;       ///< preference for units sharing long edges with the region
    double pull = 1.0;          ///< preference for units near the region's seed
    double noise = 1.0;         ///< randomness of each growth step
    double sizeSpread = 0.25;   ///< relative spread of the target sizes
    double horizontal = 0.0;    ///< > 0 favours growing sideways (bricks), < 0 upward
    int minArea2 = 2;           ///< smallest piece, twice the area
    int maxArea2 = 1 << 20;     ///< largest piece, twice the area
    int maxExtent = 6;          ///< largest piece width or height in cells
    int attempts = 60;          ///< tries before giving up
    int keep = 5;               ///< valid cuts compared before choosing
    double cornerTarget = 5.0;  ///< preferred average number of hull corners per piece
};

/// Region of each unit, or nothing when no valid cut was found.
std::optional<std::vector<int>> growRegions(const UnitGraph& g, int regions, const GrowParams& p,
                                            Rng& rng);
/// Triangles of each region.
std::vector<std::vector<Tri>> regionTriangles(const UnitGraph& g, const std::vector<int>& region,
                                              int regions);
/// True when each region is a simple shape within the size limits of `p`.
bool regionsValid(const std::vector<std::vector<Tri>>& pieces, const GrowParams& p);

}  // namespace mapgen
