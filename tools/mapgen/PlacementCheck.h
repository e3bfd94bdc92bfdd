#pragma once
// Replays the game's drop test for every piece at its solution place, on the game's own board:
// with every other piece placed, it must touch no placed piece, cross no outline edge and
// cover the silhouette.
#include <string>
#include <vector>

#include "MapData.h"

namespace mapgen {

/// Faults found when each piece is dropped at its solution with every other piece placed.
std::vector<std::string> checkPlacement(const MapData& map);

}  // namespace mapgen
