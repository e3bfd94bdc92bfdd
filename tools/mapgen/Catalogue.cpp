/*
 * Holds the two fixed lists of puzzle worlds and answers simple questions about them. buildFirst
 * and buildSecond fill the lists, and the two public accessors build each one on first use and
 * then hand out the same vector. A world's position in its list matters as much as its contents,
 * since the entries are numbered by position. piecesForMap turns a world's piece range into a
 * count for one map, and styleName supplies text for display.
 */
#include "Catalogue.h"

namespace mapgen {

namespace {

// Regular entries: "# Pieces" worlds whose names end in their piece count.
void addCounted(std::vector<WorldSpec>& out, const std::string& prefix, Style style, int from,
                int to) {
    // The lowest and highest counts are both n, so all maps of such a world have n pieces.
    // "Square" from 5 to 18 gives fourteen worlds, Square5 to Square18, with both ends included.
    for (int n = from; n <= to; ++n) out.push_back({prefix + std::to_string(n), style, n, n, 0});
}

// The order of the pushes sets the world numbers, counted from 0. The three single entries take 0
// to 2, so Square5 is world 3. Inserting or removing an entry, or changing a range, shifts all
// worlds after it and makes the numbers noted below wrong.
std::vector<WorldSpec> buildFirst() {
    std::vector<WorldSpec> w;
    w.push_back({"Intro", Style::INTRO, 2, 4, 0});
    w.push_back({"Bonus", Style::BONUS, 5, 8, 0});
    w.push_back({"Beginner", Style::SQUARE, 3, 5, 0});
    addCounted(w, "Square", Style::SQUARE, 5, 18);          // worlds 3 to 16
    addCounted(w, "Classic", Style::CLASSIC, 5, 15);        // worlds 17 to 27
    addCounted(w, "Shapes", Style::Shapes, 5, 14);          // worlds 28 to 37
    addCounted(w, "Rectangles", Style::RECTANGLES, 5, 14);  // worlds 38 to 47
    addCounted(w, "Blocks", Style::BLOCKS, 5, 14);          // worlds 48 to 57
    addCounted(w, "Walls", Style::WALLS, 5, 16);            // worlds 58 to 69
    return w;
}

// Special entries, indexed by their offset in the second file.
std::vector<WorldSpec> buildSecond() {
    // Each row gives name, style, lowest and highest piece count, and hardness. The trailing
    // number is the row's offset, so a new row belongs at the end if the others are to keep
    // theirs. Equal counts, as in SquareMania8 with 8 and 8, fix the number of pieces for the
    // whole world.
    return {
        {"QuadranglesA", Style::QUADRANGLES, 6, 9, 0},           // 0
        {"QuadranglesB", Style::QUADRANGLES, 10, 13, 1},         // 1
        {"Medium", Style::SQUARE, 7, 9, 1},                      // 2
        {"Advanced", Style::SQUARE, 10, 13, 2},                  // 3
        {"TwinSquares", Style::TWIN_SQUARES, 7, 12, 1},          // 4
        {"SquareMania8", Style::SQUARE, 8, 8, 2},                // 5
        {"Spikes", Style::SPIKES, 7, 9, 1},                      // 6
        {"TrianglesA", Style::TRIANGLES, 7, 10, 0},              // 7
        {"TrianglesB", Style::TRIANGLES, 11, 14, 1},             // 8
        {"DegreesA", Style::DEGREES45, 7, 9, 0},                 // 9
        {"DegreesB", Style::DEGREES45, 10, 14, 1},               // 10
        {"SquareMania10", Style::SQUARE, 10, 10, 2},             // 11
        {"SquarePuzzler", Style::SQUARE, 15, 18, 2},             // 12
        {"ClassicMedium", Style::CLASSIC, 7, 9, 1},              // 13
        {"ClassicMania8", Style::CLASSIC, 8, 8, 2},              // 14
        {"ClassicMania9", Style::CLASSIC, 9, 9, 2},              // 15
        {"ClassicMania10", Style::CLASSIC, 10, 10, 2},           // 16
        {"ClassicPuzzler", Style::CLASSIC, 12, 15, 2},           // 17
        {"ShapesMedium", Style::Shapes, 8, 10, 1},               // 18
        {"IsometricA", Style::ISOMETRIC, 6, 8, 0},               // 19
        {"IsometricB", Style::ISOMETRIC, 8, 10, 1},              // 20
        {"ShapesMania9", Style::Shapes, 9, 9, 2},                // 21
        {"DoubleA", Style::SHAPES_DOUBLE, 7, 9, 0},              // 22
        {"DoubleB", Style::SHAPES_DOUBLE, 9, 12, 1},             // 23
        {"ShapesQuadranglesA", Style::SHAPES_QUADS, 7, 9, 0},    // 24
        {"ShapesQuadranglesB", Style::SHAPES_QUADS, 10, 12, 1},  // 25
        {"SymmetryA", Style::SYMMETRY, 6, 8, 0},                 // 26
        {"SymmetryB", Style::SYMMETRY, 9, 11, 1},                // 27
        {"ShapesPuzzler", Style::Shapes, 11, 14, 2},             // 28
        {"SquareBoardA", Style::SQUARE_BOARD, 6, 8, 0},          // 29
        {"SquareBoardB", Style::SQUARE_BOARD, 8, 10, 1},         // 30
        {"BlockSymmetryA", Style::BLOCK_SYMMETRY, 6, 8, 0},      // 31
        {"BlockSymmetryB", Style::BLOCK_SYMMETRY, 8, 10, 1},     // 32
        {"BlockDouble", Style::BLOCK_DOUBLE, 6, 8, 1},           // 33
        {"ChaoticA", Style::CHAOTIC, 7, 9, 1},                   // 34
        {"ChaoticB", Style::CHAOTIC, 9, 12, 2},                  // 35
        {"BlockMania7", Style::BLOCKS, 7, 7, 2},                 // 36
    };
}

}  // namespace

// The local static is built on the first call and lives until the program ends, so callers may
// keep the reference.
const std::vector<WorldSpec>& firstRegisterWorlds() {
    static const std::vector<WorldSpec> WORLDS = buildFirst();
    return WORLDS;
}

// Works like firstRegisterWorlds, but offsets start again at 0, so an index means nothing without
// knowing which list it belongs to.
const std::vector<WorldSpec>& secondRegisterWorlds() {
    static const std::vector<WorldSpec> WORLDS = buildSecond();
    return WORLDS;
}

// Indexes count from 0 and names from 1: map 0 is "1" and the last of 24 maps is "24".
std::string mapName(int index) { return std::to_string(index + 1); }

// Splits the world's maps into nearly equal runs, one for each piece count. The index must lie in
// 0 to MAPS_PER_WORLD - 1; an index of 24 would already give one more than maxPieces.
int piecesForMap(const WorldSpec& world, int index) {
    const int span = world.maxPieces - world.minPieces + 1;
    // Multiplying before the integer division matters, since index / MAPS_PER_WORLD alone would be
    // 0 for each valid index. For counts 3 to 5 the span is 3: maps 0 to 7 get 3 pieces, 8 to 15
    // get 4 and 16 to 23 get 5. A span of 5 does not divide 24, so its last run has four maps
    // instead of five.
    return world.minPieces + index * span / MAPS_PER_WORLD;
}

const char* styleName(Style style) {
    // There is no default case, so compilers that check enum switches can warn when a new style
    // has no text here.
    switch (style) {
        case Style::INTRO:
            return "intro";
        case Style::BONUS:
            return "bonus";
        case Style::SQUARE:
            return "square";
        case Style::CLASSIC:
            return "classic";
        case Style::Shapes:
            return "shapes";
        case Style::RECTANGLES:
            return "rectangles";
        case Style::BLOCKS:
            return "blocks";
        case Style::WALLS:
            return "walls";
        case Style::QUADRANGLES:
            return "quadrangles";
        case Style::TWIN_SQUARES:
            return "twin squares";
        case Style::SPIKES:
            return "spikes";
        case Style::TRIANGLES:
            return "triangles";
        case Style::DEGREES45:
            return "45 degrees";
        // The texts are for reading and do not always match the enumerator: SHAPES_DOUBLE shows as
        // plain "double", while its block counterpart shows as "block double".
        case Style::SHAPES_DOUBLE:
            return "double";
        case Style::SHAPES_QUADS:
            return "shape quadrangles";
        case Style::SYMMETRY:
            return "symmetry";
        case Style::ISOMETRIC:
            return "isometric";
        case Style::SQUARE_BOARD:
            return "square board";
        case Style::BLOCK_SYMMETRY:
            return "block symmetry";
        case Style::BLOCK_DOUBLE:
            return "block double";
        case Style::CHAOTIC:
            return "chaotic";
    }
    // Reached only by a value that is none of the enumerators, such as a bad cast.
    return "?";
}

}  // namespace mapgen
