/*
 * Turns a Tangram map in play into a plain record and puts such a record back on a freshly loaded
 * map. Tray order differs between loads, so the record names pieces by map-file id, and both
 * directions walk the pieces sorted by that id. Going out, snapshot reads the tiles and the undo
 * indexes, and store writes the result when it differs from the last one. Coming back, drawnLooks
 * supplies the looks, then placeStoredPieces checks the fingerprint before it moves anything. That
 * fingerprint has to come from fingerprintOf on the loaded map.
 */
#include "game/tangram/TangramMapInProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/progress/CollectionDB.h"
#include "game/tangram/TangramTile.h"

namespace {
TangramTile* pieceWithId(const TangramMap& map, int id) {
    const auto it = std::find_if(map.tiles.begin(), map.tiles.end(),
                                 [id](const TangramTile* t) { return t->getTileId() == id; });
    return it == map.tiles.end() ? nullptr : *it;
}

/// The map's pieces by map-file id, the order the map in progress is stored in.
std::vector<TangramTile*> piecesById(const TangramMap* map) {
    std::vector<TangramTile*> sorted = map ? map->tiles : std::vector<TangramTile*>{};
    std::sort(sorted.begin(), sorted.end(), [](const TangramTile* a, const TangramTile* b) {
        return a->getTileId() < b->getTileId();
    });
    return sorted;
}

/// Puts a piece the stored map had placed by a hint back at its solution; false when the
/// stored place is not the solution any more.
bool placeHintPiece(TangramTile& piece, const GameInProgress::TangramRun::Piece& stored) {
    const TangramGridPoint s = piece.getSolutionPos();
    // The record holds whole cells, so the solution is cut toward zero before comparing: a
    // solution at (4.5, 2) matches a stored (4, 2). The piece itself is then placed at the uncut
    // solution.
    if (static_cast<int>(std::trunc(s.x)) != stored.x ||
        static_cast<int>(std::trunc(s.y)) != stored.y) {
        return false;
    }
    piece.placeTileAt(engine::Vec2(s.x, s.y), true);
    piece.redrawTexture();
    return true;
}
}  // namespace

int TangramMapInProgress::fingerprintOf(const TangramMap* map) {
    // FNV-1a over what a placement depends on: each piece's shape, solution and fixed mark,
    // in an order that does not depend on the load.
    constexpr uint32_t FNV_OFFSET = 2166136261u;
    constexpr uint32_t FNV_PRIME = 16777619u;
    // Solutions can lie between cells, so they are hashed in sixteenths of a cell: 2.5 becomes 40.
    // Differences that round to the same sixteenth leave the fingerprint unchanged.
    constexpr float SUBCELL = 16.0f;
    const auto mix = [](uint32_t& hash, int value) {
        hash = (hash ^ static_cast<uint32_t>(value)) * FNV_PRIME;
    };
    const TangramBoard* board = map ? map->getBoard() : nullptr;
    if (!board) {
        return 0;
    }
    std::vector<uint32_t> pieceHashes;
    for (int i = 0; i < board->pieceCount(); ++i) {
        const TangramBoard::Piece& piece = board->piece(i);
        uint32_t hash = FNV_OFFSET;
        for (int v : piece.points) mix(hash, v);
        for (int v : piece.hull) mix(hash, v);
        mix(hash, static_cast<int>(std::lround(piece.solution.x * SUBCELL)));
        mix(hash, static_cast<int>(std::lround(piece.solution.y * SUBCELL)));
        mix(hash, piece.fixed ? 1 : 0);
        pieceHashes.push_back(hash);
    }
    // Sorting the per-piece hashes makes the sum independent of piece order. Points and hull
    // values inside one piece are still hashed in their given order.
    std::sort(pieceHashes.begin(), pieceHashes.end());
    uint32_t hash = FNV_OFFSET;
    for (uint32_t h : pieceHashes) mix(hash, static_cast<int>(h));
    // The top bit is dropped so that the result is never negative as an int.
    return static_cast<int>(hash & 0x7fffffffu);
}

TangramMap::DrawnLooks TangramMapInProgress::drawnLooks(const Run& run) {
    TangramMap::DrawnLooks looks;
    for (const Run::Piece& piece : run.pieces) {
        // A negative colour or a seed of zero or less means the look is not known, and the piece
        // is left out.
        if (piece.colour >= 0 && piece.lookSeed > 0) {
            looks.pieces.push_back({piece.id, piece.colour, piece.lookSeed});
        }
    }
    looks.trayOrder = run.tray;
    return looks;
}

TangramMapInProgress::Run TangramMapInProgress::snapshot(const TangramMap* map,
                                                         const std::vector<int>& undo,
                                                         int fingerprint) {
    Run run;
    const CollectionDB* db = CollectionDB::sharedDB();
    run.page = db->packMenuPage;
    run.pack = db->getParcelID();
    run.entry = db->packEntryIndex;
    run.map = db->mapIndex;
    run.fingerprint = fingerprint;
    if (!map) {
        return run;
    }
    for (const TangramTile* piece : piecesById(map)) {
        Run::Piece stored;
        stored.id = piece->getTileId();
        // A fixed piece is recorded as not placed: it lies on the map from the load on, and
        // placing it again would make the restore fail or move it.
        const bool fixed =
            piece->getBoard() && piece->getBoard()->piece(piece->getBoardIndex()).fixed;
        stored.placed = piece->isPlaced() && !fixed;
        if (stored.placed) {
            // The lock is what tells a hint's piece from one the player dropped; placeStoredPieces
            // treats the two differently.
            stored.byHint = piece->isLocked();
            const engine::Vec2 at = piece->getPlacedPos();
            stored.x = static_cast<int>(at.x);
            stored.y = static_cast<int>(at.y);
        }
        stored.colour = piece->getColourIndex();
        stored.lookSeed = piece->getLookSeed();
        run.pieces.push_back(stored);
    }
    for (const TangramTile* piece : map->tiles) {
        run.tray.push_back(piece->getTileId());
    }
    // Undo entries index the tiles in their present order, which another load may change, so they
    // are stored as ids. With tiles 7, 3, 5, the undo order 2, 0 becomes 5, 7. Indexes out of
    // range are dropped.
    for (int index : undo) {
        if (index >= 0 && index < static_cast<int>(map->tiles.size())) {
            run.undo.push_back(map->tiles[static_cast<std::size_t>(index)]->getTileId());
        }
    }
    return run;
}

bool TangramMapInProgress::placeStoredPieces(TangramMap& map, const Run& run, int fingerprint) {
    // Equal piece counts are needed before the loop below, which uses one index for both lists.
    if (!map.getBoard() || run.fingerprint != fingerprint ||
        run.pieces.size() != map.tiles.size()) {
        return false;
    }
    // Pieces are named by their map-file id: the tray order is not the stored order.
    const std::vector<TangramTile*> pieces = piecesById(&map);
    bool fits = true;
    // Hint pieces lie at their solution and are in no undo order; the others follow the order
    // they were placed in.
    for (std::size_t i = 0; i < run.pieces.size() && fits; ++i) {
        const Run::Piece& stored = run.pieces[i];
        TangramTile* piece = pieces[i];
        // Both lists are sorted by id, so entry i must name the same piece on both sides. One
        // differing id ends the restore.
        fits = stored.id == piece->getTileId();
        if (!fits || !stored.placed) {
            continue;
        }
        if (!piece->isEnabled() || piece->isLocked()) {
            fits = false;
        } else if (stored.byHint) {
            fits = placeHintPiece(*piece, stored);
        } else {
            // A piece the player placed must occur exactly once in the undo order. Missing, it
            // would never be put down by the second loop; twice, it would be placed again.
            fits = std::count(run.undo.begin(), run.undo.end(), stored.id) == 1;
        }
    }
    // The player's pieces go down after the hints and in their original order, so each is tested
    // against the pieces that lay there before it. An id that is unknown, unplaced or placed by a
    // hint stops the loop; pieces already put down stay where they are.
    for (std::size_t k = 0; k < run.undo.size() && fits; ++k) {
        TangramTile* piece = pieceWithId(map, run.undo[k]);
        const auto stored = std::find_if(run.pieces.begin(), run.pieces.end(),
                                         [id = run.undo[k]](const auto& p) { return p.id == id; });
        fits = piece && stored != run.pieces.end() && stored->placed && !stored->byHint &&
               piece->restorePlacement(stored->x, stored->y);
    }
    return fits;
}

void TangramMapInProgress::store(Run run) {
    // Equality alone is not enough: another game may have taken over the store since, and then the
    // same run has to be written again.
    if (run == lastStored && GameInProgress::stored() == GameInProgress::Game::TANGRAM) {
        return;
    }
    GameInProgress::saveTangram(run);
    lastStored = std::move(run);
}
