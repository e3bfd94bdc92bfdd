/*
 * Builds a symmetric cut by growing regions on the left half plus the middle column and reflecting
 * them. Units of the left half come first in the graph and middle cells after them, and this order
 * later tells which triangles need a mirror copy. Regions holding a middle cell give one piece,
 * the others a pair, and some pairs are joined to reach the wanted count.
 */
#include "MirrorCut.h"

#include <algorithm>

namespace mapgen {

namespace {

Tri mirroredTri(const Tri& t, int width) {
    Tri m = t;
    for (Pt& p : m.p) p.x = width - p.x;
    return m;
}

}  // namespace

std::optional<std::vector<std::vector<Tri>>> mirroredCut(const Grid& g, int pieceCount,
                                                         double split, const GrowParams& p,
                                                         Rng& rng) {
    const int half = g.w / 2;
    const bool middleColumn = g.w % 2 == 1;
    // The middle grid is half + 1 wide so that its cells keep the x they have in the whole grid.
    Grid left(half, g.h), middle(half + 1, g.h);
    for (int y = 0; y < g.h; ++y) {
        for (int x = 0; x < half; ++x) left.ref(x, y) = g.at(x, y);
        if (middleColumn) middle.ref(half, y) = g.at(half, y);
    }
    UnitGraph graph = unitsOfGrid(left, split, rng);
    const size_t sideUnits = graph.units.size();
    for (int y = 0; y < g.h; ++y)
        if (middle.at(half, y) == Q_FULL) {
            Grid one(half + 1, g.h);
            one.ref(half, y) = Q_FULL;
            graph.units.push_back(unitsOfGrids({one}).units.front());
        } else if (middle.at(half, y) != 0) {
            // A half cell on the axis is not its own mirror image, so it allows no symmetric cut.
            return std::nullopt;
        }
    // The links made by unitsOfGrid cover the left half only; growRegions needs them for the added
    // cells too.
    linkUnits(graph);
    const int regions = (pieceCount + 1) / 2 + rng.below(2);
    const auto owner = growRegions(graph, regions, p, rng);
    if (!owner) return std::nullopt;
    std::vector<bool> central(static_cast<size_t>(regions), false),
        atAxis(static_cast<size_t>(regions), false);
    for (size_t u = 0; u < graph.units.size(); ++u) {
        if (u >= sideUnits) central[static_cast<size_t>((*owner)[u])] = true;
        for (const Tri& t : graph.units[u].tris)
            for (const Pt& q : t.p)
                if (!middleColumn && q.x == half) atAxis[static_cast<size_t>((*owner)[u])] = true;
    }
    int count = 0;
    std::vector<int> joinable;
    for (int k = 0; k < regions; ++k) {
        count += central[static_cast<size_t>(k)] ? 1 : 2;
        if (!central[static_cast<size_t>(k)] && atAxis[static_cast<size_t>(k)])
            joinable.push_back(k);
    }
    rng.shuffle(joinable);
    // Each join turns two pieces into one. For 7 pieces, 4 or 5 regions are grown; with 4 and none
    // central the count is 8, so one pair is joined.
    const int joins = count - pieceCount;
    if (joins < 0 || joins > static_cast<int>(joinable.size())) return std::nullopt;
    for (int k = 0; k < joins; ++k)
        central[static_cast<size_t>(joinable[static_cast<size_t>(k)])] = true;
    std::vector<std::vector<Tri>> pieces;
    for (int k = 0; k < regions; ++k) {
        std::vector<Tri> side, mirror, own;
        for (size_t u = 0; u < graph.units.size(); ++u) {
            if ((*owner)[u] != k) continue;
            for (const Tri& t : graph.units[u].tris) {
                if (u >= sideUnits) {
                    own.push_back(t);
                } else {
                    side.push_back(t);
                    mirror.push_back(mirroredTri(t, g.w));
                }
            }
        }
        if (central[static_cast<size_t>(k)]) {
            side.insert(side.end(), mirror.begin(), mirror.end());
            side.insert(side.end(), own.begin(), own.end());
            pieces.push_back(std::move(side));
        } else {
            pieces.push_back(std::move(side));
            pieces.push_back(std::move(mirror));
        }
    }
    GrowParams limits = p;
    // A region within the limit can reach twice its area once joined with its mirror; the extent
    // limit stays as it was.
    limits.maxArea2 *= 2;
    if (!regionsValid(pieces, limits)) return std::nullopt;
    return pieces;
}

}  // namespace mapgen
