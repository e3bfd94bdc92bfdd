#pragma once
// The worlds the game's pack catalogue needs, in register order, with the style of puzzle each
// world holds and its piece counts. World and map names are saved in progress keys: never rename.
#include <string>
#include <vector>

namespace mapgen {

enum class Style {
    INTRO,           ///< first steps: tiny squares and rectangles
    BONUS,           ///< a mixed set of small puzzles
    SQUARE,          ///< square silhouettes
    CLASSIC,         ///< straight and 45-degree cuts, like the classic seven-piece set
    Shapes,          ///< recognisable silhouettes
    RECTANGLES,      ///< rectangles of varied proportions
    BLOCKS,          ///< block pieces only
    WALLS,           ///< wide, low silhouettes
    QUADRANGLES,     ///< a square cut into four-sided pieces
    TWIN_SQUARES,    ///< two separate squares
    SPIKES,          ///< squares with triangular spikes
    TRIANGLES,       ///< a square cut into triangles
    DEGREES45,       ///< diamonds and octagons cut along 45-degree lines
    SHAPES_DOUBLE,   ///< two separate silhouettes
    SHAPES_QUADS,    ///< silhouettes made of four-sided pieces
    SYMMETRY,        ///< mirror-symmetric silhouettes
    ISOMETRIC,       ///< isometric drawings on a grid of 2 by 1 cells
    SQUARE_BOARD,    ///< a square board of block pieces
    BLOCK_SYMMETRY,  ///< mirror-symmetric block silhouettes
    BLOCK_DOUBLE,    ///< two separate block silhouettes
    CHAOTIC,         ///< irregular block pieces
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
