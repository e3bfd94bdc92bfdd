/*
 * Answers questions about the board from its occupancy bits alone; the functions change neither
 * the board nor any shared state. The search for a free place runs pieceFitsAt over candidate
 * corners, and onCompleteLine reads the lists findCompleteLines made. Random draws come in as
 * arguments, so equal arguments give equal results.
 */
#include "game/blocktris/TenTenBoardRules.h"

#include <algorithm>

namespace tenten {

bool pieceFitsAt(const BoardMask& board, const PieceMask& piece, int column, int row) {
    for (int i = 0; i < piece.width; ++i) {
        for (int j = 0; j < piece.height; ++j) {
            if (!piece.has(i, j)) {
                continue;
            }
            const int c = column + i;
            const int r = row + j;
            // The range test must come first: cell (0, 10) would otherwise give index 10, which is
            // cell (1, 0).
            if (!onBoard(c, r) || board[static_cast<std::size_t>(cellIndex(c, r))]) {
                return false;
            }
        }
    }
    return true;
}

bool pieceFitsAnywhere(const BoardMask& board, const PieceMask& piece) {
    if (piece.width > BOARD_SIDE) {
        return false;
    }
    for (int c = 0; c <= BOARD_SIDE - piece.width; ++c) {
        // A box taller than the board makes this bound negative, so no row is tried.
        for (int r = 0; r <= BOARD_SIDE - piece.height; ++r) {
            if (pieceFitsAt(board, piece, c, r)) {
                return true;
            }
        }
    }
    return false;
}

CompleteLines findCompleteLines(const BoardMask& board) {
    CompleteLines lines;
    for (int line = 0; line < BOARD_SIDE; ++line) {
        bool column = true;
        bool row = true;
        for (int k = 0; k < BOARD_SIDE; ++k) {
            column = column && board[static_cast<std::size_t>(cellIndex(line, k))];
            row = row && board[static_cast<std::size_t>(cellIndex(k, line))];
        }
        if (column) {
            lines.columns.push_back(line);
        }
        if (row) {
            lines.rows.push_back(line);
        }
    }
    return lines;
}

bool onCompleteLine(const CompleteLines& lines, int column, int row) {
    return std::find(lines.columns.begin(), lines.columns.end(), column) != lines.columns.end() ||
           std::find(lines.rows.begin(), lines.rows.end(), row) != lines.rows.end();
}

// For example, 4 tiles completing 2 lines score 4 + 10 * 2 * 2 = 44.
int placementPoints(int tiles, int lines) { return tiles + LINE_POINTS * lines * lines; }

LineSpan randomLineSpan(int n, int directionDraw, int startDraw) {
    LineSpan span;
    span.rows = directionDraw % 2 != 0;
    span.count = std::clamp(n, MIN_RANDOM_LINES, MAX_RANDOM_LINES);
    span.first = std::max(0, startDraw % (BOARD_SIDE - span.count));
    return span;
}

}  // namespace tenten
