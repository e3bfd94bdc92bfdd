/*
 * Derives a map's hulls, outlines and size from the triangles of its pieces, which are the only
 * input.
 */
#include "MapData.h"

#include <algorithm>
#include <climits>

namespace mapgen {

std::vector<Tri> allTriangles(const MapData& map) {
    std::vector<Tri> tris;
    for (const Piece& p : map.pieces) tris.insert(tris.end(), p.tris.begin(), p.tris.end());
    return tris;
}

namespace {

Pt minCorner(const std::vector<Tri>& tris) {
    Pt lo{INT_MAX, INT_MAX};
    for (const Tri& t : tris)
        for (const Pt& p : t.p) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    return lo;
}

void shiftMap(MapData& map, Pt by) {
    for (Piece& piece : map.pieces)
        for (Tri& t : piece.tris)
            for (Pt& p : t.p) p = {p.x - by.x, p.y - by.y};
}

}  // namespace

bool finishMap(MapData& map) {
    const std::vector<Tri> before = allTriangles(map);
    if (before.empty()) return false;
    // The shift moves triangles only, so it has to precede the hulls and outlines built from them.
    // A later failure leaves the map shifted and partly filled.
    shiftMap(map, minCorner(before));
    for (Piece& piece : map.pieces) {
        piece.hull = outlineOf(piece.tris);
        if (piece.hull.empty()) return false;
    }
    // Edges between neighbouring pieces cancel, leaving the silhouette, which unlike a piece may
    // have several loops.
    const Loops loops = traceLoops(boundarySteps(allTriangles(map)));
    if (!loops.simple || loops.loops.empty()) return false;
    map.outlines = loops.loops;
    return true;
}

Pt mapSize(const MapData& map) {
    // Starting from (0,0), this equals the size only once finishMap() has moved the map to the
    // origin.
    Pt hi{0, 0};
    for (const Tri& t : allTriangles(map))
        for (const Pt& p : t.p) hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    return hi;
}

}  // namespace mapgen
