#pragma once
// The rules of the 10 x 10 Blocktris board as plain functions over occupancy masks: where a
// piece fits, which lines are complete, what a placement scores, which lines a random clear
// takes. The board node and the scene build the masks from their tiles.
#include <bitset>
#include <vector>

namespace tenten {

constexpr int BOARD_SIDE = 10;
constexpr int BOARD_CELLS = BOARD_SIDE * BOARD_SIDE;
constexpr int PIECE_BOX_CELLS = 25;
/// Points for clearing L lines at once: this times L squared.
constexpr int LINE_POINTS = 10;

/// Index of board cell (column, row): column-major, row 0 at the bottom.
constexpr int cellIndex(int column, int row) { return column * BOARD_SIDE + row; }
constexpr bool onBoard(int column, int row) {
    return column >= 0 && row >= 0 && column < BOARD_SIDE && row < BOARD_SIDE;
}

/// Occupied board cells, by cellIndex.
using BoardMask = std::bitset<BOARD_CELLS>;

/// The cells of a piece's box that hold a tile, index column + width x row.
struct PieceMask {
    int width = 0;
    int height = 0;
    std::bitset<PIECE_BOX_CELLS> cells;
    bool has(int column, int row) const {
        const int index = column + width * row;
        return cells[static_cast<std::size_t>(index)];
    }
};

/// Every tile of the piece lands inside the board on an empty cell with the box's lower-left
/// cell at (column, row). Box cells without a tile are not tested; an empty box fits anywhere.
bool pieceFitsAt(const BoardMask& board, const PieceMask& piece, int column, int row);
/// Some position of the box fits (columns outer, rows inner); a box wider than 10 never does.
bool pieceFitsAnywhere(const BoardMask& board, const PieceMask& piece);

/// Complete columns and rows, each in increasing order.
struct CompleteLines {
    std::vector<int> columns;
    std::vector<int> rows;
    int count() const { return static_cast<int>(columns.size() + rows.size()); }
    bool both() const { return !columns.empty() && !rows.empty(); }
};
CompleteLines findCompleteLines(const BoardMask& board);
/// True when cell (column, row) lies on one of the lines.
bool onCompleteLine(const CompleteLines& lines, int column, int row);

/// Points of one placement: its tiles plus 10 x lines squared.
int placementPoints(int tiles, int lines);

/// The block of n adjacent lines that a random clear takes.
struct LineSpan {
    bool rows = true;  ///< rows when true, columns otherwise
    int first = 0;
    int count = 0;
};
constexpr int MIN_RANDOM_LINES = 1;
constexpr int MAX_RANDOM_LINES = BOARD_SIDE - 1;
/// An odd direction draw gives rows; the first line is startDraw mod (10 - n). Needs n in 1..9.
LineSpan randomLineSpan(int n, int directionDraw, int startDraw);

}  // namespace tenten
