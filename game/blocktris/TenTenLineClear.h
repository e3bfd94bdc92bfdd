#pragma once
// The clear of complete Blocktris lines: marking their tiles, and sending the marked tiles off
// the board one after another (sideways along a row or a column, shrinking where rows and
// columns clear together).
#include "game/blocktris/TenTenBoardRules.h"

class TenTenMap;

namespace tenten {

/// Marks every tile of `board` that lies on one of the `complete` lines.
void markCompleteLines(TenTenMap& board, const CompleteLines& complete);
/// Animates the marked tiles away and empties their cells; `pop` plays each tile's pop sound.
void clearMarkedTiles(TenTenMap& board, const CompleteLines& complete, bool pop);

}  // namespace tenten
