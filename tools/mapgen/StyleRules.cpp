/*
 * Tests a finished map against the promises of its style and names the first one broken. The style
 * picks a combination of small geometric tests: some look at the direction of piece edges or the
 * number of hull corners, others at the outlines, the mirror image or the proportions of the whole
 * map. Nothing is changed or remembered between calls. Where a style has both kinds of rule, the
 * pieces are tested before the silhouette, so a map breaking both reports the piece.
 */
#include "StyleRules.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace mapgen {

namespace {

using EdgeTest = bool (*)(int dx, int dy);

bool axisEdge(int dx, int dy) { return dx == 0 || dy == 0; }
bool octantEdge(int dx, int dy) { return axisEdge(dx, dy) || std::abs(dx) == std::abs(dy); }
// The x axis is doubled on this lattice, so a slanted edge runs two across for each one up: (4, 2)
// passes and (2, 2) does not.
bool isometricEdge(int dx, int dy) { return axisEdge(dx, dy) || std::abs(dx) == 2 * std::abs(dy); }

// The modulo closes the polygon by testing the edge from the last point back to the first. An
// empty polygon passes.
bool everyEdge(const std::vector<Pt>& poly, EdgeTest ok) {
    for (size_t k = 0; k < poly.size(); ++k) {
        const Pt a = poly[k], b = poly[(k + 1) % poly.size()];
        if (!ok(b.x - a.x, b.y - a.y)) return false;
    }
    return true;
}

bool everyPieceEdge(const MapData& map, EdgeTest ok) {
    return std::all_of(map.pieces.begin(), map.pieces.end(),
                       [&](const Piece& p) { return everyEdge(p.hull, ok); });
}

bool everyPieceHasCorners(const MapData& map, size_t corners) {
    return std::all_of(map.pieces.begin(), map.pieces.end(),
                       [&](const Piece& p) { return p.hull.size() == corners; });
}

bool isRectangle(const std::vector<Pt>& poly) {
    return poly.size() == 4 && everyEdge(poly, axisEdge);
}

// All sides are axis-parallel by now, so |dx| + |dy| is a side's length and two neighbouring sides
// decide it. For (0,0), (4,0), (4,4) the sums are 4 and 4.
bool isSquare(const std::vector<Pt>& poly) {
    if (!isRectangle(poly)) return false;
    return std::abs(poly[1].x - poly[0].x) + std::abs(poly[1].y - poly[0].y) ==
           std::abs(poly[2].x - poly[1].x) + std::abs(poly[2].y - poly[1].y);
}

// Reflecting x to width - x keeps the silhouette in place only when the map starts at x = 0.
// Mirroring swaps the direction of steps, so both sets store the smaller end first. With width 6,
// the step (1,0)-(2,0) becomes (5,0)-(4,0) and is kept as (4,0)-(5,0).
bool mirrorSymmetric(const MapData& map) {
    const int width = mapSize(map).x;
    std::set<Step> steps, mirrored;
    for (const Step& s : boundarySteps(allTriangles(map))) {
        steps.insert(s.a < s.b ? s : Step{s.b, s.a});
        const Step m{{width - s.a.x, s.a.y}, {width - s.b.x, s.b.y}};
        mirrored.insert(m.a < m.b ? m : Step{m.b, m.a});
    }
    return steps == mirrored;
}

// Each outline is tested alone, so two squares of different sizes pass.
bool squareOutlines(const MapData& map, size_t count) {
    return map.outlines.size() == count &&
           std::all_of(map.outlines.begin(), map.outlines.end(), isSquare);
}

}  // namespace

std::string styleFault(const MapData& map, Style style) {
    switch (style) {
        case Style::BLOCKS:
        case Style::CHAOTIC:
            return everyPieceEdge(map, axisEdge) ? "" : "a piece is not a block piece";
        case Style::SQUARE_BOARD:
            if (!everyPieceEdge(map, axisEdge)) return "a piece is not a block piece";
            return squareOutlines(map, 1) ? "" : "the silhouette is not a square";
        case Style::BLOCK_SYMMETRY:
            if (!everyPieceEdge(map, axisEdge)) return "a piece is not a block piece";
            return mirrorSymmetric(map) ? "" : "the silhouette is not mirror-symmetric";
        case Style::BLOCK_DOUBLE:
            if (!everyPieceEdge(map, axisEdge)) return "a piece is not a block piece";
            return map.outlines.size() == 2 ? "" : "the silhouette is not two outlines";
        case Style::SQUARE:
            return squareOutlines(map, 1) ? "" : "the silhouette is not a square";
        case Style::RECTANGLES:
            return map.outlines.size() == 1 && isRectangle(map.outlines[0])
                       ? ""
                       : "the silhouette is not a rectangle";
        case Style::TWIN_SQUARES:
            return squareOutlines(map, 2) ? "" : "the silhouette is not two squares";
        case Style::TRIANGLES:
            if (!everyPieceHasCorners(map, 3)) return "a piece is not a triangle";
            return squareOutlines(map, 1) ? "" : "the silhouette is not a square";
        case Style::QUADRANGLES:
            if (!everyPieceHasCorners(map, 4)) return "a piece is not four-sided";
            return squareOutlines(map, 1) ? "" : "the silhouette is not a square";
        case Style::SHAPES_QUADS:
            return everyPieceHasCorners(map, 4) ? "" : "a piece is not four-sided";
        case Style::SHAPES_DOUBLE:
            return map.outlines.size() == 2 ? "" : "the silhouette is not two outlines";
        case Style::SYMMETRY:
            return mirrorSymmetric(map) ? "" : "the silhouette is not mirror-symmetric";
        case Style::CLASSIC:
        case Style::DEGREES45:
            return everyPieceEdge(map, octantEdge)
                       ? ""
                       : "a piece edge is not at a multiple of 45 degrees";
        case Style::ISOMETRIC:
            return everyPieceEdge(map, isometricEdge) ? ""
                                                      : "a piece edge is not on the isometric grid";
        case Style::WALLS: {
            const Pt size = mapSize(map);
            // With an aspect of 1.5, a wall 4 high must be at least 6 wide.
            return size.x >= WALL_ASPECT * size.y ? "" : "the wall is not wide and low";
        }
        // These styles promise nothing that is tested here.
        case Style::INTRO:
        case Style::BONUS:
        case Style::Shapes:
        case Style::SPIKES:
            return "";
    }
    return "";
}

}  // namespace mapgen
