/*
 * Makes puzzle maps from a seed and puts the maps of a world in order. generateMap repeats the
 * same path until a map passes: piecesFor chooses a recipe by the world's style, the recipe draws
 * a silhouette and cuts it into triangle lists, and assemble turns these into a finished map. A
 * step that finds nothing returns an empty optional, which costs one try and is no error. The
 * steps for one map share one Rng, so adding, removing or moving a draw changes what comes after
 * it in that map. orderWorld runs on a complete world, since scores and fixed pieces depend on all
 * its maps.
 */
#include "Generator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Cutting.h"
#include "Difficulty.h"
#include "Lattice.h"
#include "MirrorCut.h"
#include "Partition.h"
#include "Rng.h"
#include "Silhouettes.h"
#include "StyleRules.h"

namespace mapgen {

namespace {

using PieceTris = std::vector<std::vector<Tri>>;

// How one map is asked for: its place in the world and what the world wants.
struct MapRequest {
    // Held by reference, so a request must not outlive the world it was made for.
    const WorldSpec& world;
    int index;
    int pieces;
    double progress;  ///< 0 for the first map of the world, 1 for the last
    // Average size wanted; the limits for single pieces are derived from it.
    double areaPerPiece;
    int attempt = 0;  ///< how many tries this map has had
};

constexpr int MAP_TRIES = 400;
constexpr double BASE_AREA = 2.5;    // cells per piece on the first map of a world
constexpr double AREA_GROWTH = 1.5;  // added by the last map of a world
constexpr double HARD_AREA = 0.6;    // added per hardness step
// A map drawn again because it repeated another is this much larger per round: the smallest
// maps have too few different cuts at their first size.
constexpr double ROUND_AREA_GROWTH = 0.15;

double targetArea(const MapRequest& r) { return r.pieces * r.areaPerPiece; }

// Settings shift with progress and hardness, so later maps and harder worlds are cut differently
// from the same silhouette. The area limits are in half cells: at 2.5 cells per piece they are 2
// and 13, so a piece may have from 1 to 6.5 cells.
GrowParams mixedParams(const MapRequest& r) {
    GrowParams p;
    const double d = r.progress;
    const int h = r.world.hardness;
    p.compact = 1.2 - 0.5 * d - 0.2 * h;
    p.pull = 0.8;
    p.noise = 0.8 + 0.8 * d + 0.3 * h;
    p.sizeSpread = 0.25 + 0.15 * d;
    p.minArea2 = std::max(2, static_cast<int>(r.areaPerPiece * 2 * 0.4));
    p.maxArea2 = static_cast<int>(r.areaPerPiece * 2 * 2.2) + 2;
    p.maxExtent = 6;
    p.cornerTarget = 4.5 + 2.0 * d + 0.6 * h;
    return p;
}

// Runs from 0.08 to 0.28 over a world of hardness 0, and each hardness step adds 0.08. Block cuts
// do not use it and pass 0.
double splitChance(const MapRequest& r) {
    return 0.08 + 0.2 * r.progress + 0.08 * r.world.hardness;
}

// Pieces of a silhouette grown region by region; a silhouette in several parts is cut part by
// part, each receiving pieces in proportion to its area.
std::optional<PieceTris> growPieces(const Grid& g, int pieces, double split, const GrowParams& p,
                                    Rng& rng) {
    const std::vector<Grid> parts = components(g);
    // Each part needs at least one piece of its own.
    if (static_cast<int>(parts.size()) > pieces) return std::nullopt;
    const int total = g.quarters();
    // After one piece each, every further piece goes to the part furthest below its fair share,
    // the earlier part winning a tie. Parts of 30 and 10 quarters with 8 pieces have fair shares
    // of 6 and 2, and end with exactly those. The shares always add up to the wanted count.
    std::vector<int> share(parts.size(), 1);
    int given = static_cast<int>(parts.size());
    while (given < pieces) {
        size_t neediest = 0;
        double most = -1;
        for (size_t i = 0; i < parts.size(); ++i) {
            const double want =
                static_cast<double>(parts[i].quarters()) * pieces / total - share[i];
            if (want > most) {
                most = want;
                neediest = i;
            }
        }
        ++share[neediest];
        ++given;
    }
    PieceTris result;
    for (size_t i = 0; i < parts.size(); ++i) {
        const UnitGraph graph = unitsOfGrid(parts[i], split, rng);
        const auto owner = growRegions(graph, share[i], p, rng);
        // One part that cannot be cut spoils the whole map, because the pieces of the others would
        // be too few.
        if (!owner) return std::nullopt;
        for (auto& tris : regionTriangles(graph, *owner, share[i]))
            result.push_back(std::move(tris));
    }
    return result;
}

PieceTris gridPieces(const std::vector<Grid>& grids) {
    PieceTris result;
    for (const Grid& g : grids) result.push_back(gridTriangles(g));
    return result;
}

PieceTris polygonPieces(const std::vector<Polygon>& polys) {
    PieceTris result;
    for (const Polygon& p : polys) result.push_back(triangulateConvex(p));
    return result;
}

// A randomly turned or mirrored copy when the shape allows it.
Grid varied(const Shape& s, Rng& rng) {
    Grid g = s.grid;
    if (s.turnable) {
        for (int k = rng.below(4); k > 0; --k) g = rotated(g);
        if (rng.chance(0.5)) g = mirrored(g);
    } else if (rng.chance(0.5) && !isMirrorSymmetric(g)) {
        g = mirrored(g);
    }
    return g;
}

// A shape from the list whose area suits the request, scaled up when that fits better.
// Consecutive maps of a world take turns through the fitting shapes, so pictures rarely repeat.
std::optional<Grid> pickShape(const std::vector<Shape>& shapes, double wantCells, int maxW,
                              int maxH, const MapRequest& r, Rng& rng,
                              const std::function<bool(const Grid&)>& accept = {}) {
    // Close sizes first; a looser fit only when no shape comes close.
    constexpr double TOLERANCES[][2] = {{0.75, 1.35}, {0.55, 1.8}};
    // For 20 wanted cells the first round takes shapes of 15 to 27 cells, the second 11 to 36.
    for (const auto& tolerance : TOLERANCES) {
        std::vector<Grid> fitting;
        for (const Shape& s : shapes)
            for (int factor = 1; factor <= 2; ++factor) {
                const Grid g = factor == 1 ? varied(s, rng) : scaledUp(varied(s, rng), factor);
                const double cells = g.quarters() / 4.0;
                if (cells < wantCells * tolerance[0] || cells > wantCells * tolerance[1]) continue;
                if (g.w > maxW || g.h > maxH) continue;
                // The test sees the copy already turned and scaled, which is the one that would be
                // used.
                if (accept && !accept(g)) continue;
                fitting.push_back(g);
                // A shape enters the list once, at its own size if that fits, so no shape gets two
                // turns.
                break;
            }
        if (fitting.empty()) continue;
        // The world's name sets the starting point, each map moves one on, and every eight failed
        // tries move one further; a random draw may jump half the list. Start 5, map 3, try 16 and
        // a jump in a list of 10 give 5 + 3 + 2 + 5 = 15, so entry 5.
        const size_t turn = static_cast<size_t>(hashText(r.world.name) % 97) +
                            static_cast<size_t>(r.index) + static_cast<size_t>(r.attempt / 8) +
                            static_cast<size_t>(rng.below(2)) * (fitting.size() / 2);
        return fitting[turn % fitting.size()];
    }
    return std::nullopt;
}

// Side of the square nearest to the wanted area, kept within the limits: 20 cells have a root of
// 4.47 and give side 4.
int sideFor(double cells, int lo, int hi) {
    return std::clamp(static_cast<int>(std::lround(std::sqrt(cells))), lo, hi);
}

// The area is drawn within 10 percent of the target, so a new try may get another side.
Grid squareFor(const MapRequest& r, Rng& rng) {
    const int side = sideFor(targetArea(r) * (0.9 + 0.2 * rng.unit()), 2, 10);
    return rectangleGrid(side, side);
}

// The long side is worked out from the rounded short side, which keeps the area close: 20 cells at
// aspect 2 give 3 by 7. Its lower limit is one more than the short side, so the result is not a
// square.
Grid rectangleFor(const MapRequest& r, Rng& rng) {
    const double aspect = 1.3 + rng.unit() * 1.7;
    const double cells = targetArea(r);
    int shortSide = std::max(2, static_cast<int>(std::lround(std::sqrt(cells / aspect))));
    int longSide =
        std::clamp(static_cast<int>(std::lround(cells / shortSide)), shortSide + 1, MAX_MAP_CELLS);
    shortSide = std::min(shortSide, 10);
    return rng.chance(0.5) ? rectangleGrid(shortSide, longSide)
                           : rectangleGrid(longSide, shortSide);
}

std::optional<PieceTris> mixedCut(const Grid& g, const MapRequest& r, Rng& rng) {
    return growPieces(g, r.pieces, splitChance(r), mixedParams(r), rng);
}

// Grows pieces with a split chance of 0. The smallest area is rounded down to an even number of
// half cells, so 7 becomes 6, but stays at least 4, which is two cells. The compact value given is
// for the first map and falls by 0.4 over the world.
std::optional<PieceTris> blockCut(const Grid& g, const MapRequest& r, Rng& rng,
                                  double compact = 1.2, double pull = 0.8) {
    GrowParams p = mixedParams(r);
    p.compact = compact - 0.4 * r.progress;
    p.pull = pull;
    p.minArea2 = std::max(4, p.minArea2 - p.minArea2 % 2);
    p.cornerTarget = 5.0 + 2.0 * r.progress + 0.5 * r.world.hardness;
    return growPieces(g, r.pieces, 0.0, p, rng);
}

// Balance falls from 1.5 to 0.5 over a world, so later maps care less for equal halves. The
// smallest piece is 0.3 of the average but at least one cell: 2.5 cells per piece give 4 quarters,
// 5 cells give 6.
std::optional<PieceTris> lineCut(const Grid& g, const MapRequest& r, Rng& rng, double diagonal) {
    CutParams p;
    p.diagonalWeight = diagonal;
    p.balance = 1.5 - r.progress;
    p.minQuarters = std::max(4, static_cast<int>(r.areaPerPiece * 4 * 0.3));
    auto grids = cutAlongLines(g, r.pieces, p, rng);
    if (!grids) return std::nullopt;
    return gridPieces(*grids);
}

// About three maps in ten start from a square, one in ten from a rectangle and the rest from a
// picture. If no picture fits, a square takes its place, so the try is not lost.
std::optional<PieceTris> classicMap(const MapRequest& r, Rng& rng) {
    const double pick = rng.unit();
    if (pick < 0.3) return lineCut(squareFor(r, rng), r, rng, 0.55);
    if (pick < 0.4) return lineCut(rectangleFor(r, rng), r, rng, 0.55);
    auto shape = pickShape(pictureShapes(), targetArea(r), MAX_MAP_CELLS, MAX_MAP_CELLS, r, rng);
    if (!shape) return lineCut(squareFor(r, rng), r, rng, 0.55);
    return lineCut(*shape, r, rng, 0.5);
}

// Cuts a picture with half the usual split chance. There is no fallback silhouette: if nothing
// fits, the try fails.
std::optional<PieceTris> shapesMap(const MapRequest& r, Rng& rng) {
    auto shape = pickShape(pictureShapes(), targetArea(r), MAX_MAP_CELLS, MAX_MAP_CELLS, r, rng);
    if (!shape) return std::nullopt;
    MapRequest softer = r;
    return growPieces(*shape, r.pieces, splitChance(softer) * 0.5, mixedParams(r), rng);
}

std::optional<PieceTris> blocksMap(const MapRequest& r, Rng& rng) {
    const double pick = rng.unit();
    if (pick < 0.55) {
        // When no listed shape fits, pick is still below 0.8, so control runs on into the blob
        // case.
        if (auto shape =
                pickShape(blockShapes(), targetArea(r), MAX_MAP_CELLS, MAX_MAP_CELLS, r, rng))
            return blockCut(*shape, r, rng);
    }
    if (pick < 0.8) {
        const int side = sideFor(targetArea(r) * 1.3, 3, 10);
        return blockCut(blobGrid(side, side, 3, rng), r, rng);
    }
    return blockCut(rectangleFor(r, rng), r, rng);
}

std::optional<PieceTris> wallsMap(const MapRequest& r, Rng& rng) {
    const double cells = targetArea(r);
    // Body rows grow with the area; a tower may add one more row, and the wall stays wide.
    constexpr double ROW_CELLS[] = {30.0, 48.0};
    const int h = cells < ROW_CELLS[0] ? 3 : cells < ROW_CELLS[1] ? 4 : 5;
    // Leaves room for one extra row, so that a wall with a tower can still meet the aspect limit.
    const int narrowest = static_cast<int>(std::ceil(WALL_ASPECT * (h + 1)));
    // Divides by half a row less than the height, so 35 cells with 4 rows give a width of 10
    // before the limits.
    const int w =
        std::clamp(static_cast<int>(std::lround(cells / (h - 0.5))), narrowest, MAX_MAP_CELLS);
    GrowParams p = mixedParams(r);
    p.horizontal = 0.6;
    const Grid wall = wallGrid(w, h, rng);
    // The grid's real size decides, since it may differ from the size asked for.
    if (wall.w < WALL_ASPECT * wall.h) return std::nullopt;
    return growPieces(wall, r.pieces, splitChance(r) * 0.5, p, rng);
}

std::optional<PieceTris> quadranglesMap(const MapRequest& r, Rng& rng) {
    // Even sides: odd ones leave too few lattice points on slanted cuts to cut them again.
    const int side = sideFor(targetArea(r) / 4, 2, 4) * 2;
    PolyParams p;
    p.minAngle = 35.0 - 5.0 * r.progress;
    // The limit is twice an area, so the plain cell count per piece means half an average piece.
    p.minArea2 = static_cast<int>(r.areaPerPiece);
    const Polygon square{{0, 0}, {side, 0}, {side, side}, {0, side}};
    auto polys = splitIntoQuads({square}, r.pieces, p, rng);
    if (!polys) return std::nullopt;
    return polygonPieces(*polys);
}

std::optional<PieceTris> trianglesMap(const MapRequest& r, Rng& rng) {
    const int side = sideFor(targetArea(r) / 4, 2, 4) * 2;
    PolyParams p;
    // Just low enough for the right triangle with legs 1 and 2, whose smallest corner is about
    // 26.6 degrees.
    p.minAngle = 26.0;
    p.minArea2 = std::max(2, static_cast<int>(r.areaPerPiece * 0.6));
    auto polys = splitIntoTriangles(side, r.pieces, p, rng);
    if (!polys) return std::nullopt;
    return polygonPieces(*polys);
}

// Four-sided start layouts that read as pictures, in units that the map scales up; every start
// piece is already an acceptable piece (45-degree slopes, no side more than twice another).
struct QuadLayout {
    int width, height;  ///< size in units
    std::vector<Polygon> quads;
};

// Built on the first call and kept, so references into it stay valid.
const std::vector<QuadLayout>& quadLayouts() {
    static const std::vector<QuadLayout> LAYOUTS = {
        {4, 4, {{{1, 0}, {3, 0}, {4, 1}, {0, 1}}, {{0, 1}, {4, 1}, {4, 4}, {0, 4}}}},  // house
        {4, 3, {{{1, 0}, {3, 0}, {3, 2}, {1, 2}}, {{0, 2}, {4, 2}, {3, 3}, {1, 3}}}},  // boat
        {3, 3, {{{0, 1}, {2, 1}, {2, 2}, {0, 2}}, {{2, 0}, {3, 1}, {3, 2}, {2, 3}}}},  // arrow
        {4, 2, {{{1, 0}, {3, 0}, {4, 1}, {0, 1}}, {{0, 1}, {4, 1}, {3, 2}, {1, 2}}}},  // hexagon
        {4, 4, {{{2, 0}, {4, 2}, {2, 4}, {0, 2}}}},                                    // diamond
        {3,
         3,
         {{{1, 0}, {2, 0}, {2, 1}, {1, 1}},
          {{0, 1}, {1, 1}, {1, 2}, {0, 2}},
          {{1, 1}, {2, 1}, {2, 2}, {1, 2}},
          {{2, 1}, {3, 1}, {3, 2}, {2, 2}},
          {{1, 2}, {2, 2}, {2, 3}, {1, 3}}}},  // plus
        {4,
         3,
         {{{0, 0}, {2, 0}, {2, 1}, {0, 1}},
          {{2, 0}, {4, 0}, {4, 1}, {2, 1}},
          {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}},                                          // T
        {4, 4, {{{0, 2}, {2, 2}, {2, 4}, {0, 4}}, {{2, 0}, {4, 0}, {4, 4}, {2, 4}}}},  // steps
        {3, 4, {{{0, 0}, {2, 0}, {3, 1}, {1, 1}}, {{1, 1}, {3, 1}, {3, 4}, {1, 4}}}},  // flag
    };
    return LAYOUTS;
}

std::optional<PieceTris> shapesQuadsMap(const MapRequest& r, Rng& rng) {
    // Each map and each failed try moves on to the next layout, so one that cannot be cut does not
    // use up all tries.
    const QuadLayout& layout =
        quadLayouts()[static_cast<size_t>(r.index + r.attempt) % quadLayouts().size()];
    double units = 0;
    // The absolute value makes the area independent of the direction in which the corners are
    // listed.
    for (const Polygon& q : layout.quads) units += std::llabs(polygonArea2(q)) / 2.0;
    const int fits = MAX_MAP_CELLS / std::max(layout.width, layout.height);
    // Area grows with the square of the scale, hence the root. The house has 15 units; for 50
    // cells the root of 50 / 15 is 1.83, which gives scale 2 if the map limit allows it.
    const int scale =
        std::clamp(static_cast<int>(std::lround(std::sqrt(targetArea(r) / units))), 1, fits);
    // Scaled in a copy, because the layout table is shared by all maps.
    std::vector<Polygon> start = layout.quads;
    for (Polygon& q : start)
        for (Pt& p : q) p = {p.x * scale, p.y * scale};
    PolyParams p;
    p.minAngle = 30.0;
    p.minArea2 = static_cast<int>(r.areaPerPiece);
    auto polys = splitIntoQuads(start, r.pieces, p, rng);
    if (!polys) return std::nullopt;
    return polygonPieces(*polys);
}

// Each square gets half of the target area, so both together match it, within the limits of 3 to 5
// cells a side.
std::optional<PieceTris> twinSquaresMap(const MapRequest& r, Rng& rng) {
    const int side = sideFor(targetArea(r) / 2, 3, 5);
    const Grid square = rectangleGrid(side, side);
    return mixedCut(pairGrid(square, square, rng.chance(0.6)), r, rng);
}

std::optional<PieceTris> spikesMap(const MapRequest& r, Rng& rng) {
    const int side = sideFor(targetArea(r) * 0.8, 3, 8);
    // The bounds grow with the side: a square of side 6 gets bounds of 5 and 8.
    const int spikes = rng.range(2 + side / 2, 2 + side);
    return mixedCut(spikedSquare(side, spikes, rng), r, rng);
}

std::optional<PieceTris> degreesMap(const MapRequest& r, Rng& rng) {
    const double cells = targetArea(r);
    const int size = std::clamp(static_cast<int>(std::lround(std::sqrt(cells * 1.4))), 4, 10);
    // At most half the size, so the cuts at two corners of one side cannot overlap.
    const int cut = rng.range(1, size / 2);
    return lineCut(octagonGrid(size, size, cut), r, rng, 0.75);
}

std::optional<PieceTris> doubleMap(const MapRequest& r, Rng& rng, const std::vector<Shape>& shapes,
                                   bool blocks) {
    const double half = targetArea(r) / 2;
    const bool stacked = rng.chance(0.5);
    // Along the joining direction each outline may take half the limit after one cell is set
    // aside; across it, the full limit.
    const int maxW = stacked ? MAX_MAP_CELLS : (MAX_MAP_CELLS - 1) / 2;
    const int maxH = stacked ? (MAX_MAP_CELLS - 1) / 2 : MAX_MAP_CELLS;
    MapRequest other = r;
    // Only the index changes, so size and progress stay those of the real map.
    other.index += MAPS_PER_WORLD / 2;  // a different picture for the second outline
    auto first = pickShape(shapes, half, maxW, maxH, r, rng);
    auto second = pickShape(shapes, half, maxW, maxH, other, rng);
    if (!first || !second) return std::nullopt;
    const Grid pair = pairGrid(*first, *second, stacked);
    return blocks ? blockCut(pair, r, rng) : mixedCut(pair, r, rng);
}

Grid symmetricBlob(const MapRequest& r, Rng& rng, bool halves) {
    const int side = sideFor(targetArea(r) * 1.2, 4, 10);
    Grid left = blobGrid(side / 2, side, 2, rng);
    if (halves) {
        // Bevel the outer corners so the silhouette has 45-degree edges too.
        if (left.at(0, 0) == Q_FULL) left.ref(0, 0) = Q_RIGHT | Q_BOTTOM;
        if (left.at(0, left.h - 1) == Q_FULL) left.ref(0, left.h - 1) = Q_TOP | Q_RIGHT;
    }
    return mirrorCompleted(left);
}

std::optional<PieceTris> symmetryMap(const MapRequest& r, Rng& rng, bool blocks) {
    const auto symmetric = [](const Grid& g) { return isMirrorSymmetric(g); };
    const auto& shapes = blocks ? blockShapes() : pictureShapes();
    std::optional<Grid> g;
    // Without a fitting symmetric shape, or in the other four cases of ten, a blob is mirrored
    // instead.
    if (rng.chance(0.6))
        g = pickShape(shapes, targetArea(r), MAX_MAP_CELLS, MAX_MAP_CELLS, r, rng, symmetric);
    if (!g) g = symmetricBlob(r, rng, !blocks);
    // The outline test applies to listed shapes and blobs alike, and the silhouette must be in one
    // part.
    if (!hasSimpleOutlines(*g) || components(*g).size() != 1) return std::nullopt;
    GrowParams p = mixedParams(r);
    if (blocks) p.minArea2 = std::max(2, p.minArea2 - p.minArea2 % 2);
    return mirroredCut(*g, r.pieces, blocks ? 0.0 : splitChance(r), p, rng);
}

std::optional<PieceTris> isometricMap(const MapRequest& r, Rng& rng) {
    // Pieces are made of whole cube faces (or half faces when the stack has too few), so the
    // puzzle keeps the look of the drawing.
    const auto& stacks = cubeStacks();
    // Neighbouring maps start 7 stacks apart, while a failed try moves on by one.
    const CubeStack& stack = stacks[static_cast<size_t>(r.index * 7 + r.attempt) % stacks.size()];
    // Whole faces are used only when there are at least two more than pieces: 8 pieces need 10
    // faces. With as many faces as pieces, each piece would be a single face and nothing would be
    // left to choose.
    const bool halves = cubeFaces(stack, false).size() < static_cast<size_t>(r.pieces) + 2;
    const std::vector<Grid> faces = cubeFaces(stack, halves);
    if (faces.size() < static_cast<size_t>(r.pieces)) return std::nullopt;
    Grid whole(faces.front().w, faces.front().h);
    for (const Grid& f : faces) paste(whole, f, 0, 0);
    // The width is checked doubled because x is stretched at the end.
    if (trimmed(whole).w * 2 > MAX_MAP_CELLS || !hasSimpleOutlines(whole)) return std::nullopt;
    const UnitGraph graph = unitsOfGrids(faces);
    GrowParams p = mixedParams(r);
    p.minArea2 = 2;
    // Large enough to put no real limit on piece size; the units are whole faces, so limits based
    // on average area do not suit them.
    p.maxArea2 = 1 << 20;
    p.maxExtent = MAX_MAP_CELLS;
    auto owner = growRegions(graph, r.pieces, p, rng);
    if (!owner) return std::nullopt;
    PieceTris pieces = regionTriangles(graph, *owner, r.pieces);
    // Stretches the drawing sideways after the cut, so that a 45-degree edge becomes one of two
    // across and one down. Doing it earlier would take the faces off the lattice on which they are
    // joined.
    for (auto& tris : pieces)
        for (Tri& t : tris)
            for (Pt& q : t.p) q.x *= 2;
    return pieces;
}

std::optional<PieceTris> squareBoardMap(const MapRequest& r, Rng& rng) {
    return blockCut(squareFor(r, rng), r, rng, 0.8);
}

// The compact weight is negative here, going from -0.8 to -1.2 over the world, where other block
// cuts keep it positive.
std::optional<PieceTris> chaoticMap(const MapRequest& r, Rng& rng) {
    const int side = sideFor(targetArea(r) * 1.4, 4, 10);
    return blockCut(blobGrid(side, side, 4, rng), r, rng, -0.8, 0.05);
}

// Squares and rectangles take turns; the first eight maps get block pieces, the later ones a mixed
// cut.
std::optional<PieceTris> introMap(const MapRequest& r, Rng& rng) {
    const Grid g = r.index % 2 == 0 ? squareFor(r, rng) : rectangleFor(r, rng);
    return r.index < 8 ? blockCut(g, r, rng) : mixedCut(g, r, rng);
}

// Goes round four recipes by map index, so neighbouring maps differ in kind.
std::optional<PieceTris> bonusMap(const MapRequest& r, Rng& rng) {
    switch (r.index % 4) {
        case 0:
            return shapesMap(r, rng);
        case 1:
            return classicMap(r, rng);
        case 2:
            return spikesMap(r, rng);
        default:
            return symmetryMap(r, rng, false);
    }
}

// The switch has no default, so a compiler can warn when a style is added without a recipe. A
// value outside the list gives nothing and would use up every try.
std::optional<PieceTris> piecesFor(const MapRequest& r, Rng& rng) {
    switch (r.world.style) {
        case Style::INTRO:
            return introMap(r, rng);
        case Style::BONUS:
            return bonusMap(r, rng);
        case Style::SQUARE:
            return mixedCut(squareFor(r, rng), r, rng);
        case Style::CLASSIC:
            return classicMap(r, rng);
        case Style::Shapes:
            return shapesMap(r, rng);
        case Style::RECTANGLES:
            return mixedCut(rectangleFor(r, rng), r, rng);
        case Style::BLOCKS:
            return blocksMap(r, rng);
        case Style::WALLS:
            return wallsMap(r, rng);
        case Style::QUADRANGLES:
            return quadranglesMap(r, rng);
        case Style::TWIN_SQUARES:
            return twinSquaresMap(r, rng);
        case Style::SPIKES:
            return spikesMap(r, rng);
        case Style::TRIANGLES:
            return trianglesMap(r, rng);
        case Style::DEGREES45:
            return degreesMap(r, rng);
        case Style::SHAPES_DOUBLE:
            return doubleMap(r, rng, pictureShapes(), false);
        case Style::SHAPES_QUADS:
            return shapesQuadsMap(r, rng);
        case Style::SYMMETRY:
            return symmetryMap(r, rng, false);
        case Style::ISOMETRIC:
            return isometricMap(r, rng);
        case Style::SQUARE_BOARD:
            return squareBoardMap(r, rng);
        case Style::BLOCK_SYMMETRY:
            return symmetryMap(r, rng, true);
        case Style::BLOCK_DOUBLE:
            return doubleMap(r, rng, blockShapes(), true);
        case Style::CHAOTIC:
            return chaoticMap(r, rng);
    }
    return std::nullopt;
}

// Early maps of the gentle worlds show one piece in place to get the player started.
bool fixesOnePiece(const WorldSpec& world, int index, int pieces) {
    if (world.style == Style::INTRO) return index < 2;
    return world.hardness == 0 && index == 0 && pieces >= 10;
}

// Shuffling first means that ids, which follow the list, tell nothing about the order of the cuts.
// The size is read only after finishMap has succeeded, and a map beyond the limit is refused.
std::optional<MapData> assemble(PieceTris pieces, Rng& rng) {
    rng.shuffle(pieces);
    MapData map;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece p;
        p.id = static_cast<int>(i);
        p.tris = std::move(pieces[i]);
        map.pieces.push_back(std::move(p));
    }
    if (!finishMap(map)) return std::nullopt;
    const Pt size = mapSize(map);
    if (size.x > MAX_MAP_CELLS || size.y > MAX_MAP_CELLS) return std::nullopt;
    return map;
}

// Mixed into the seed of a map drawn again.
constexpr uint64_t ROUND_MIX = 0xD1B54A32D192ED03ull;

}  // namespace

// The same world, index, seed and round give the same map again. With hardness 1 the first map
// gets 3.1 cells per piece, and round 2 makes that 1.3 times as large, about 4.03.
std::optional<MapData> generateMap(const WorldSpec& world, int index, uint64_t seed, int round) {
    const int pieces = piecesForMap(world, index);
    const double progress = index / static_cast<double>(MAPS_PER_WORLD - 1);
    const double area = BASE_AREA + AREA_GROWTH * progress + HARD_AREA * world.hardness;
    MapRequest request{world, index, pieces, progress, area * (1.0 + ROUND_AREA_GROWTH * round)};
    // Each map has its own seed so that a change to one map never moves the others.
    Rng rng(seed ^ hashText(world.name) ^
            (static_cast<uint64_t>(index + 1) * 0x9E3779B97F4A7C15ull) ^
            (static_cast<uint64_t>(round) * ROUND_MIX));
    // The generator is seeded once, outside the loop, so each try goes on in the same stream and
    // draws something new.
    for (int attempt = 0; attempt < MAP_TRIES; ++attempt) {
        request.attempt = attempt;
        auto cut = piecesFor(request, rng);
        // A cut with too few or too many pieces is dropped, because the piece count belongs to the
        // map's place in the world.
        if (!cut || static_cast<int>(cut->size()) != pieces) continue;
        if (auto map = assemble(std::move(*cut), rng)) return map;
    }
    return std::nullopt;
}

// All or nothing: one map that cannot be made empties the result and explains itself in why, which
// is left untouched on success.
std::vector<MapData> generateWorld(const WorldSpec& world, uint64_t seed, std::string& why) {
    std::vector<MapData> maps;
    for (int index = 0; index < MAPS_PER_WORLD; ++index) {
        std::optional<MapData> map = generateMap(world, index, seed, 0);
        if (!map) {
            why = "world " + world.name + " map " + mapName(index) + ": no valid puzzle found";
            return {};
        }
        maps.push_back(std::move(*map));
    }
    return maps;
}

void orderWorld(const WorldSpec& world, std::vector<MapData>& maps) {
    std::vector<double> scores;
    std::vector<int> pieceCounts;
    for (const MapData& map : maps) {
        // Measured before any piece is fixed, so the scores compare the maps with all pieces
        // loose.
        scores.push_back(measureDifficulty(map).score());
        pieceCounts.push_back(static_cast<int>(map.pieces.size()));
    }
    std::vector<MapData> ordered;
    // Each index occurs once in the order, so no map is moved from twice.
    for (int from : risingOrder(scores, pieceCounts))
        ordered.push_back(std::move(maps[static_cast<size_t>(from)]));
    maps = std::move(ordered);
    // The fixed piece goes first so that its "w" is followed by the next piece's "i".
    for (size_t index = 0; index < maps.size(); ++index) {
        MapData& map = maps[index];
        const int pieces = static_cast<int>(map.pieces.size());
        // A map with one piece is left alone, since fixing it would solve the map.
        if (pieces > 1 && fixesOnePiece(world, static_cast<int>(index), pieces))
            map.pieces.front().fixed = true;
    }
}

}  // namespace mapgen
