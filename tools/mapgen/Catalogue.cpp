#include "Catalogue.h"

namespace mapgen {

namespace {

// Regular entries: "# Pieces" worlds whose names end in their piece count.
void addCounted(std::vector<WorldSpec>& out, const std::string& prefix, Style style, int from,
                int to) {
    for (int n = from; n <= to; ++n) out.push_back({prefix + std::to_string(n), style, n, n, 0});
}

std::vector<WorldSpec> buildFirst() {
    std::vector<WorldSpec> w;
    w.push_back({"Intro", Style::Intro, 2, 4, 0});
    w.push_back({"Bonus", Style::Bonus, 5, 8, 0});
    w.push_back({"Beginner", Style::Square, 3, 5, 0});
    addCounted(w, "Square", Style::Square, 5, 18);          // worlds 3 to 16
    addCounted(w, "Classic", Style::Classic, 5, 15);        // worlds 17 to 27
    addCounted(w, "Shapes", Style::Shapes, 5, 14);          // worlds 28 to 37
    addCounted(w, "Rectangles", Style::Rectangles, 5, 14);  // worlds 38 to 47
    addCounted(w, "Blocks", Style::Blocks, 5, 14);          // worlds 48 to 57
    addCounted(w, "Walls", Style::Walls, 5, 16);            // worlds 58 to 69
    return w;
}

// Special entries, indexed by their offset in the second file.
std::vector<WorldSpec> buildSecond() {
    return {
        {"QuadranglesA", Style::Quadrangles, 6, 9, 0},          // 0
        {"QuadranglesB", Style::Quadrangles, 10, 13, 1},        // 1
        {"Medium", Style::Square, 7, 9, 1},                     // 2
        {"Advanced", Style::Square, 10, 13, 2},                 // 3
        {"TwinSquares", Style::TwinSquares, 7, 12, 1},          // 4
        {"SquareMania8", Style::Square, 8, 8, 2},               // 5
        {"Spikes", Style::Spikes, 7, 9, 1},                     // 6
        {"TrianglesA", Style::Triangles, 7, 10, 0},             // 7
        {"TrianglesB", Style::Triangles, 11, 14, 1},            // 8
        {"DegreesA", Style::Degrees45, 7, 9, 0},                // 9
        {"DegreesB", Style::Degrees45, 10, 14, 1},              // 10
        {"SquareMania10", Style::Square, 10, 10, 2},            // 11
        {"SquarePuzzler", Style::Square, 15, 18, 2},            // 12
        {"ClassicMedium", Style::Classic, 7, 9, 1},             // 13
        {"ClassicMania8", Style::Classic, 8, 8, 2},             // 14
        {"ClassicMania9", Style::Classic, 9, 9, 2},             // 15
        {"ClassicMania10", Style::Classic, 10, 10, 2},          // 16
        {"ClassicPuzzler", Style::Classic, 12, 15, 2},          // 17
        {"ShapesMedium", Style::Shapes, 8, 10, 1},              // 18
        {"IsometricA", Style::Isometric, 6, 8, 0},              // 19
        {"IsometricB", Style::Isometric, 8, 10, 1},             // 20
        {"ShapesMania9", Style::Shapes, 9, 9, 2},               // 21
        {"DoubleA", Style::ShapesDouble, 7, 9, 0},              // 22
        {"DoubleB", Style::ShapesDouble, 9, 12, 1},             // 23
        {"ShapesQuadranglesA", Style::ShapesQuads, 7, 9, 0},    // 24
        {"ShapesQuadranglesB", Style::ShapesQuads, 10, 12, 1},  // 25
        {"SymmetryA", Style::Symmetry, 6, 8, 0},                // 26
        {"SymmetryB", Style::Symmetry, 9, 11, 1},               // 27
        {"ShapesPuzzler", Style::Shapes, 11, 14, 2},            // 28
        {"SquareBoardA", Style::SquareBoard, 6, 8, 0},          // 29
        {"SquareBoardB", Style::SquareBoard, 8, 10, 1},         // 30
        {"BlockSymmetryA", Style::BlockSymmetry, 6, 8, 0},      // 31
        {"BlockSymmetryB", Style::BlockSymmetry, 8, 10, 1},     // 32
        {"BlockDouble", Style::BlockDouble, 6, 8, 1},           // 33
        {"ChaoticA", Style::Chaotic, 7, 9, 1},                  // 34
        {"ChaoticB", Style::Chaotic, 9, 12, 2},                 // 35
        {"BlockMania7", Style::Blocks, 7, 7, 2},                // 36
    };
}

}  // namespace

const std::vector<WorldSpec>& firstRegisterWorlds() {
    static const std::vector<WorldSpec> worlds = buildFirst();
    return worlds;
}

const std::vector<WorldSpec>& secondRegisterWorlds() {
    static const std::vector<WorldSpec> worlds = buildSecond();
    return worlds;
}

std::string mapName(int index) { return std::to_string(index + 1); }

int piecesForMap(const WorldSpec& world, int index) {
    const int span = world.maxPieces - world.minPieces + 1;
    return world.minPieces + index * span / MAPS_PER_WORLD;
}

const char* styleName(Style style) {
    switch (style) {
        case Style::Intro:
            return "intro";
        case Style::Bonus:
            return "bonus";
        case Style::Square:
            return "square";
        case Style::Classic:
            return "classic";
        case Style::Shapes:
            return "shapes";
        case Style::Rectangles:
            return "rectangles";
        case Style::Blocks:
            return "blocks";
        case Style::Walls:
            return "walls";
        case Style::Quadrangles:
            return "quadrangles";
        case Style::TwinSquares:
            return "twin squares";
        case Style::Spikes:
            return "spikes";
        case Style::Triangles:
            return "triangles";
        case Style::Degrees45:
            return "45 degrees";
        case Style::ShapesDouble:
            return "double";
        case Style::ShapesQuads:
            return "shape quadrangles";
        case Style::Symmetry:
            return "symmetry";
        case Style::Isometric:
            return "isometric";
        case Style::SquareBoard:
            return "square board";
        case Style::BlockSymmetry:
            return "block symmetry";
        case Style::BlockDouble:
            return "block double";
        case Style::Chaotic:
            return "chaotic";
    }
    return "?";
}

}  // namespace mapgen
