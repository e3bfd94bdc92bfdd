/*
 * Reads silhouettes from text rows, turns and mirrors them, joins them, and converts them to
 * triangles for the outline code. Quarter bits are the common currency: the symmetries move cells
 * and remap their bits, pasting ORs them, and the flood fill walks from quarter to quarter.
 * Triangles exist only for empty, full and half cells, so the final check rejects other masks
 * before it builds any. That check then needs one simple outline per component and a simple
 * boundary for the whole grid.
 */
#include "Lattice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mapgen {

namespace {

// The order runs clockwise from the top, and index k means the same side here, in the `image`
// arrays of the symmetries and in the DX/DY tables of components().
constexpr std::array<uint8_t, 4> QUARTERS = {Q_TOP, Q_RIGHT, Q_BOTTOM, Q_LEFT};

uint8_t maskOfChar(char c) {
    switch (c) {
        case '#':
            return Q_FULL;
        case 'F':
            return Q_TOP | Q_LEFT;
        case '7':
            return Q_TOP | Q_RIGHT;
        case 'L':
            return Q_BOTTOM | Q_LEFT;
        case 'J':
            return Q_BOTTOM | Q_RIGHT;
        // The dot and unknown characters alike become an empty cell.
        default:
            return 0;
    }
}

// Maps quarter bits through a symmetry given as the image of each quarter.
uint8_t mapQuarters(uint8_t m, const std::array<uint8_t, 4>& image) {
    uint8_t out = 0;
    for (size_t k = 0; k < 4; ++k)
        if (m & QUARTERS[k]) out |= image[k];
    return out;
}

}  // namespace

bool isHalfMask(uint8_t m) {
    // A half is two quarters next to each other; opposite ones, such as top and bottom, do not
    // form a triangle.
    return m == (Q_TOP | Q_RIGHT) || m == (Q_RIGHT | Q_BOTTOM) || m == (Q_BOTTOM | Q_LEFT) ||
           m == (Q_LEFT | Q_TOP);
}

bool isCellMask(uint8_t m) { return m == 0 || m == Q_FULL || isHalfMask(m); }

int Grid::quarters() const {
    int n = 0;
    for (uint8_t m : cells) n += __builtin_popcount(m);
    return n;
}

Grid gridFromRows(const std::vector<std::string>& rows) {
    size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    // The widest row sets the width; shorter rows leave their right end empty.
    Grid g(static_cast<int>(width), static_cast<int>(rows.size()));
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x)
            g.ref(x, y) = maskOfChar(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    return g;
}

Grid mirrored(const Grid& g) {
    Grid out(g.w, g.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            out.ref(g.w - 1 - x, y) = mapQuarters(g.at(x, y), {Q_TOP, Q_LEFT, Q_BOTTOM, Q_RIGHT});
    return out;
}

Grid transposed(const Grid& g) {
    Grid out(g.h, g.w);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            out.ref(y, x) = mapQuarters(g.at(x, y), {Q_LEFT, Q_BOTTOM, Q_RIGHT, Q_TOP});
    return out;
}

Grid rotated(const Grid& g) {
    // Clockwise turn on screen: cell (x, y) goes to (h - 1 - y, x); top becomes right.
    Grid out(g.h, g.w);
    // For example, with h = 2 the cell (0,1) lands at (0,0), and an 'F' (top and left) becomes a
    // '7' (right and top).
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            out.ref(g.h - 1 - y, x) = mapQuarters(g.at(x, y), {Q_RIGHT, Q_BOTTOM, Q_LEFT, Q_TOP});
    return out;
}

Grid trimmed(const Grid& g) {
    int x0 = g.w, y0 = g.h, x1 = -1, y1 = -1;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            if (g.at(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // x1 keeps its start value of -1 when no cell is filled, and the result is then a 0 by 0 grid.
    // Empty rows and columns between filled cells stay.
    if (x1 < 0) return Grid();
    Grid out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.ref(x, y) = g.at(x + x0, y + y0);
    return out;
}

void paste(Grid& into, const Grid& part, int x, int y) {
    // Parts that stick out are cut off, since ref() does no bounds check of its own. The union can
    // leave a mask that is no valid cell: 'F' (9) with '7' (3) gives 11, three quarters, which
    // isCellMask() refuses.
    for (int py = 0; py < part.h; ++py)
        for (int px = 0; px < part.w; ++px)
            if (into.inside(x + px, y + py)) into.ref(x + px, y + py) |= part.at(px, py);
}

void cellTriangles(int x, int y, uint8_t mask, bool slash, std::vector<Tri>& out) {
    const Pt tl{x, y}, tr{x + 1, y}, br{x + 1, y + 1}, bl{x, y + 1};
    // Each half lists its corners so that area2 is +1. A mask that is neither full nor a half, 0
    // included, adds no triangle.
    auto half = [&](uint8_t m) {
        if (m == (Q_TOP | Q_RIGHT)) out.push_back(Tri{{tl, tr, br}});
        if (m == (Q_RIGHT | Q_BOTTOM)) out.push_back(Tri{{tr, br, bl}});
        if (m == (Q_BOTTOM | Q_LEFT)) out.push_back(Tri{{tl, br, bl}});
        if (m == (Q_LEFT | Q_TOP)) out.push_back(Tri{{tl, tr, bl}});
    };
    if (mask == Q_FULL) {
        // With `slash` the cut runs from top right to bottom left, otherwise from top left to
        // bottom right.
        if (slash) {
            half(Q_LEFT | Q_TOP);
            half(Q_RIGHT | Q_BOTTOM);
        } else {
            half(Q_TOP | Q_RIGHT);
            half(Q_BOTTOM | Q_LEFT);
        }
    } else {
        half(mask);
    }
}

std::vector<Tri> gridTriangles(const Grid& g) {
    std::vector<Tri> tris;
    // The cut alternates like a checkerboard. It does not affect outlines, because the two
    // triangles of a full cell cancel along it.
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) cellTriangles(x, y, g.at(x, y), ((x + y) & 1) == 0, tris);
    return tris;
}

std::vector<Grid> components(const Grid& g) {
    // Quarter k of a cell touches quarters k±1 of the same cell and the facing quarter of the
    // neighbour cell across its side.
    constexpr int DX[4] = {0, 1, 0, -1};
    constexpr int DY[4] = {-1, 0, 1, 0};
    std::vector<int> label(static_cast<size_t>(g.w * g.h * 4), -1);
    std::vector<Grid> result;
    // Each quarter is numbered cell * 4 + k. In a grid 3 wide, 18 is cell 4, quarter 2: the bottom
    // of cell (1,1).
    for (int start = 0; start < g.w * g.h * 4; ++start) {
        const int sc = start / 4, sk = start % 4;
        if (!(g.cells[static_cast<size_t>(sc)] & QUARTERS[static_cast<size_t>(sk)]) ||
            label[static_cast<size_t>(start)] >= 0)
            continue;
        Grid part(g.w, g.h);
        std::vector<int> stack{start};
        label[static_cast<size_t>(start)] = static_cast<int>(result.size());
        while (!stack.empty()) {
            const int q = stack.back();
            stack.pop_back();
            const int c = q / 4, k = q % 4, x = c % g.w, y = c / g.w;
            part.ref(x, y) |= QUARTERS[static_cast<size_t>(k)];
            // The third neighbour lies across the cell's side, where quarter k meets quarter k +
            // 2: right (1) faces left (3). Its cell stays -1 at the grid border and is then
            // skipped.
            std::array<std::pair<int, int>, 3> next = {
                std::pair{c, (k + 1) % 4}, std::pair{c, (k + 3) % 4}, std::pair{-1, (k + 2) % 4}};
            if (g.inside(x + DX[k], y + DY[k])) next[2].first = (y + DY[k]) * g.w + x + DX[k];
            for (const auto& [nc, nk] : next) {
                if (nc < 0) continue;
                const int nq = nc * 4 + nk;
                if ((g.cells[static_cast<size_t>(nc)] & QUARTERS[static_cast<size_t>(nk)]) &&
                    label[static_cast<size_t>(nq)] < 0) {
                    // Labelling on push rather than on pop keeps a quarter from entering the stack
                    // twice.
                    label[static_cast<size_t>(nq)] = static_cast<int>(result.size());
                    stack.push_back(nq);
                }
            }
        }
        result.push_back(std::move(part));
    }
    return result;
}

bool hasSimpleOutlines(const Grid& g) {
    // Must come first: other masks yield no triangles, so their area would silently drop out of
    // the outlines below.
    for (uint8_t m : g.cells)
        if (!isCellMask(m)) return false;
    const std::vector<Grid> parts = components(g);
    if (parts.empty()) return false;
    // A component with a hole fails here, because its boundary has more than one loop.
    for (const Grid& part : parts)
        if (outlineOf(gridTriangles(part)).empty()) return false;
    // Components must not touch each other at a corner either.
    return traceLoops(boundarySteps(gridTriangles(g))).simple;
}

}  // namespace mapgen
