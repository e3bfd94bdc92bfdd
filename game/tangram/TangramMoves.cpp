/*
 * Keeps the undo order of the pieces on one map and carries out undo, reset and hint. Pieces
 * report through onPlacedChanging, which is where the history grows and shrinks and a solve is
 * noticed; the other moves mostly send pieces back and let those reports do the bookkeeping.
 * History entries are indexes into the map's tiles, so clear must be called when the tile order
 * changes. The callbacks have to be set before the first move, since calling an empty
 * std::function throws.
 */
#include "game/tangram/TangramMoves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/progress/CollectionDB.h"
#include "game/progress/SoundEffects.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramSceneRules.h"
#include "game/tangram/TangramTile.h"

void TangramMoves::setMap(TangramMap* newMap) {
    map = newMap;
    clear();
}

void TangramMoves::clear() {
    resetList.clear();
    undoHistory.clear();
}

int TangramMoves::indexOf(const TangramTile* piece) const {
    if (!map) {
        return -1;
    }
    const auto it = std::find(map->tiles.begin(), map->tiles.end(), piece);
    return it == map->tiles.end() ? -1 : static_cast<int>(it - map->tiles.begin());
}

void TangramMoves::onPlacedChanging(TangramTile* piece, bool placed) {
    if (placed && !quiet) {
        CollectionDB::sharedDB()->playSE(SE_PLACE_PIECE);
    }
    // A locked piece still makes its sound above but leaves the history and the button alone, so
    // undo cannot take it back.
    if (!piece || piece->isLocked() || !map) {
        return;
    }
    int onMap = 0, notEnabled = 0;
    for (const TangramTile* t : map->tiles) {
        if (t->isPlaced() && t->isEnabled()) {
            ++onMap;
        }
        if (!t->isEnabled()) {
            ++notEnabled;
        }
    }
    // The piece's flag has not changed yet, so the count is corrected by one for the change under
    // way.
    const int count = placed ? onMap + 1 : onMap - 1;
    callbacks.undoAvailable(count > 0);
    const int index = indexOf(piece);
    if (placed) {
        if (index >= 0) {
            undoHistory.push(index);
        }
        // Pieces that are not enabled count as done. With three tiles, one of them not enabled and
        // one already down, the next drop gives 1 + 1 + 1 and solves the map.
        if (onMap + 1 + notEnabled >= static_cast<int>(map->tiles.size())) {
            callbacks.solved();
        }
    } else {
        undoHistory.removeAll(index);
    }
}

void TangramMoves::addToResetList(TangramTile* piece) {
    if (!piece) {
        return;
    }
    if (std::find(resetList.begin(), resetList.end(), piece) == resetList.end()) {
        resetList.push_back(piece);
    }
}

void TangramMoves::sendBackResetList() {
    // Copied first: sending a piece back reports here.
    const std::vector<TangramTile*> pending(resetList.rbegin(), resetList.rend());
    resetList.clear();
    for (TangramTile* piece : pending) {
        piece->resetPosition(true);
    }
}

void TangramMoves::undoLast() {
    if (!map || undoHistory.empty()) {
        return;
    }
    // The entry is popped before the piece moves, so the history is already right when the piece
    // reports its return.
    const int index = undoHistory.popLast();
    if (index >= 0 && index < static_cast<int>(map->tiles.size())) {
        map->tiles[static_cast<std::size_t>(index)]->resetPosition(true);
    }
    if (undoHistory.empty()) {
        callbacks.undoAvailable(false);
    }
    callbacks.moved();
}

void TangramMoves::resetAll() {
    undoHistory.clear();
    if (map) {
        for (TangramTile* t : map->tiles) {
            if (t->isEnabled() && t->isPlaced()) {
                t->resetPosition(true);
            }
        }
    }
    callbacks.undoAvailable(false);
    callbacks.moved();
}

std::vector<int> TangramMoves::hintCandidates(bool placedOnes) const {
    std::vector<int> found;
    for (std::size_t i = 0; i < map->tiles.size(); ++i) {
        const TangramTile* t = map->tiles[i];
        if (!t->isEnabled() || t->isPlaced() != placedOnes) {
            continue;
        }
        if (placedOnes) {
            const TangramGridPoint s = t->getSolutionPos();
            // Compared in whole cells: a piece lying at (4, 2) is at home when its solution is
            // (4.5, 2), and is no candidate.
            const engine::Vec2 solution(std::trunc(s.x), std::trunc(s.y));
            if (t->getPlacedPos() == solution) {
                continue;
            }
        }
        found.push_back(static_cast<int>(i));
    }
    return found;
}

void TangramMoves::useHint() {
    if (!map || map->tiles.empty()) {
        return;
    }
    const auto draw = [] { return std::rand(); };
    // Pieces still in the tray come first; misplaced ones are drawn from when the tray has none to
    // offer. A negative index means there was nothing to pick.
    int index = tangram_rules::pickByDraw(hintCandidates(false), draw);
    if (index < 0) {
        index = tangram_rules::pickByDraw(hintCandidates(true), draw);
    }
    if (index < 0) {
        return;
    }

    TangramTile* piece = map->tiles[static_cast<std::size_t>(index)];
    // A misplaced piece may still have an entry from its earlier drop. Left in, undo would pull
    // the hinted piece off its solution.
    undoHistory.removeAll(index);
    const TangramGridPoint solution = piece->getSolutionPos();
    // The pieces in the way are gathered before the hinted piece lands and sent back after it.
    // Their returns remove them from the history, so the button is updated last.
    for (TangramTile* blocker :
         map->hintBlockers(piece, static_cast<int>(solution.x), static_cast<int>(solution.y))) {
        addToResetList(blocker);
    }
    piece->placeTileAt(engine::Vec2(solution.x, solution.y), true);
    piece->redrawTexture();
    sendBackResetList();
    callbacks.undoAvailable(!undoHistory.empty());
    // The move is stored before the hint is spent: a kill in between costs the player nothing.
    callbacks.moved();
    callbacks.hintSpent();
}
