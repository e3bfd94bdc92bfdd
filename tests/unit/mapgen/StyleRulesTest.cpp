/*
 * Checks the rule behind each world style by running a few small maps through styleFault(), which
 * returns a description of the fault or an empty string if the map fits. The same maps are judged
 * under several styles, so a rule that is too lax or too strict shows up against its neighbours.
 */
#include <gtest/gtest.h>

#include "StyleRules.h"
#include "unit/mapgen/MapPictures.h"

using namespace mapgen;

TEST(MapgenStyleRules, EachStyleKeepsItsPromise) {
    // 3 by 2 rectangle with one diagonal cut; 2 by 2 square of two blocks; a lopsided L.
    const MapData diagonal = mapOf({{"##.", "#.."}, {"..#", "..7"}, {"...", ".#L"}});
    const MapData blocks = mapOf({{"##", ".."}, {"..", "##"}});
    const MapData lopsided = mapOf({{"##", ".."}, {"..", "#."}});
    struct Case {
        const char* what;
        // A reference, so the maps above must outlive the table.
        const MapData& map;
        Style style;
        bool ok;
    };
    // The 3 by 2 map passes as a rectangle but fails as a square, and the two dominoes pass as
    // four-sided pieces but fail as triangles.
    const std::vector<Case> cases = {
        {"half cells in a block world", diagonal, Style::BLOCKS, false},
        {"blocks in a block world", blocks, Style::BLOCKS, true},
        {"blocks on a square board", blocks, Style::SQUARE_BOARD, true},
        {"a rectangle is no square", diagonal, Style::SQUARE, false},
        {"a rectangle", diagonal, Style::RECTANGLES, true},
        {"four-sided pieces are no triangles", blocks, Style::TRIANGLES, false},
        {"four-sided pieces", blocks, Style::QUADRANGLES, true},
        {"an L is not symmetric", lopsided, Style::SYMMETRY, false},
        {"a square is symmetric", blocks, Style::SYMMETRY, true},
        {"one outline is not two", blocks, Style::SHAPES_DOUBLE, false},
        {"45-degree cuts", diagonal, Style::CLASSIC, true},
        {"a square wall is not wide", blocks, Style::WALLS, false},
    };
    for (const Case& c : cases) EXPECT_EQ(styleFault(c.map, c.style).empty(), c.ok) << c.what;
}
