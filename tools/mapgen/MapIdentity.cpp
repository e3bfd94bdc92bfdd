/*
 * Turns a map into text keys that are equal when two maps count as the same puzzle, and keeps a
 * register of the keys already taken. A key comes from turning the points, moving them to a common
 * corner, giving each closed path one fixed start and direction, and sorting the paths, so their
 * order in the map plays no part. The register looks up both kinds of key before it records
 * either.
 */
#include "MapIdentity.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

#include "Catalogue.h"

namespace mapgen {

namespace {

using Polygon = std::vector<Pt>;
using Transform = std::function<Pt(Pt)>;

// The eight quarter turns and mirrors of the square.
const std::array<Transform, 8>& symmetries() {
    static const std::array<Transform, 8> all = {
        [](Pt p) { return Pt{p.x, p.y}; },  [](Pt p) { return Pt{-p.x, p.y}; },
        [](Pt p) { return Pt{p.x, -p.y}; }, [](Pt p) { return Pt{-p.x, -p.y}; },
        [](Pt p) { return Pt{p.y, p.x}; },  [](Pt p) { return Pt{-p.y, p.x}; },
        [](Pt p) { return Pt{p.y, -p.x}; }, [](Pt p) { return Pt{-p.y, -p.x}; },
    };
    return all;
}

// Without a point the result stays at INT_MAX; canonicalCycle then has nothing to subtract it
// from.
Pt lowestCorner(const std::vector<Polygon>& polys) {
    Pt lo{INT_MAX, INT_MAX};
    for (const Polygon& poly : polys)
        for (const Pt& p : poly) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    return lo;
}

// The polygon moved by -`by`, starting at its smallest corner and running the way that reads
// smaller, so that the same closed path always gives the same list.
Polygon canonicalCycle(const Polygon& poly, Pt by) {
    Polygon moved;
    for (const Pt& p : poly) moved.push_back({p.x - by.x, p.y - by.y});
    if (moved.empty()) return moved;
    const size_t n = moved.size();
    const size_t start =
        static_cast<size_t>(std::min_element(moved.begin(), moved.end()) - moved.begin());
    Polygon forward, backward;
    for (size_t k = 0; k < n; ++k) {
        forward.push_back(moved[(start + k) % n]);
        // Adding n before taking k away keeps the unsigned index from wrapping below zero. With n
        // = 4 and start = 2, forward reads corners 2, 3, 0, 1 and backward 2, 1, 0, 3.
        backward.push_back(moved[(start + n - k) % n]);
    }
    return std::min(forward, backward);
}

// The comma and the space keep numbers apart: 1,12 and 11,2 would otherwise both read 112.
void appendPolygon(std::string& out, char tag, const Polygon& poly) {
    out += tag;
    for (const Pt& p : poly) out += std::to_string(p.x) + ',' + std::to_string(p.y) + ' ';
}

std::string keyUnder(const MapData& map, const Transform& t) {
    std::vector<Polygon> outlines;
    for (const Polygon& o : map.outlines) {
        Polygon turned;
        for (const Pt& p : o) turned.push_back(t(p));
        outlines.push_back(std::move(turned));
    }
    // One corner for all outlines keeps their places relative to each other, so a hole that lies
    // elsewhere gives another key.
    const Pt origin = lowestCorner(outlines);
    for (Polygon& o : outlines) o = canonicalCycle(o, origin);
    std::sort(outlines.begin(), outlines.end());
    // Pieces are dragged one by one, so each shape counts wherever it lies.
    std::vector<Polygon> shapes;
    for (const Piece& piece : map.pieces) {
        Polygon turned;
        for (const Pt& p : piece.hull) turned.push_back(t(p));
        shapes.push_back(shapeOf(turned));
    }
    std::sort(shapes.begin(), shapes.end());
    std::string key;
    for (const Polygon& o : outlines) appendPolygon(key, 's', o);
    for (const Polygon& s : shapes) appendPolygon(key, 'p', s);
    return key;
}

}  // namespace

std::vector<Pt> shapeOf(const std::vector<Pt>& hull) {
    return canonicalCycle(hull, lowestCorner({hull}));
}

std::string translationKey(const MapData& map) { return keyUnder(map, symmetries().front()); }

std::string symmetryKey(const MapData& map) {
    std::string best;
    for (const Transform& t : symmetries()) {
        std::string key = keyUnder(map, t);
        if (best.empty() || key < best) best = std::move(key);
    }
    return best;
}

std::string mapLabel(const MapRef& ref) { return ref.world + "_" + mapName(ref.index); }

std::optional<MapRef> RepeatRegister::claim(const MapRef& ref, const MapData& map) {
    const std::string moved = translationKey(map);
    if (const auto found = anyWorld.find(moved); found != anyWorld.end()) return found->second;
    // The world name in front limits turned and mirrored repeats to one world; a plain move is
    // caught across worlds above.
    const std::string turned = ref.world + '|' + symmetryKey(map);
    if (const auto found = sameWorld.find(turned); found != sameWorld.end()) return found->second;
    anyWorld.emplace(moved, ref);
    sameWorld.emplace(turned, ref);
    return std::nullopt;
}

}  // namespace mapgen
