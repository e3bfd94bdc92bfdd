#pragma once
// Silhouettes and pieces on the half-cell lattice: every grid cell is empty, full, or one of
// the four halves cut by a diagonal. Each cell is kept as four quarter bits (top, right,
// bottom, left triangles around the cell centre) so that unions and cuts stay exact.
#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"

namespace mapgen {

enum Quarter : uint8_t { Q_TOP = 1, Q_RIGHT = 2, Q_BOTTOM = 4, Q_LEFT = 8, Q_FULL = 15 };

/// True for the masks a cell may hold: empty, full, or a half.
bool isCellMask(uint8_t m);
/// True for the four half masks.
bool isHalfMask(uint8_t m);

struct Grid {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> cells;

    Grid() = default;
    Grid(int width, int height)
        : w(width), h(height), cells(static_cast<size_t>(width * height), 0) {}
    uint8_t at(int x, int y) const {
        return inside(x, y) ? cells[static_cast<size_t>(y * w + x)] : 0;
    }
    uint8_t& ref(int x, int y) { return cells[static_cast<size_t>(y * w + x)]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    /// Area in quarter cells.
    int quarters() const;
};

/// Parses rows of '#' (full), '.' (empty) and the halves 'F' (top-left), '7' (top-right),
/// 'L' (bottom-left), 'J' (bottom-right), named after the corner that holds the right angle.
Grid gridFromRows(const std::vector<std::string>& rows);
/// The grid mirrored left to right.
Grid mirrored(const Grid& g);
/// The grid with columns and rows exchanged (mirror in the main diagonal).
Grid transposed(const Grid& g);
/// The grid turned a quarter clockwise.
Grid rotated(const Grid& g);
/// The grid with a margin of empty cells removed.
Grid trimmed(const Grid& g);
/// Pastes `part` into `into` at (x, y) with a union of quarters.
void paste(Grid& into, const Grid& part, int x, int y);

/// Triangles of one cell: a half gives one, a full cell two (split by the diagonal `slash`).
void cellTriangles(int x, int y, uint8_t mask, bool slash, std::vector<Tri>& out);
/// Triangles of the whole grid.
std::vector<Tri> gridTriangles(const Grid& g);
/// Edge-connected components of the grid's quarters, each as a grid of the same size.
std::vector<Grid> components(const Grid& g);
/// True when the grid is non-empty and every component has one simple outline.
bool hasSimpleOutlines(const Grid& g);

}  // namespace mapgen
