#pragma once
// The Tangram map in progress as the store keeps it across a kill: what it is (selection,
// placed pieces by map-file id, undo order, looks), a fingerprint of the map file's pieces
// so that a changed map is never resumed, putting the stored pieces back, and storing only
// what changed.
#include <vector>

#include "game/progress/GameInProgress.h"
#include "game/tangram/TangramMap.h"

class TangramMapInProgress {
public:
    using Run = GameInProgress::TangramRun;

    /// A number that changes when the pieces of `map`'s file change; 0 without a board.
    static int fingerprintOf(const TangramMap* map);
    /// The colours, decorations and tray order the stored map was shown with; what the state
    /// does not say is left out and drawn anew.
    static TangramMap::DrawnLooks drawnLooks(const Run& run);
    /// `map` as it stands with its undo order (indexes in its pieces), under the store's
    /// selection.
    static Run snapshot(const TangramMap* map, const std::vector<int>& undo, int fingerprint);
    /// Places the stored pieces on `map`, loaded with `fingerprint`: hints first, then in undo
    /// order, each tested as its drop was; false when one does not fit.
    static bool placeStoredPieces(TangramMap& map, const Run& run, int fingerprint);

    /// Stores `run` unless it is what was stored last and is still in the store.
    void store(Run run);
    /// `run` is what the store holds now.
    void storedAs(const Run& run) { lastStored = run; }

private:
    Run lastStored;
};
