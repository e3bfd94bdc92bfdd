/*
 * Checks how the generator rates and orders puzzles. measureDifficulty() searches a map's
 * solutions and yields a score, risingOrder() arranges maps by such scores within each piece
 * count, and risesThrough() judges whether a finished sequence gets harder. The last two are
 * tested on hand-written scores, so they do not depend on the search.
 */
#include <gtest/gtest.h>

#include "Difficulty.h"
#include "unit/mapgen/MapPictures.h"

using namespace mapgen;

TEST(MapgenDifficulty, CountsDistinctSolutionsUnderTheGameRule) {
    struct Case {
        const char* what;
        MapData map;
        int solutions;
    };
    // In the row of three, the domino covers the first two cells or the last two, which gives 2
    // solutions. In the row of four it has three positions, and swapping the two equal squares
    // adds nothing, so the count is 3.
    const Case cases[] = {
        {"a domino and a square in a row of three", mapOf({{"##."}, {"..#"}}), 2},
        {"two dominoes of the same shape are one solution", mapOf({{"##.."}, {"..##"}}), 1},
        {"a domino and two squares", mapOf({{"##.."}, {"..#."}, {"...#"}}), 3},
        {"a fixed piece leaves one place", mapOf({{"#.."}, {".##"}}, true), 1},
        {"half cells fit only one way", mapOf({{"#F"}, {".J"}}), 1},
        {"pieces are never turned, so an L and a square fill a square one way",
         mapOf({{"##", "#."}, {"..", ".#"}}), 1},
    };
    for (const Case& c : cases) {
        const Difficulty d = measureDifficulty(c.map);
        EXPECT_EQ(d.solutions, c.solutions) << c.what;
        EXPECT_FALSE(d.capped) << c.what;
        EXPECT_GT(d.tries, 0) << c.what;
    }
}

TEST(MapgenDifficulty, MorePiecesOfOneSolutionScoreHigher) {
    const MapData easy = mapOf({{"##", ".."}, {"..", "##"}});
    // An L of four cells, two upright dominoes and a single cell fill a 3 by 3 square.
    const MapData hard = mapOf({{"###", "#..", "..."},
                                {"...", ".#.", ".#."},
                                {"...", "..#", "..#"},
                                {"...", "...", "#.."}});
    EXPECT_LT(measureDifficulty(easy).score(), measureDifficulty(hard).score());
}

TEST(MapgenDifficulty, OrderRisesWithinEachPieceCountAndKeepsTheHardestLast) {
    const std::vector<double> scores = {5, 1, 4, 2, 3, 9, 7, 8, 6};
    const std::vector<int> counts = {5, 5, 5, 5, 5, 6, 6, 6, 6};
    // Each entry is the index of the map played at that position, so the scores along the result
    // run 1 2 4 3 5, then 6 8 7 9.
    const std::vector<int> order = risingOrder(scores, counts);
    // Sorted within each count: 1 3 4 2 0 | 8 6 7 5; then the fourth map changes places with
    // the third and the eighth with the seventh; the last stays.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4, 0, 8, 7, 6, 5}));
    // The counts are already ascending, so sorting within each count must leave the count at every
    // position as it was.
    for (size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(counts[static_cast<size_t>(order[k])], counts[k]) << "position " << k;
}

TEST(MapgenDifficulty, AWorldFailsWhenItsLastMapsAreEasierThanItsFirst) {
    // Dips on the way are allowed, and so is a flat sequence; what fails is an end easier than the
    // start.
    EXPECT_TRUE(risesThrough({1, 2, 3, 2, 4, 5, 4, 6}));
    EXPECT_TRUE(risesThrough({3, 3, 3, 3}));
    EXPECT_FALSE(risesThrough({6, 5, 4, 5, 3, 2, 3, 1}));
    EXPECT_FALSE(risesThrough({2, 1}));
}
