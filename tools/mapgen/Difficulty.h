#pragma once
// How hard a map is, measured by solving it: a solver fills the silhouette as a player would,
// always at the topmost, leftmost spot still open, trying each piece there at the places the
// game's drop test allows, and every arrangement it completes is replayed on the game's board.
// Identical pieces are one shape with a count, so swapping them is not a new solution.
#include <cstdint>
#include <vector>

#include "MapData.h"

namespace mapgen {

/// The search stops once it has found this many solutions ...
constexpr int SOLUTION_CAP = 24;
/// ... or tried this many placements.
constexpr int64_t PLACEMENT_CAP = 400000;

struct Difficulty {
    int solutions = 0;    ///< distinct solutions the game accepts, at most SOLUTION_CAP
    int64_t tries = 0;    ///< placements the solver tried, at most PLACEMENT_CAP
    bool capped = false;  ///< the search stopped at a cap
    /// Placements tried per solution found, on a log scale: 1 more is twice the work.
    double score() const;
};

/// Solves the map; a fixed piece starts in place.
Difficulty measureDifficulty(const MapData& map);

/// The order to show maps in, given their scores: maps with the same piece count keep their
/// places as a group and are sorted easiest first within it, and every few maps an easier one
/// follows a harder one so the rise is not a straight ramp. The last map stays the hardest.
std::vector<int> risingOrder(const std::vector<double>& scores,
                             const std::vector<int>& pieceCounts);

/// Whether the world's last maps are on average at least as hard as its first ones.
bool risesThrough(const std::vector<double>& scores);

}  // namespace mapgen
