/*
 * Cuts shapes into a requested number of puzzle pieces in two ways: grid silhouettes along
 * straight or 45-degree lines, and polygons between lattice points on their sides. Each public
 * cutter repeats a randomized single attempt, which grows the list piece by piece and gives up
 * when it finds no acceptable cut. An empty result means that all attempts failed. All random
 * choices draw from the caller's Rng, so adding, removing or reordering draws changes the puzzles
 * a given seed produces.
 */
#include "Cutting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace mapgen {

namespace {

enum class Line { HORIZONTAL, VERTICAL, FALLING, RISING };

// Quarters of cell (x, y) that lie on the first side of the line with offset k.
uint8_t firstSide(Line line, int k, int x, int y) {
    // k is the line's offset in cell units. A straight line runs between cells, so a cell is
    // wholly on one side; a diagonal halves the cells it passes through.
    switch (line) {
        case Line::HORIZONTAL:
            return y < k ? Q_FULL : 0;
        case Line::VERTICAL:
            return x < k ? Q_FULL : 0;
        case Line::FALLING:  // x - y = k, along the "\" diagonals
            // The line crosses a cell from its top left to its bottom right corner when x - y
            // equals k. With k = 0, cell (3,1) is wholly on the first side, (1,3) is not on it,
            // and (2,2) gives its top and right quarters.
            return x - y > k ? Q_FULL : x - y < k ? 0 : (Q_TOP | Q_RIGHT);
        case Line::RISING:  // x + y = k, along the "/" diagonals
            // The line meets a cell's top right and bottom left corners, where the coordinates add
            // up to x + y + 1, hence the extra 1. With k = 3, cell (1,1) is halved and (0,1) lies
            // wholly on the first side.
            return x + y + 1 < k ? Q_FULL : x + y + 1 > k ? 0 : (Q_TOP | Q_LEFT);
    }
    return 0;
}

// Shares the region's quarters between a and b without overlap or loss. Returns false if either
// side is empty or a cell would be left with a shape isCellMask refuses; a and b are then
// unfinished and must not be used.
bool splitGrid(const Grid& region, Line line, int k, Grid& a, Grid& b) {
    a = Grid(region.w, region.h);
    b = Grid(region.w, region.h);
    for (int y = 0; y < region.h; ++y)
        for (int x = 0; x < region.w; ++x) {
            const uint8_t m = region.at(x, y);
            const uint8_t side = firstSide(line, k, x, y);
            a.ref(x, y) = m & side;
            // ~ works on int and sets the high bits too, so the mask brings the value back to the
            // four quarters.
            b.ref(x, y) = m & static_cast<uint8_t>(~side & Q_FULL);
            if (!isCellMask(a.at(x, y)) || !isCellMask(b.at(x, y))) return false;
        }
    return a.quarters() > 0 && b.quarters() > 0;
}

// Half-open bounds: x1 and y1 lie one past the last cell, so x1 - x0 is the width. The inverted
// start values let the first filled cell set all four; for an empty grid they stay inverted.
struct Box {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
};

Box boxOf(const Grid& g) {
    Box b;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            if (g.at(x, y)) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    return b;
}

// A random line through the region's bounding box.
std::pair<Line, int> randomLine(const Box& b, const CutParams& p, Rng& rng) {
    const bool diagonal = rng.chance(p.diagonalWeight);
    if (diagonal) {
        // The diagonals through the box's outermost corners are left out, as they cut nothing off.
        // For a box of 4 by 3 cells at the origin, k runs from -2 to 3.
        if (rng.chance(0.5)) return {Line::FALLING, rng.range(b.x0 - b.y1 + 1, b.x1 - b.y0 - 1)};
        return {Line::RISING, rng.range(b.x0 + b.y0 + 1, b.x1 + b.y1 - 1)};
    }
    // The max keeps the range valid for a region one cell high. With rows 2 to 3 it offers only k
    // = 3, which leaves one side empty, so splitGrid refuses it.
    if (rng.chance(0.5))
        return {Line::HORIZONTAL, rng.range(b.y0 + 1, std::max(b.y0 + 1, b.y1 - 1))};
    return {Line::VERTICAL, rng.range(b.x0 + 1, std::max(b.x0 + 1, b.x1 - 1))};
}

// Weights each piece by the square of its size, so large pieces are strongly preferred. Sizes 4
// and 8 weigh 16 and 64; a draw of 20 passes the first, leaving 4, and lands on the second.
int pickWeighted(const std::vector<Grid>& pieces, Rng& rng) {
    int total = 0;
    for (const Grid& g : pieces) total += g.quarters() * g.quarters();
    int r = rng.below(total);
    for (size_t i = 0; i < pieces.size(); ++i) {
        r -= pieces[i].quarters() * pieces[i].quarters();
        if (r < 0) return static_cast<int>(i);
    }
    return 0;
}

bool gridPieceFits(const Grid& g, const CutParams& p) {
    const Box b = boxOf(g);
    return b.x1 - b.x0 <= p.maxExtent && b.y1 - b.y0 <= p.maxExtent &&
           !outlineOf(gridTriangles(g)).empty();
}

// Starts from the connected parts of the silhouette, so two separate shapes already count as two
// pieces. Each round replaces one piece with the parts of the best of LINE_TRIES random cuts.
std::optional<std::vector<Grid>> cutOnce(const Grid& silhouette, int pieces, const CutParams& p,
                                         Rng& rng) {
    std::vector<Grid> result = components(silhouette);
    constexpr int LINE_TRIES = 30;
    // Long thin strips read as sticks, not as pieces of the set.
    constexpr int LONGEST_STRIP = 3;
    // A piece filling this little of its bounding box is a strip lying on a diagonal.
    constexpr double SPARSEST_FILL = 0.25;
    while (static_cast<int>(result.size()) < pieces) {
        const int target = pickWeighted(result, rng);
        const Grid& region = result[static_cast<size_t>(target)];
        const Box box = boxOf(region);
        std::vector<Grid> bestParts;
        double bestScore = -1e18;
        for (int t = 0; t < LINE_TRIES; ++t) {
            const auto [line, k] = randomLine(box, p, rng);
            Grid a, b;
            if (!splitGrid(region, line, k, a, b)) continue;
            std::vector<Grid> parts = components(a);
            // A line can break a concave region into more than two parts, so both sides are
            // separated into connected pieces.
            for (Grid& c : components(b)) parts.push_back(std::move(c));
            // The cut region goes away, hence the minus one: with 5 pieces and a cut into 3 parts
            // there would be 7. Overshooting is refused because pieces are never joined again.
            if (static_cast<int>(result.size() + parts.size()) - 1 > pieces) continue;
            int smallest = INT_MAX;
            bool strip = false;
            for (const Grid& c : parts) {
                smallest = std::min(smallest, c.quarters());
                const Box b = boxOf(c);
                const int shortSide = std::min(b.x1 - b.x0, b.y1 - b.y0);
                const int longSide = std::max(b.x1 - b.x0, b.y1 - b.y0);
                // The factor 4 turns cells into quarters. A 4 by 4 box holds 64, so a piece with
                // fewer than 16 counts as a diagonal strip.
                const bool diagonalStrip =
                    longSide > LONGEST_STRIP &&
                    c.quarters() < SPARSEST_FILL * 4 * (b.x1 - b.x0) * (b.y1 - b.y0);
                // A box of 1 by 3 still passes, while 1 by 4 and 2 by 7 are strips.
                strip = strip || shortSide * LONGEST_STRIP < longSide || diagonalStrip;
            }
            if (smallest < p.minQuarters || strip) continue;
            // Rewards cuts whose smallest part is a large share of the region. With a balance of
            // 1, a smallest part of 8 in 20 quarters scores 0.4 before the random share, which
            // lets less even cuts win at times.
            const double score =
                p.balance * smallest / static_cast<double>(region.quarters()) + rng.unit() * 0.3;
            if (score > bestScore) {
                bestScore = score;
                bestParts = std::move(parts);
            }
        }
        if (bestParts.empty()) return std::nullopt;
        // `region` refers into result and must not be used after this erase. The chosen parts are
        // separate grids and stay valid.
        result.erase(result.begin() + target);
        for (Grid& c : bestParts) result.push_back(std::move(c));
    }
    // Extent and outline are tested at the end, because a piece too large midway may still be cut
    // smaller.
    for (const Grid& g : result)
        if (!gridPieceFits(g, p)) return std::nullopt;
    return result;
}

// Lists the whole-number points strictly between a and b. From (0,0) to (6,4) the gcd is 2, which
// gives (3,2) alone. A gcd of 1 gives none, and equal points give a gcd of 0, so the loop with its
// division does not run.
std::vector<Pt> latticePointsInside(Pt a, Pt b) {
    std::vector<Pt> pts;
    const int dx = b.x - a.x, dy = b.y - a.y;
    const int g = std::gcd(std::abs(dx), std::abs(dy));
    for (int i = 1; i < g; ++i) pts.push_back({a.x + dx / g * i, a.y + dy / g * i});
    return pts;
}

// The absolute cross product makes the result independent of winding, from 0 to 180 degrees. An
// inward corner would therefore read as less than 180, so this suits convex polygons.
double cornerAngle(Pt prev, Pt at, Pt next) {
    const double ax = prev.x - at.x, ay = prev.y - at.y, bx = next.x - at.x, by = next.y - at.y;
    return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by) * 180.0 /
           3.14159265358979323846;
}

double minPolygonAngle(const Polygon& poly) {
    double smallest = 180.0;
    for (size_t i = 0; i < poly.size(); ++i)
        smallest = std::min(smallest, cornerAngle(poly[(i + poly.size() - 1) % poly.size()],
                                                  poly[i], poly[(i + 1) % poly.size()]));
    return smallest;
}

// Tests doubled area, then corners, then the triangles. The last test matters because good corners
// do not ensure good triangles: a 10 by 1 rectangle has right angles, yet its diagonal leaves an
// angle of about 6 degrees.
bool polygonAcceptable(const Polygon& poly, const PolyParams& p) {
    if (std::llabs(polygonArea2(poly)) < p.minArea2) return false;
    if (minPolygonAngle(poly) < p.minAngle) return false;
    for (const Tri& t : triangulateConvex(poly))
        if (minAngleDegrees(t) < MIN_TRIANGLE_ANGLE) return false;
    return true;
}

int pickByArea(const std::vector<Polygon>& polys, Rng& rng) {
    int64_t total = 0;
    for (const Polygon& q : polys) total += std::llabs(polygonArea2(q));
    int64_t r = static_cast<int64_t>(rng.unit() * static_cast<double>(total));
    for (size_t i = 0; i < polys.size(); ++i) {
        r -= std::llabs(polygonArea2(polys[i]));
        if (r < 0) return static_cast<int>(i);
    }
    // Guards against rounding in the floating-point product, which could leave r at or beyond the
    // total.
    return static_cast<int>(polys.size()) - 1;
}

// Starts from a square in two or four triangles and splits one at a time from a corner to a
// lattice point on the opposite side. Each split adds exactly one piece, so the count cannot
// overshoot.
std::optional<std::vector<Polygon>> trianglesOnce(int side, int pieces, const PolyParams& p,
                                                  Rng& rng) {
    const Pt a{0, 0}, b{side, 0}, c{side, side}, d{0, side};
    std::vector<Polygon> tris;
    // The four-triangle start meets at the centre, which is a lattice point only when the side is
    // even.
    if (side % 2 == 0 && pieces >= 6 && rng.chance(0.5)) {
        const Pt m{side / 2, side / 2};
        tris = {{a, b, m}, {b, c, m}, {c, d, m}, {d, a, m}};
    } else if (rng.chance(0.5)) {
        tris = {{a, b, c}, {a, c, d}};
    } else {
        tris = {{a, b, d}, {b, c, d}};
    }
    constexpr int SPLIT_TRIES = 40;
    while (static_cast<int>(tris.size()) < pieces) {
        bool done = false;
        for (int t = 0; t < SPLIT_TRIES && !done; ++t) {
            const int i = pickByArea(tris, rng);
            const Polygon tri = tris[static_cast<size_t>(i)];
            const int v = rng.below(3);
            const Pt apex = tri[static_cast<size_t>(v)];
            const Pt e0 = tri[static_cast<size_t>((v + 1) % 3)],
                     e1 = tri[static_cast<size_t>((v + 2) % 3)];
            const std::vector<Pt> inner = latticePointsInside(e0, e1);
            // A side without inner lattice points cannot be split from this corner; the try is
            // used up and another triangle or corner is drawn.
            if (inner.empty()) continue;
            const Pt q = rng.pick(inner);
            const Polygon left{apex, e0, q}, right{apex, q, e1};
            if (!polygonAcceptable(left, p) || !polygonAcceptable(right, p)) continue;
            tris[static_cast<size_t>(i)] = left;
            tris.push_back(right);
            done = true;
        }
        if (!done) return std::nullopt;
    }
    return tris;
}

// Cuts quads across two opposite sides, so both halves are quads again. The start pieces may be
// too narrow, provided that the cuts mend them before the count is reached.
std::optional<std::vector<Polygon>> quadsOnce(const std::vector<Polygon>& start, int pieces,
                                              const PolyParams& p, Rng& rng) {
    std::vector<Polygon> quads = start;
    constexpr int CUT_TRIES = 40;
    while (static_cast<int>(quads.size()) < pieces) {
        bool done = false;
        // Start pieces too narrow to keep are cut first.
        int narrow = -1;
        // Looked up again each round, since half of a narrow piece may itself still be
        // unacceptable.
        for (size_t k = 0; k < quads.size() && narrow < 0; ++k)
            if (!polygonAcceptable(quads[k], p)) narrow = static_cast<int>(k);
        for (int t = 0; t < CUT_TRIES && !done; ++t) {
            const int i = narrow >= 0 ? narrow : pickByArea(quads, rng);
            const Polygon q = quads[static_cast<size_t>(i)];
            // Chooses the pair of opposite sides: 0 takes corners 0-1 and 2-3, 1 takes 1-2 and
            // 3-0. The % 4 wraps the last corner in the second case.
            const size_t s = static_cast<size_t>(rng.below(2));
            const std::vector<Pt> onFirst = latticePointsInside(q[s], q[s + 1]);
            const std::vector<Pt> onSecond = latticePointsInside(q[s + 2], q[(s + 3) % 4]);
            if (onFirst.empty() || onSecond.empty()) continue;
            const Pt u = rng.pick(onFirst), w = rng.pick(onSecond);
            // A cut through no further lattice point can never be cut across again; keep few.
            if (latticePointsInside(u, w).empty() && rng.chance(0.35)) continue;
            // Both halves list their corners in the same direction as q, sharing the edge between
            // u and w, so later cuts can rely on the corner order.
            const Polygon first{u, q[s + 1], q[s + 2], w}, second{w, q[(s + 3) % 4], q[s], u};
            if (narrow < 0 && (!polygonAcceptable(first, p) || !polygonAcceptable(second, p)))
                continue;
            // Halves of a narrow piece need only enough area for now, because it may take several
            // cuts to reach a good shape. The final loop applies the full test.
            if (narrow >= 0 && std::llabs(polygonArea2(first)) < p.minArea2) continue;
            if (narrow >= 0 && std::llabs(polygonArea2(second)) < p.minArea2) continue;
            quads[static_cast<size_t>(i)] = first;
            quads.push_back(second);
            done = true;
        }
        if (!done) return std::nullopt;
    }
    for (const Polygon& q : quads)
        if (!polygonAcceptable(q, p)) return std::nullopt;
    return quads;
}

}  // namespace

// Each attempt starts afresh from the silhouette while the Rng moves on, so a dead end in one does
// not bind the next.
std::optional<std::vector<Grid>> cutAlongLines(const Grid& silhouette, int pieces,
                                               const CutParams& p, Rng& rng) {
    for (int attempt = 0; attempt < p.attempts; ++attempt)
        if (auto result = cutOnce(silhouette, pieces, p, rng)) return result;
    return std::nullopt;
}

std::optional<std::vector<Polygon>> splitIntoTriangles(int side, int pieces, const PolyParams& p,
                                                       Rng& rng) {
    for (int attempt = 0; attempt < p.attempts; ++attempt)
        if (auto result = trianglesOnce(side, pieces, p, rng)) return result;
    return std::nullopt;
}

std::optional<std::vector<Polygon>> splitIntoQuads(const std::vector<Polygon>& start, int pieces,
                                                   const PolyParams& p, Rng& rng) {
    // Cutting only adds pieces, so a start with too many can never succeed. A start with exactly
    // enough is not cut, only checked.
    if (static_cast<int>(start.size()) > pieces) return std::nullopt;
    for (int attempt = 0; attempt < p.attempts; ++attempt)
        if (auto result = quadsOnce(start, pieces, p, rng)) return result;
    return std::nullopt;
}

// Tries a fan of triangles from each corner and keeps the one whose smallest angle is largest; on
// a tie the earlier corner wins. A polygon of n corners gives n - 2 triangles.
std::vector<Tri> triangulateConvex(const Polygon& poly) {
    std::vector<Tri> best;
    double bestAngle = -1;
    for (size_t apex = 0; apex < poly.size(); ++apex) {
        std::vector<Tri> fan;
        double smallest = 180;
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            const Tri t{
                {poly[apex], poly[(apex + k) % poly.size()], poly[(apex + k + 1) % poly.size()]}};
            // Three corners in a line make an empty triangle, and -1 keeps that fan from winning.
            // For (0,0), (2,0), (4,0), (0,4), the fans from (0,0) and (4,0) drop out, while those
            // from (2,0) and (0,4) remain.
            if (area2(t) == 0) {
                smallest = -1;
                break;
            }
            fan.push_back(t);
            smallest = std::min(smallest, minAngleDegrees(t));
        }
        if (smallest > bestAngle) {
            bestAngle = smallest;
            best = fan;
        }
    }
    return best;
}

}  // namespace mapgen
