/*
 * Builds the silhouettes that puzzles are cut from, as grids whose cells are split by their
 * diagonals into four triangular quarters, one bit each. Fixed shapes come from text rows or
 * polygons and are kept in lists built on first use. Other builders draw walls, spiked squares and
 * blobs from the caller's Rng, so the order of their draws is part of what a seed means. Cube
 * stacks take a separate path: cubeFaces projects the cubes onto one canvas and cuts away what
 * nearer cubes hide.
 */
#include "Silhouettes.h"

#include <algorithm>
#include <array>

namespace mapgen {

namespace {

// Centre of gravity of each quarter inside its cell, in the order top, right, bottom, left.
constexpr std::array<std::array<double, 2>, 4> QUARTER_CENTRES = {
    {{0.5, 1.0 / 6}, {5.0 / 6, 0.5}, {0.5, 5.0 / 6}, {1.0 / 6, 0.5}}};
// Must stay in the same order as QUARTER_CENTRES, because one index k is used for both the test
// point and the bit it sets.
constexpr std::array<uint8_t, 4> QUARTER_BITS = {Q_TOP, Q_RIGHT, Q_BOTTOM, Q_LEFT};

// Even-odd test: counts the edges that cross the horizontal line through the point to its right,
// and an odd count means inside. Corner order, clockwise or not, makes no difference. An empty
// polygon contains nothing, since the loop never runs even though size() - 1 wraps around.
bool insidePolygon(const std::vector<Pt>& poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
        // The first half of the condition skips horizontal edges, which also keeps the division
        // from having a zero divisor. Comparing with > at both ends counts a corner shared by two
        // edges consistently.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// The quarter of the unit cell that holds the point (u, v).
uint8_t quarterAt(double u, double v) {
    // The two diagonals v = u and v = 1 - u separate the quarters. A point lying exactly on a
    // diagonal passes all three tests by and counts as right.
    if (v < u && v < 1 - u) return Q_TOP;
    if (v > u && v > 1 - u) return Q_BOTTOM;
    if (u < v && u < 1 - v) return Q_LEFT;
    return Q_RIGHT;
}

// Needs one offset per part and no negative offsets, because the canvas starts at 0 and grows only
// to the right and down. Two 2 by 4 cubes at {0, 0} and {0, 2} give a canvas of 2 by 6.
Grid unionOf(const std::vector<Grid>& parts, const std::vector<Pt>& offsets) {
    int w = 0, h = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        w = std::max(w, parts[i].w + offsets[i].x);
        h = std::max(h, parts[i].h + offsets[i].y);
    }
    Grid g(w, h);
    for (size_t i = 0; i < parts.size(); ++i) paste(g, parts[i], offsets[i].x, offsets[i].y);
    return g;
}

// Each string is one row of cells from the top down: '#' is a full cell, '.' an empty one, and J,
// L, 7 and F are cells cut along a diagonal.
Shape rows(const std::string& name, std::vector<std::string> r, bool turnable = false) {
    return {name, gridFromRows(r), turnable};
}

// Corners are cell corners with y growing downwards. Edges along cell sides or at 45 degrees are
// reproduced exactly; any other slope would be rounded to whole quarters.
Shape poly(const std::string& name, std::vector<Pt> p, bool turnable = false) {
    return {name, gridFromPolygon(p), turnable};
}

std::vector<Shape> buildPictures() {
    // The square runs from 1 to 5 so that it shares the centre (3, 3) with the diamond, which
    // spans 0 to 6. The empty first row and column stay in the grid, which is why both parts can
    // be joined at offset {0, 0}.
    const Grid starSquare = gridFromPolygon({{1, 1}, {5, 1}, {5, 5}, {1, 5}});
    const Grid starDiamond = gridFromPolygon({{3, 0}, {6, 3}, {3, 6}, {0, 3}});
    // Same construction around the centre (5, 5), with the square's corners reaching out past the
    // diamond's sides.
    const Grid bigSquare = gridFromPolygon({{1, 1}, {9, 1}, {9, 9}, {1, 9}});
    const Grid bigDiamond = gridFromPolygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    std::vector<Shape> shapes = {
        rows("house", {"...JL...", "..J##L..", ".J####L.", "J######L", ".######.", ".###.##."}),
        rows("fish",
             {".J###L..J", "J#####LJ#", "#########", "#########", "7#####F7#", ".7###F..7"}),
        rows("heart",
             {".J#LJ#L.", "J######L", "########", "7######F", ".7####F.", "..7##F..", "...7F..."}),
        rows("pine", {"...JL...", "..J##L..", ".J####L.", "..J##L..", ".J####L.", "J######L",
                      "...##...", "...##..."}),
        rows("cat", {"L..J...", "####...", "####...", ".##....", ".###L.J", ".####L#", ".######"}),
        rows("sailboat", {"...L....", "...#L...", "...##L..", "...###L.", "...####L", "########",
                          "7######F", ".7####F."}),
        rows("car", {"..J###L..", ".J#####L.", "#########", "#########", ".##...##."}),
        poly("arrow", {{0, 2}, {4, 2}, {4, 0}, {7, 3}, {4, 6}, {4, 4}, {0, 4}}, true),
        poly("longarrow", {{0, 3}, {6, 3}, {6, 0}, {10, 4}, {6, 8}, {6, 5}, {0, 5}}, true),
        poly("chevron", {{0, 0}, {3, 0}, {6, 3}, {3, 6}, {0, 6}, {3, 3}}, true),
        poly("diamond", {{4, 0}, {8, 4}, {4, 8}, {0, 4}}),
        {"star", unionOf({starSquare, starDiamond}, {{0, 0}, {0, 0}}), false},
        {"bigstar", unionOf({bigSquare, bigDiamond}, {{0, 0}, {0, 0}}), false},
        poly("crown", {{0, 1}, {2, 3}, {4, 1}, {6, 3}, {8, 1}, {8, 6}, {0, 6}}),
        poly("letterV", {{0, 0}, {3, 0}, {5, 2}, {7, 0}, {10, 0}, {5, 5}}),
        poly("letterZ",
             {{0, 0}, {7, 0}, {7, 2}, {3, 6}, {7, 6}, {7, 8}, {0, 8}, {0, 6}, {4, 2}, {0, 2}}),
        poly("letterN",
             {{0, 0}, {2, 0}, {5, 3}, {5, 0}, {7, 0}, {7, 7}, {5, 7}, {2, 4}, {2, 7}, {0, 7}}),
        poly("letterY", {{0, 0}, {2, 0}, {4, 2}, {6, 0}, {8, 0}, {5, 3}, {5, 8}, {3, 8}, {3, 3}}),
        poly("letterK", {{0, 0},
                         {2, 0},
                         {2, 3},
                         {5, 0},
                         {7, 0},
                         {3, 4},
                         {7, 8},
                         {5, 8},
                         {2, 5},
                         {2, 8},
                         {0, 8}}),
        poly("rocket", {{3, 0},
                        {5, 2},
                        {5, 6},
                        {6, 7},
                        {6, 9},
                        {5, 8},
                        {1, 8},
                        {0, 9},
                        {0, 7},
                        {1, 6},
                        {1, 2}}),
        poly("mushroom",
             {{2, 0}, {6, 0}, {8, 2}, {8, 3}, {5, 3}, {5, 6}, {3, 6}, {3, 3}, {0, 3}, {0, 2}}),
        poly("hourglass",
             {{0, 0}, {6, 0}, {6, 1}, {4, 3}, {6, 5}, {6, 6}, {0, 6}, {0, 5}, {2, 3}, {0, 1}}),
        poly("bottle", {{2, 0}, {4, 0}, {4, 2}, {6, 4}, {6, 9}, {0, 9}, {0, 4}, {2, 2}}),
        poly("plane", {{5, 0},
                       {6, 1},
                       {6, 3},
                       {10, 7},
                       {10, 8},
                       {6, 8},
                       {6, 9},
                       {7, 10},
                       {7, 11},
                       {3, 11},
                       {3, 10},
                       {4, 9},
                       {4, 8},
                       {0, 8},
                       {0, 7},
                       {4, 3},
                       {4, 1}}),
        poly("church", {{2, 0}, {4, 2}, {4, 4}, {8, 4}, {8, 9}, {0, 9}, {0, 2}}),
        poly("tulip", {{0, 0},
                       {2, 2},
                       {4, 0},
                       {6, 2},
                       {8, 0},
                       {8, 3},
                       {5, 6},
                       {5, 9},
                       {3, 9},
                       {3, 6},
                       {0, 3}}),
        poly("trophy",
             {{0, 0}, {8, 0}, {8, 2}, {5, 5}, {5, 6}, {7, 8}, {1, 8}, {3, 6}, {3, 5}, {0, 2}}),
        poly("hexagon", {{2, 0}, {6, 0}, {8, 2}, {8, 6}, {6, 8}, {2, 8}, {0, 6}, {0, 2}}),
        poly("bird", {{0, 1}, {2, 1}, {4, 3}, {6, 1}, {8, 1}, {5, 4}, {5, 5}, {3, 5}, {3, 4}}),
        poly("roundtree",
             {{2, 0}, {4, 0}, {6, 2}, {6, 4}, {4, 6}, {4, 8}, {2, 8}, {2, 6}, {0, 4}, {0, 2}}),
        poly("icecream", {{1, 0}, {3, 0}, {4, 1}, {4, 2}, {2, 4}, {0, 2}, {0, 1}}),
        poly("umbrella", {{0, 3}, {3, 0}, {6, 3}, {4, 3}, {4, 6}, {2, 6}, {2, 5}, {3, 5}, {3, 3}}),
        poly("key",
             {{0, 0},
              {3, 0},
              {3, 1},
              {8, 1},
              {8, 3},
              {7, 3},
              {7, 2},
              {6, 2},
              {6, 3},
              {5, 3},
              {5, 2},
              {3, 2},
              {3, 3},
              {0, 3}},
             true),
        poly("pyramid", {{0, 4}, {4, 0}, {8, 4}}),
        poly("tent", {{0, 4}, {4, 0}, {8, 4}, {5, 4}, {4, 3}, {3, 4}}),
        rows("smallhouse", {".JL.", "J##L", ".##.", ".##."}),
        rows("smalltree", {"..JL..", ".J##L.", "J####L", "..##.."}),
        rows("smallheart", {"J#LJ#L", "######", "7####F", ".7##F.", "..7F.."}),
        rows("smallboat", {"..L.", "..#L", "####", "7##F"}),
        poly("smallarrow", {{0, 1}, {2, 1}, {2, 0}, {4, 2}, {2, 4}, {2, 3}, {0, 3}}, true),
        poly("smalldiamond", {{3, 0}, {6, 3}, {3, 6}, {0, 3}}),
        poly("smallcrown", {{0, 0}, {2, 2}, {4, 0}, {4, 4}, {0, 4}}),
        poly("smalloctagon", {{1, 0}, {3, 0}, {4, 1}, {4, 3}, {3, 4}, {1, 4}, {0, 3}, {0, 1}}),
        poly("letterT", {{0, 0}, {6, 0}, {6, 2}, {4, 2}, {4, 6}, {2, 6}, {2, 2}, {0, 2}}),
    };
    return shapes;
}

// These shapes use only full and empty cells, so they have no sloped edges. Names are unique only
// within one list: letterT is also the name of a picture.
std::vector<Shape> buildBlocks() {
    std::vector<Shape> shapes = {
        rows("plus", {"..##..", "..##..", "######", "######", "..##..", "..##.."}),
        rows("stairs", {"##....", "##....", "####..", "####..", "######", "######"}, true),
        rows("letterT", {"######", "######", "..##..", "..##..", "..##..", "..##.."}),
        rows("letterL", {"##....", "##....", "##....", "##....", "######", "######"}, true),
        rows("letterU", {"##..##", "##..##", "##..##", "##..##", "######", "######"}),
        rows("letterH", {"##..##", "##..##", "######", "######", "##..##", "##..##"}),
        rows("letterE",
             {"######", "######", "##....", "#####.", "#####.", "##....", "######", "######"}),
        rows("letterS",
             {"######", "######", "##....", "######", "######", "....##", "######", "######"}),
        rows("letterC",
             {".#####", "######", "##....", "##....", "##....", "##....", "######", ".#####"}),
        rows("castle", {"#.#..#.#", "########", "########", "###..###", "###..###"}),
        rows("dog", {"##......", "###.....", "########", ".#######", ".##..##."}),
        rows("duck", {".##.....", "####....", ".##.....", ".######.", "########", ".######."}),
        rows("blockarrow", {"...#...", "..###..", ".#####.", "#######", "..###..", "..###.."},
             true),
        rows("blockheart", {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."}),
        rows("cross", {".####.", "######", "######", ".####.", ".####.", ".####."}),
        rows("robot", {".####.", ".####.", "######", "######", ".####.", ".#..#."}),
        rows("tree", {"..##..", ".####.", "######", ".####.", "######", "..##..", "..##.."}),
        rows("steps", {"...###", "...###", "######", "######", "###...", "###..."}, true),
        rows("bridge", {"########", "########", "##....##", "##....##"}),
        rows("cactus", {"..##..", "..##.#", "#.##.#", "#.####", "####..", "..##..", "..##.."}),
        rows("sofa", {"#....#", "######", "######"}),
        rows("table", {"######", "######", ".#..#.", ".#..#."}),
        rows("chair", {"#...", "#...", "####", "####", "#..#"}),
        rows("steppyramid", {"..##..", ".####.", "######"}),
        rows("blockkey", {"###.....", "########", "###.#.##"}, true),
        rows("smalltee", {"####", ".##.", ".##."}),
        rows("smallell", {"##..", "##..", "####", "####"}, true),
        rows("smallzig", {"##..", "###.", ".###", "..##"}, true),
        rows("smallcup", {"#..#", "#..#", "####"}),
        rows("smallstairs", {"#..", "##.", "###"}, true),
        rows("smallplus", {".##.", "####", "####", ".##."}),
        rows("smallsquare", {"###", "###", "###"}),
        rows("mug", {"####..", "######", "####.#", "####..", "####.."}),
    };
    return shapes;
}

std::vector<Shape> buildIsometric() {
    // The outline of one cube, 2 wide and 4 high. An offset of {2, 0} puts cubes side by side, {0,
    // 2} puts one directly below another with two rows overlapping, and the pyramid's top cube at
    // {1, 0} sits midway over those at {0, 2} and {2, 2}.
    const Grid cube = gridFromRows({"JL", "##", "##", "7F"});
    const Grid box = gridFromRows({"J##L", "####", "####", "7##F"});
    std::vector<Shape> shapes = {
        {"cube", cube, false},
        {"bigcube", scaledUp(cube, 2), false},
        {"twocubes", unionOf({cube, cube}, {{0, 0}, {2, 0}}), false},
        {"threecubes", unionOf({cube, cube, cube}, {{0, 0}, {2, 0}, {4, 0}}), false},
        {"tower", unionOf({cube, cube}, {{0, 0}, {0, 2}}), false},
        {"tower3", unionOf({cube, cube, cube}, {{0, 0}, {0, 2}, {0, 4}}), false},
        {"pyramid", unionOf({cube, cube, cube}, {{1, 0}, {0, 2}, {2, 2}}), false},
        {"step", unionOf({cube, cube, cube}, {{0, 2}, {2, 2}, {2, 0}}), true},
        {"box", box, false},
        {"tallbox", unionOf({box, box}, {{0, 0}, {0, 2}}), false},
        {"stack", unionOf({box, cube}, {{0, 2}, {1, 0}}), false},
        {"wall", unionOf({cube, cube, cube, cube}, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}), false},
    };
    return shapes;
}

// One cube's faces on the lattice before doubling x: the hexagon is 2 wide and 4 high.
const std::vector<std::vector<std::vector<Pt>>>& faceShapes(bool halves) {
    // Nested as face, parts of that face, corners of the part. The faces come in the order top,
    // left, right, and here each face is a single part.
    static const std::vector<std::vector<std::vector<Pt>>> WHOLE = {
        {{{1, 0}, {2, 1}, {1, 2}, {0, 1}}},
        {{{0, 1}, {1, 2}, {1, 4}, {0, 3}}},
        {{{1, 2}, {2, 1}, {2, 3}, {1, 4}}}};
    // The same three faces, each cut into two triangles of equal area: the top one along the line
    // from (0, 1) to (2, 1), the side ones from (1, 2) down to the outer lower corner.
    static const std::vector<std::vector<std::vector<Pt>>> SPLIT = {
        {{{1, 0}, {2, 1}, {0, 1}}, {{0, 1}, {2, 1}, {1, 2}}},
        {{{0, 1}, {1, 2}, {0, 3}}, {{1, 2}, {1, 4}, {0, 3}}},
        {{{2, 1}, {2, 3}, {1, 2}}, {{1, 2}, {2, 3}, {1, 4}}}};
    return halves ? SPLIT : WHOLE;
}

std::vector<Pt> shifted(const std::vector<Pt>& poly, Pt by) {
    std::vector<Pt> out;
    for (const Pt& p : poly) out.push_back({p.x + by.x, p.y + by.y});
    return out;
}

// Each cube is given as x, y, z with z as the height. Nothing requires support from below: the
// middle cube of the gate, {1, 0, 1}, hangs over a gap.
std::vector<CubeStack> buildStacks() {
    return {
        {"cube", {{0, 0, 0}}},
        {"pair", {{0, 0, 0}, {1, 0, 0}}},
        {"row", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"corner", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
        {"tower", {{0, 0, 0}, {0, 0, 1}}},
        {"tower3", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
        {"step", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}},
        {"chair", {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"floor", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
        {"nook", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"stairs", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 2}}},
        {"pyramid", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}}},
        {"block",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}},
        {"gate", {{0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}}},
        {"wall", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}},
    };
}

}  // namespace

// Built once on the first call, and the language makes that first call safe to race between
// threads. The returned reference stays valid until the program ends.
const std::vector<CubeStack>& cubeStacks() {
    static const std::vector<CubeStack> STACKS = buildStacks();
    return STACKS;
}

// Returns the visible parts of all faces as separate grids, nearest cube first. An empty result
// means that some face could not be cut into valid cells, so callers have to check for it.
std::vector<Grid> cubeFaces(const CubeStack& stack, bool halves) {
    // Screen offset of a cube: x runs down-right, y down-left, z up; cubes further back are drawn
    // first so that nearer ones hide them.
    std::vector<std::array<int, 3>> order = stack.cubes;
    // A larger x + y + z is nearer to the viewer. Cubes with equal sums have hexagons that never
    // overlap, so their order among themselves does not affect what is hidden.
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a[0] + a[1] + a[2] < b[0] + b[1] + b[2]; });
    std::vector<Pt> offsets;
    int minX = 0, minY = 0;
    for (const auto& c : order) {
        // One step up in z moves a cube by two rows, the length of its upright edges: {0, 0, 1}
        // lands at (0, -2) and {1, 0, 0} at (1, 1).
        offsets.push_back({c[0] - c[1], c[0] + c[1] - 2 * c[2]});
        minX = std::min(minX, offsets.back().x);
        minY = std::min(minY, offsets.back().y);
    }
    int w = 0, h = 0;
    for (Pt& o : offsets) {
        // Moves everything to coordinates of 0 or more, since gridFromPolygon drops whatever lies
        // left of or above the origin. For the tower the offsets (0, 0) and (0, -2) become (0, 2)
        // and (0, 0), and the canvas is 2 by 6.
        o = {o.x - minX, o.y - minY};
        w = std::max(w, o.x + 2);
        h = std::max(h, o.y + 4);
    }
    // gridFromPolygon sizes its grid by the polygon alone. Pasting it onto the full canvas makes
    // cell k mean the same place in every grid, which the cell-by-cell masking below relies on.
    auto onCanvas = [&](const std::vector<Pt>& poly) {
        Grid g(w, h);
        paste(g, gridFromPolygon(poly), 0, 0);
        return g;
    };
    const std::vector<Pt> hexagon = {{1, 0}, {2, 1}, {2, 3}, {1, 4}, {0, 3}, {0, 1}};
    std::vector<Grid> faces;
    Grid covered(w, h);
    // Runs from the end of the sorted list, so the nearest cube keeps its faces whole and each
    // later one loses the quarters already covered. In the block, {0, 0, 0} has the same screen
    // offset as {1, 1, 1} and is hidden completely.
    for (size_t i = order.size(); i-- > 0;) {
        for (const auto& face : faceShapes(halves))
            for (const auto& part : face) {
                Grid g = onCanvas(shifted(part, offsets[i]));
                // The complement is computed as an int with its high bits set; masking with Q_FULL
                // leaves only quarter bits.
                for (size_t k = 0; k < g.cells.size(); ++k)
                    g.cells[k] &= static_cast<uint8_t>(~covered.cells[k] & Q_FULL);
                // One bad cell rejects the whole stack, not only this face, so a caller never gets
                // a picture with a face left out.
                for (uint8_t m : g.cells)
                    if (!isCellMask(m)) return {};
                // What remains of a partly hidden face may fall into several regions, and each
                // becomes a piece of its own.
                for (Grid& piece : components(g)) faces.push_back(std::move(piece));
            }
        // The cube is marked as covered only after its own faces are taken; doing it earlier would
        // erase them.
        const Grid hex = onCanvas(shifted(hexagon, offsets[i]));
        for (size_t k = 0; k < hex.cells.size(); ++k) covered.cells[k] |= hex.cells[k];
    }
    return faces;
}

// Tests the centre of gravity of each quarter against the polygon. For the diamond (1, 0), (2, 1),
// (1, 2), (0, 1), cell (0, 0) has its right centre (5/6, 1/2) and bottom centre (1/2, 5/6) inside
// and the other two outside, so it gets Q_RIGHT | Q_BOTTOM. The size is the largest x and y, so
// space before the shape remains as empty cells.
Grid gridFromPolygon(const std::vector<Pt>& poly) {
    int w = 0, h = 0;
    for (const Pt& p : poly) {
        w = std::max(w, p.x);
        h = std::max(h, p.y);
    }
    Grid g(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (size_t k = 0; k < 4; ++k)
                if (insidePolygon(poly, x + QUARTER_CENTRES[k][0], y + QUARTER_CENTRES[k][1]))
                    g.ref(x, y) |= QUARTER_BITS[k];
    return g;
}

// Enlarges by looking up, for each quarter of the result, the source quarter its centre falls in.
// A cell with right and bottom set, scaled by 2, becomes an empty cell at the top left, a full one
// at the bottom right and two cells of right and bottom between them.
Grid scaledUp(const Grid& g, int factor) {
    Grid out(g.w * factor, g.h * factor);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const uint8_t source = g.at(x / factor, y / factor);
            for (size_t k = 0; k < 4; ++k) {
                // Position inside the source cell, from 0 to 1: with factor 2 and x = 3, the right
                // quarter's centre is at (1 + 5/6) / 2 = 11/12 of source cell 1.
                const double u = (x % factor + QUARTER_CENTRES[k][0]) / factor;
                const double v = (y % factor + QUARTER_CENTRES[k][1]) / factor;
                if (source & quarterAt(u, v)) out.ref(x, y) |= QUARTER_BITS[k];
            }
        }
    return out;
}

bool isMirrorSymmetric(const Grid& g) { return mirrored(g).cells == g.cells; }

// Built once like cubeStacks(), as are the two lists below, so references to single shapes may be
// kept.
const std::vector<Shape>& pictureShapes() {
    static const std::vector<Shape> shapes = buildPictures();
    return shapes;
}

const std::vector<Shape>& blockShapes() {
    static const std::vector<Shape> shapes = buildBlocks();
    return shapes;
}

const std::vector<Shape>& isometricShapes() {
    static const std::vector<Shape> shapes = buildIsometric();
    return shapes;
}

Grid rectangleGrid(int w, int h) {
    Grid g(w, h);
    std::fill(g.cells.begin(), g.cells.end(), Q_FULL);
    return g;
}

// The grid has h + 1 rows, of which 2 to h are the body, so h must be at least 2. Several draws
// happen only when the size allows the feature, so changing a condition or the order of draws
// changes the walls a seed produces.
Grid wallGrid(int w, int h, Rng& rng) {
    // Row 0 holds tower roofs, row 1 battlements and tower tops, the rest is the wall body.
    constexpr int TOWER_WIDTH = 2;
    const bool towers = w >= 8 && rng.chance(0.4);
    Grid g(w, h + 1);
    for (int y = 2; y <= h; ++y)
        for (int x = 0; x < w; ++x) g.ref(x, y) = Q_FULL;
    // Only for walls without towers, because a tower stands on these two end cells and needs them
    // full.
    if (!towers && rng.chance(0.5)) {  // sloped ends like a rampart
        g.ref(0, 2) = Q_RIGHT | Q_BOTTOM;
        g.ref(w - 1, 2) = Q_LEFT | Q_BOTTOM;
    }
    // Battlements repeat as one or two full cells and one gap. With merlon 2 and phase 1, columns
    // 0, 2 and 3 are filled while 1 and 4 stay open.
    const int merlon = rng.range(1, 2);
    const int period = merlon + 1;
    const int phase = rng.below(period);
    // Leaves one empty column beside each tower: at w = 8 the towers take columns 0, 1, 6 and 7,
    // and battlements may stand only in 3 and 4.
    const int inner0 = towers ? TOWER_WIDTH + 1 : 0, inner1 = towers ? w - TOWER_WIDTH - 1 : w;
    // The check of row 2 keeps a battlement from standing on a sloped end.
    for (int x = inner0; x < inner1; ++x)
        if ((x + phase) % period < merlon && g.at(x, 2) == Q_FULL) g.ref(x, 1) = Q_FULL;
    if (towers) {
        for (const int x0 : {0, w - TOWER_WIDTH}) {
            g.ref(x0, 1) = g.ref(x0 + 1, 1) = Q_FULL;
            g.ref(x0, 0) = Q_RIGHT | Q_BOTTOM;
            g.ref(x0 + 1, 0) = Q_LEFT | Q_BOTTOM;
        }
    }
    if (h >= 4 && w >= 7 && rng.chance(0.6)) {  // a gate in the middle
        // The gate's width has the same parity as the wall's, so it sits exactly in the middle:
        // columns 3 and 4 for w = 8, column 3 for w = 7. Only the bottom row is opened, and h >= 4
        // leaves at least two body rows above it.
        const int gate = w % 2 == 0 ? 2 : 1;
        for (int x = (w - gate) / 2; x < (w + gate) / 2; ++x) g.ref(x, h) = 0;
    }
    return trimmed(g);
}

// The full square is surrounded by a margin one cell wide, which holds the spikes.
Grid spikedSquare(int side, int spikes, Rng& rng) {
    Grid g(side + 2, side + 2);
    for (int y = 1; y <= side; ++y)
        for (int x = 1; x <= side; ++x) g.ref(x, y) = Q_FULL;
    // A spike takes two cells along a side; slots are the even offsets so spikes never overlap.
    std::vector<std::pair<int, int>> slots;
    // Side 4 gives k = 1 and 3, so eight slots in total. Side 5 gives the same two, leaving the
    // last cell of each side bare.
    for (int s = 0; s < 4; ++s)
        for (int k = 1; k + 1 <= side; k += 2) slots.push_back({s, k});
    rng.shuffle(slots);
    // Taking the front of the shuffled list picks distinct slots. Asking for more spikes than
    // there are slots simply fills them all.
    for (int i = 0; i < spikes && i < static_cast<int>(slots.size()); ++i) {
        const auto [sideIndex, k] = slots[static_cast<size_t>(i)];
        switch (sideIndex) {
            case 0:  // top, pointing up
                g.ref(k, 0) = Q_RIGHT | Q_BOTTOM;
                g.ref(k + 1, 0) = Q_LEFT | Q_BOTTOM;
                break;
            case 1:  // right, pointing right
                g.ref(side + 1, k) = Q_LEFT | Q_BOTTOM;
                g.ref(side + 1, k + 1) = Q_LEFT | Q_TOP;
                break;
            case 2:  // bottom, pointing down
                g.ref(k, side + 1) = Q_TOP | Q_RIGHT;
                g.ref(k + 1, side + 1) = Q_TOP | Q_LEFT;
                break;
            default:  // left, pointing left
                g.ref(0, k) = Q_RIGHT | Q_BOTTOM;
                g.ref(0, k + 1) = Q_TOP | Q_RIGHT;
                break;
        }
    }
    return trimmed(g);
}

// Needs 2 * cut to be no more than either dimension, or the edges would cross. With w = h = 4 and
// cut = 1 this is the smalloctagon picture; cut = 0 gives a plain rectangle, since edges of length
// zero are never counted.
Grid octagonGrid(int w, int h, int cut) {
    return gridFromPolygon({{cut, 0},
                            {w - cut, 0},
                            {w, cut},
                            {w, h - cut},
                            {w - cut, h},
                            {cut, h},
                            {0, h - cut},
                            {0, cut}});
}

// Joins random rectangles until one attempt has a simple outline in a single piece, falling back
// to a full rectangle after TRIES attempts. Both w and h must be at least 2, the smallest
// rectangle side drawn.
Grid blobGrid(int w, int h, int rects, Rng& rng) {
    constexpr int TRIES = 50;
    for (int t = 0; t < TRIES; ++t) {
        Grid g(w, h);
        int placed = 0;
        // Rejected rectangles use up tries as well, so a blob may end up with fewer than `rects`
        // of them.
        for (int r = 0; r < rects * 4 && placed < rects; ++r) {
            // Width and height are drawn in separate declarators, which run in a fixed order. As
            // arguments of one call their order would be up to the compiler, and a seed could give
            // different blobs.
            const int rw = rng.range(2, std::max(2, w - 1)), rh = rng.range(2, std::max(2, h - 1));
            const int x0 = rng.range(0, w - rw), y0 = rng.range(0, h - rh);
            // The first rectangle has nothing to meet and is accepted anywhere. Later ones must
            // share at least one cell with the blob; lying edge to edge is not enough.
            bool touches = placed == 0;
            for (int y = y0; y < y0 + rh && !touches; ++y)
                for (int x = x0; x < x0 + rw && !touches; ++x) touches = g.at(x, y) != 0;
            if (!touches) continue;
            for (int y = y0; y < y0 + rh; ++y)
                for (int x = x0; x < x0 + rw; ++x) g.ref(x, y) = Q_FULL;
            ++placed;
        }
        g = trimmed(g);
        if (hasSimpleOutlines(g) && components(g).size() == 1) return g;
    }
    return rectangleGrid(w, h);
}

// Leaves one empty row or column between the two shapes and centres them on the other axis.
// Integer division puts an odd cell of slack on the right or bottom: a width of 3 over a width of
// 6 starts at column 1.
Grid pairGrid(const Grid& a, const Grid& b, bool stacked) {
    if (stacked) {
        const int w = std::max(a.w, b.w);
        return unionOf({a, b}, {{(w - a.w) / 2, 0}, {(w - b.w) / 2, a.h + 1}});
    }
    const int h = std::max(a.h, b.h);
    return unionOf({a, b}, {{0, (h - a.h) / 2}, {a.w + 1, (h - b.h) / 2}});
}

// The copy starts right at column left.w, so the result is twice as wide. The halves join only
// where the last column of `left` is filled up to its right side.
Grid mirrorCompleted(const Grid& left) {
    return unionOf({left, mirrored(left)}, {{0, 0}, {left.w, 0}});
}

}  // namespace mapgen
