/*
 * Turns a live board and its offer into plain numbers and back again. snapshot reads a look from
 * each board tile and a type, turn and look from each offered piece; layOut makes new tiles and
 * deals new pieces from those numbers. Both go through cellIndex, so a cell returns to the place
 * it was read from. layOut does no range checks of its own beyond skipping negative looks, so a
 * run from storage has to pass fits first.
 */
#include "game/blocktris/TenTenStoredRun.h"

#include <algorithm>

#include "game/blocktris/TenTenBoardRules.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenPieceTypes.h"
#include "game/blocktris/TenTenRunRules.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"

namespace {
constexpr int EMPTY_CELL = -1;

// Cells are stored column by column: column 2, row 3 is entry 2 * BOARD_SIDE + 3. Swapping the
// order would bring back runs already stored with rows and columns exchanged.
std::size_t cellIndex(int column, int row) {
    return static_cast<std::size_t>(column * tenten::BOARD_SIDE + row);
}
}  // namespace

bool TenTenStoredRun::fits(const Run& run) {
    const bool cellsFit = std::all_of(run.looks.begin(), run.looks.end(), [](int look) {
        return look == EMPTY_CELL || tenten::isKnownLook(look);
    });
    const bool offersFit = std::all_of(run.offers.begin(), run.offers.end(), [](const auto& offer) {
        // A used slot passes whatever its other numbers are, because layOut never reads them.
        return offer.used || (offer.type >= tenten::FIRST_TYPE && offer.type <= tenten::LAST_TYPE &&
                              offer.rotation >= 0 && offer.rotation < ROTATIONS &&
                              tenten::isKnownLook(offer.look));
    });
    return cellsFit && offersFit && run.score >= 0 && run.tutorialStep >= 0 &&
           run.tutorialStep < tenten::TUTORIAL_DONE;
}

TenTenStoredRun::Run TenTenStoredRun::snapshot(const TenTenMap& board,
                                               const TenTenOffer::Pieces& offered) {
    Run run;
    for (int c = 0; c < tenten::BOARD_SIDE; ++c) {
        for (int r = 0; r < tenten::BOARD_SIDE; ++r) {
            const TenTenTile* tile = board.tileAt(c, r);
            run.looks[cellIndex(c, r)] = tile ? tile->getLook() : EMPTY_CELL;
        }
    }
    for (std::size_t slot = 0; slot < offered.size(); ++slot) {
        auto& offer = run.offers[slot];
        // An empty slot writes nothing, so its entry keeps the values a new Run starts with.
        if (const TenTenTileSeq* piece = offered[slot]) {
            offer.used = false;
            offer.type = piece->pieceType;
            offer.rotation = piece->rotation;
            offer.look = piece->look;
        }
    }
    return run;
}

void TenTenStoredRun::layOut(const Run& run, TenTenMap& board, TenTenOffer& offer) {
    for (int c = 0; c < tenten::BOARD_SIDE; ++c) {
        for (int r = 0; r < tenten::BOARD_SIDE; ++r) {
            const int look = run.looks[cellIndex(c, r)];
            if (look >= 0) {
                addTile(board, look, c, r);
            }
        }
    }
    for (int slot = 0; slot < TenTenOffer::SLOT_COUNT; ++slot) {
        const auto& stored = run.offers[static_cast<std::size_t>(slot)];
        if (!stored.used) {
            offer.deal(stored.type, stored.rotation, slot, stored.look);
        }
    }
}

void TenTenStoredRun::addTile(TenTenMap& board, int look, int column, int row) {
    // If the tile cannot be made, the cell is left empty and the rest of the layout goes on.
    if (TenTenTile* tile = TenTenTile::create(look, TenTenTile::FADE_OPAQUE)) {
        board.addTile(tile, column, row);
    }
}
