/*
 * Two passes joined by the tiles' marked flag: markCompleteLines sets it and clearMarkedTiles
 * animates the tiles that carry it, so the marking has to come first. Both take the complete lines
 * as input, and the second empties cells as it goes.
 */
#include "game/blocktris/TenTenLineClear.h"

#include <cstdlib>

#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileClearAction.h"

namespace {
constexpr float CLEAR_DURATION = 0.3f;
constexpr float CLEAR_STAGGER = 0.05f;
constexpr float CLEAR_SHRINK = 0.2f;
}  // namespace

namespace tenten {

void markCompleteLines(TenTenMap& board, const CompleteLines& complete) {
    for (int c = 0; c < BOARD_SIDE; ++c) {
        for (int r = 0; r < BOARD_SIDE; ++r) {
            if (TenTenTile* tile = board.tileAt(c, r); tile && onCompleteLine(complete, c, r)) {
                tile->marked = true;
            }
        }
    }
}

void clearMarkedTiles(TenTenMap& board, const CompleteLines& complete, bool pop) {
    const int lines = complete.count();
    const bool rowsAndColumns = complete.both();
    float delay = 0;
    for (int r = 0; r < BOARD_SIDE; ++r) {
        for (int c = 0; c < BOARD_SIDE; ++c) {
            TenTenTile* tile = board.tileAt(c, r);
            if (!tile || !tile->marked) {
                continue;
            }
            tile->stopAllActions();
            tile->getParent()->reorderChild(tile, tile->getLocalZOrder() + 1);
            engine::Vec2 away;
            // Tiles leave across their line, up or down from a row and left or right from a
            // column; with both at once they get no sideways move and shrink.
            if (!rowsAndColumns) {
                const float sign = std::rand() % 2 == 0 ? -1.0f : 1.0f;
                const bool onRow = !complete.rows.empty();
                away = onRow ? engine::Vec2(0, sign * TenTenTile::CELL_SIZE)
                             : engine::Vec2(sign * TenTenTile::CELL_SIZE, 0);
            }
            tile->runAction(TenTenTileClearAction::create(
                delay, CLEAR_DURATION, away, rowsAndColumns ? CLEAR_SHRINK : 0.0f, pop));
            board.clearCell(c, r);
            // Dividing by the line count keeps the sweep about equally long: ten tiles of one line
            // start 0.05 apart, twenty of two rows 0.025.
            delay += CLEAR_STAGGER / static_cast<float>(lines);
        }
    }
}

}  // namespace tenten
