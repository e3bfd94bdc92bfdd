#pragma once
// Replays the game's drop test for every piece at its solution place, on the game's own board:
// with every other piece placed, it must touch no placed piece, cross no outline edge and
// cover the silhouette.
#include <string>
#include <vector>

#include "MapData.h"
#include "game/tangram/TangramBoard.h"

namespace mapgen {

/// Adds the map's pieces (bodies at their solution, none placed) and outlines to an empty board.
void loadBoard(const MapData& map, TangramBoard& board);

struct DropFault {
    int piece;         ///< index on the board
    const char* what;  ///< "touches a placed piece", ...
};
/// Places every piece of the board with its corner at `at[i]`, then drops each one again there
/// with all the others placed; what the game would refuse. The pieces stay placed.
std::vector<DropFault> dropFaults(TangramBoard& board, const std::vector<TangramGridPoint>& at);

/// Faults found when each piece is dropped at its solution with every other piece placed.
std::vector<std::string> checkPlacement(const MapData& map);

}  // namespace mapgen
