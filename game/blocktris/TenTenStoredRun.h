#pragma once
// The Blocktris run as the store keeps it across a kill: which stored runs the screen can take
// back, the board and offer of a run as they stand, and laying a stored board out again.
#include "game/blocktris/TenTenOffer.h"
#include "game/progress/GameInProgress.h"

class TenTenMap;

struct TenTenStoredRun {
    using Run = GameInProgress::BlocktrisRun;
    /// Turns a piece can take.
    static constexpr int ROTATIONS = 4;

    /// Whether `run` holds only known looks, piece types and turns, a score of at least 0 and
    /// a tutorial step that can be resumed.
    static bool fits(const Run& run);
    /// The tiles of `board` and the pieces `offered` as a stored run; score, flags and
    /// tutorial step are left for the caller.
    static Run snapshot(const TenTenMap& board, const TenTenOffer::Pieces& offered);
    /// Puts the stored tiles of `run` on `board` and deals its pieces that were not used.
    static void layOut(const Run& run, TenTenMap& board, TenTenOffer& offer);
    /// Puts one settled tile of look `look` on `board`.
    static void addTile(TenTenMap& board, int look, int column, int row);
};
