#pragma once
// The player's moves on one Tangram map: the placed pieces in undo order, undo, taking every
// piece back, and the hint with the pieces it pushes back to the tray. What follows a move
// (the undo button, storing the map, the solve) the play screen is told through callbacks.
#include <functional>
#include <vector>

#include "game/tangram/TangramUndoHistory.h"

class TangramMap;
class TangramTile;

class TangramMoves {
public:
    struct Callbacks {
        /// Whether anything can be undone now.
        std::function<void(bool)> undoAvailable;
        /// A move ended: the map in progress may be stored.
        std::function<void()> moved;
        /// The last piece went down.
        std::function<void()> solved;
        /// A hint was spent on a piece.
        std::function<void()> hintSpent;
    };

    void setCallbacks(Callbacks calls) { callbacks = std::move(calls); }
    /// The map the moves are made on (not retained); forgets the moves of the one before.
    void setMap(TangramMap* newMap);
    /// Forgets every move (a new layout of the same map).
    void clear();
    /// Placed pieces make no sound while `quiet` (stored pieces being put back).
    void setQuiet(bool on) { quiet = on; }

    /// Bookkeeping called by a piece just before its placed flag changes.
    void onPlacedChanging(TangramTile* piece, bool placed);
    /// Appends `piece` to the pieces to send back after a hint, once.
    void addToResetList(TangramTile* piece);
    /// Sends every piece of the reset list back (animated, last first) and empties it.
    void sendBackResetList();
    /// Takes the last placed piece back to the tray.
    void undoLast();
    /// Takes every placed piece back to the tray.
    void resetAll();
    /// Places one piece at its solution, spending a hint; nothing (and nothing spent) when
    /// every movable piece already lies at its solution.
    void useHint();

    const std::vector<int>& undoOrder() const { return undoHistory.items(); }
    bool canUndo() const { return !undoHistory.empty(); }
    const std::vector<TangramTile*>& getResetList() const { return resetList; }

private:
    int indexOf(const TangramTile* piece) const;
    /// Movable pieces that are in the tray (`placedOnes` false) or placed off their solution.
    std::vector<int> hintCandidates(bool placedOnes) const;

    TangramMap* map = nullptr;
    TangramUndoHistory undoHistory;
    std::vector<TangramTile*> resetList;
    Callbacks callbacks;
    bool quiet = false;
};
