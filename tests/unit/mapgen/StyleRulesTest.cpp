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
        const MapData& map;
        Style style;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"half cells in a block world", diagonal, Style::Blocks, false},
        {"blocks in a block world", blocks, Style::Blocks, true},
        {"blocks on a square board", blocks, Style::SquareBoard, true},
        {"a rectangle is no square", diagonal, Style::Square, false},
        {"a rectangle", diagonal, Style::Rectangles, true},
        {"four-sided pieces are no triangles", blocks, Style::Triangles, false},
        {"four-sided pieces", blocks, Style::Quadrangles, true},
        {"an L is not symmetric", lopsided, Style::Symmetry, false},
        {"a square is symmetric", blocks, Style::Symmetry, true},
        {"one outline is not two", blocks, Style::ShapesDouble, false},
        {"45-degree cuts", diagonal, Style::Classic, true},
        {"a square wall is not wide", blocks, Style::Walls, false},
    };
    for (const Case& c : cases) EXPECT_EQ(styleFault(c.map, c.style).empty(), c.ok) << c.what;
}
