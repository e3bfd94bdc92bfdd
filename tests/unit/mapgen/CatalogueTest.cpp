/*
 * Holds the generator's two world lists and its drawn silhouettes against fixed expectations. The
 * first two tests tie list positions to piece counts, so inserting or moving a world breaks them
 * even if the world itself is sound. The last two look at properties that do not depend on
 * position: names that can serve as keys and shapes with a single clean outline.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "Catalogue.h"
#include "Silhouettes.h"

using namespace mapgen;

// World positions and piece counts the pack catalogue relies on.
TEST(MapgenCatalogue, RegularEntriesFindTheirPieceCounts) {
    // A run of neighbouring worlds, one for each piece count: the world for n pieces stands at
    // firstWorld + n - firstCount. With {3, 5, 18}, 5 pieces are at index 3 and 18 pieces at index
    // 16.
    struct Range {
        int firstWorld, firstCount, lastCount;
    };
    const std::vector<Range> packs = {{3, 5, 18},  {28, 5, 14}, {48, 5, 14},
                                      {17, 5, 15}, {58, 5, 16}, {38, 5, 14}};
    const auto& worlds = firstRegisterWorlds();
    // The runs cover indices 3 to 69 without a gap, the last being 58 + 16 - 5 = 69. The ASSERT
    // stops the test before it could index past the end.
    ASSERT_GE(worlds.size(), 70u);
    for (const Range& r : packs)
        for (int n = r.firstCount; n <= r.lastCount; ++n) {
            const WorldSpec& w = worlds[static_cast<size_t>(r.firstWorld + n - r.firstCount)];
            EXPECT_EQ(w.minPieces, n) << w.name;
            EXPECT_EQ(w.maxPieces, n) << w.name;
        }
}

TEST(MapgenCatalogue, SpecialEntriesStayInsideTheirSubtitles) {
    // Offset in the second file and the subtitle's piece range.
    const std::vector<std::array<int, 3>> specials = {
        {7, 7, 10},   {4, 7, 12},   {0, 6, 9},   {2, 7, 9},   {6, 7, 9},    {5, 8, 8},
        {8, 11, 14},  {9, 7, 9},    {3, 10, 13}, {1, 10, 13}, {11, 10, 10}, {10, 10, 14},
        {12, 15, 18}, {22, 7, 9},   {24, 7, 9},  {26, 6, 8},  {18, 8, 10},  {19, 6, 8},
        {21, 9, 9},   {25, 10, 12}, {23, 9, 12}, {20, 8, 10}, {27, 9, 11},  {28, 11, 14},
        {34, 7, 9},   {36, 7, 7},   {31, 6, 8},  {29, 6, 8},  {33, 6, 8},   {35, 9, 12},
        {32, 8, 10},  {30, 8, 10},  {13, 7, 9},  {14, 8, 8},  {15, 9, 9},   {16, 10, 10},
        {17, 12, 15}};
    const auto& worlds = secondRegisterWorlds();
    // The offsets above name each index from 0 to 36 once.
    ASSERT_GE(worlds.size(), 37u);
    for (const auto& [k, lo, hi] : specials) {
        const WorldSpec& w = worlds[static_cast<size_t>(k)];
        for (int i = 0; i < MAPS_PER_WORLD; ++i) {
            EXPECT_GE(piecesForMap(w, i), lo) << w.name;
            EXPECT_LE(piecesForMap(w, i), hi) << w.name;
        }
        // Only the upper end must be reached, and by the last map; the first may start above the
        // lower end.
        EXPECT_EQ(piecesForMap(w, MAPS_PER_WORLD - 1), hi)
            << w.name << " should end at its top count";
    }
}

TEST(MapgenCatalogue, NamesAreUniqueSimpleKeys) {
    std::set<std::string> names;
    // One set serves both lists, so a name used once in each also fails.
    for (const auto* list : {&firstRegisterWorlds(), &secondRegisterWorlds()})
        for (const WorldSpec& w : *list) {
            EXPECT_TRUE(names.insert(w.name).second) << w.name;
            // The cast matters because isalnum is undefined for negative char values.
            for (char c : w.name)
                EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << w.name;
        }
}

TEST(MapgenCatalogue, EveryDrawnSilhouetteIsOneSimpleShape) {
    for (const auto* list : {&pictureShapes(), &blockShapes(), &isometricShapes()})
        for (const Shape& s : *list) {
            EXPECT_TRUE(hasSimpleOutlines(s.grid)) << s.name;
            EXPECT_EQ(components(s.grid).size(), 1u) << s.name;
        }
    for (const Shape& s : blockShapes())
        for (uint8_t cell : s.grid.cells)
            EXPECT_TRUE(cell == 0 || cell == Q_FULL) << s.name << " is not made of blocks";
}
