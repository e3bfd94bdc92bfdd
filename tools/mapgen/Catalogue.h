#pragma once
// The worlds the game's pack catalogue needs, in register order, with the style of puzzle each
// world holds and its piece counts. World and map names are saved in progress keys: never rename.
#include <string>
#include <vector>

namespace mapgen {

enum class Style {
    Intro,          ///< first steps: tiny squares and rectangles
    Bonus,          ///< a mixed set of small puzzles
    Square,         ///< square silhouettes
    Classic,        ///< straight and 45-degree cuts, like the classic seven-piece set
    Shapes,         ///< recognisable silhouettes
    Rectangles,     ///< rectangles of varied proportions
    Blocks,         ///< block pieces only
    Walls,          ///< wide, low silhouettes
    Quadrangles,    ///< a square cut into four-sided pieces
    TwinSquares,    ///< two separate squares
    Spikes,         ///< squares with triangular spikes
    Triangles,      ///< a square cut into triangles
    Degrees45,      ///< diamonds and octagons cut along 45-degree lines
    ShapesDouble,   ///< two separate silhouettes
    ShapesQuads,    ///< silhouettes made of four-sided pieces
    Symmetry,       ///< mirror-symmetric silhouettes
    Isometric,      ///< isometric drawings on a grid of 2 by 1 cells
    SquareBoard,    ///< a square board of block pieces
    BlockSymmetry,  ///< mirror-symmetric block silhouettes
    BlockDouble,    ///< two separate block silhouettes
    Chaotic,        ///< irregular block pieces
};

struct WorldSpec {
    std::string name;
    Style style;
    int minPieces;
    int maxPieces;
    int hardness;  ///< 0 regular, 1 medium, 2 advanced
};

constexpr int MAPS_PER_WORLD = 24;
/// Seed of the shipped files.
constexpr unsigned long long DEFAULT_SEED = 20261231;

/// Worlds of the first register file ("tangramReg").
const std::vector<WorldSpec>& firstRegisterWorlds();
/// Worlds of the second register file ("tangramReg2").
const std::vector<WorldSpec>& secondRegisterWorlds();
/// Name of map `index` of a world.
std::string mapName(int index);
/// Number of pieces of map `index` of the world; rises through the world.
int piecesForMap(const WorldSpec& world, int index);
/// Display name of a style, for the check table.
const char* styleName(Style style);

}  // namespace mapgen
