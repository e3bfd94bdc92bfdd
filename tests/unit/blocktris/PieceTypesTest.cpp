/*
 * Checks which block shapes come up and how they are built. A draw number is turned into a type,
 * rejected if the type is held back or shares a group with an offered piece, and drawn again up to
 * a limit; the type and a rotation then give a piece made of tiles. Scripted draws pin down single
 * paths through that loop, while long seeded runs check what holds for random ones. The piece
 * tests need the fixture, but the rule tests call plain functions and run without a scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "BlocktrisFixture.h"
#include "game/blocktris/TenTenPieceTypes.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"

using namespace tenten;

namespace {

// Scans the piece's whole bounding box, column by column, and keeps the cells where tileAt gives a
// tile; gaps in the shape come back null. The piece must not be null, so callers assert that
// first.
std::set<std::pair<int, int>> cellsOf(const TenTenTileSeq* piece) {
    std::set<std::pair<int, int>> cells;
    for (int c = 0; c < piece->width; ++c) {
        for (int r = 0; r < piece->height; ++r) {
            if (piece->tileAt(c, r)) cells.insert({c, r});
        }
    }
    return cells;
}

// A scripted random source: answers the given values in order, then zeros.
struct Script {
    std::vector<int> values;
    // Counts the values handed out, which lets a test see how many numbers a draw used up.
    std::size_t next = 0;
    int operator()() { return next < values.size() ? values[next++] : 0; }
};

}  // namespace

class PieceTest : public BlocktrisTest {};

TEST_F(PieceTest, TypeSevenTurnedOnceLiesFlatInAThreeByTwoBox) {
    TenTenTileSeq* piece = TenTenTileSeq::createWithType(7, 1, 0, nullptr, nullptr, 1.0f);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->width, 3);
    EXPECT_EQ(piece->height, 2);
    const std::set<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    EXPECT_EQ(cellsOf(piece), expected);
    EXPECT_EQ(piece->getContentSize(), engine::Size(3 * 86, 2 * 86));
    // Rows count upwards in steps of 86, so the one tile in row 1 sits at y = 86 above the left
    // end of the flat row.
    EXPECT_EQ(piece->tileAt(0, 1)->getPosition(), engine::Vec2(0, 86));
}

TEST_F(PieceTest, SquareAndFullBlockIgnoreRotationAndEveryTypeKeepsItsCells) {
    for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            TenTenTileSeq* piece =
                TenTenTileSeq::createWithType(type, rotation, 0, nullptr, nullptr, 1.0f);
            ASSERT_NE(piece, nullptr);
            const PieceTypeInfo& info = pieceTypeInfo(type);
            EXPECT_EQ(piece->tileCount(), info.cellCount)
                << "type " << type << " rotation " << rotation;
            EXPECT_LE(std::max(piece->width, piece->height), MAX_PIECE_SIDE);
            // These three types keep rotation 0 whatever was asked for, so code that reads the
            // rotation back must not expect the requested value.
            if (type == 1 || type == 11 || type == 12) {
                EXPECT_EQ(piece->rotation, 0);
            }
        }
    }
}

TEST_F(PieceTest, FailedDrawBuildsOneCell) {
    TenTenTileSeq* piece = TenTenTileSeq::createWithType(FAILED_DRAW, 2, 1, nullptr, nullptr, 1.0f);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->pieceType, FAILED_DRAW);
    EXPECT_EQ(piece->width, 1);
    EXPECT_EQ(piece->height, 1);
    EXPECT_EQ(piece->tileCount(), 1);
}

// Types with the same group number clash with each other, for example 4 and 5 through -2. The
// numbers 0, -1 and 21 come back unchanged, so -1 equals the group number of types 8, 9 and 10.
TEST(PieceRules, GroupsAndHeldBackTypes) {
    const std::map<int, int> groups = {{1, 1},   {2, 2},   {3, 3},   {4, -2},  {5, -2},  {6, 6},
                                       {7, -3},  {8, -1},  {9, -1},  {10, -1}, {11, -3}, {12, -1},
                                       {13, 13}, {14, -1}, {15, -1}, {16, -3}, {17, -1}, {18, -1},
                                       {19, 6},  {20, 13}, {0, 0},   {-1, -1}, {21, 21}};
    for (const auto& [type, group] : groups)
        EXPECT_EQ(TenTenTileSeq::typeToGroup(type), group) << type;
    const std::set<int> heldBack = {8, 12, 14, 15, 17};
    for (int type = -1; type <= 21; ++type) {
        EXPECT_EQ(TenTenTileSeq::isBlackListed(type), heldBack.count(type) == 1) << type;
    }
}

// The cases sit on the edges of the ranges: 64 is the last draw for type 1 and 65 the first for
// type 2. Where two types share a range the second number decides by being odd or even: 410 with 1
// gives 6, and 509 with 2 gives 19.
TEST(PieceRules, DrawRangesAndPairs) {
    struct Case {
        int c, pair, type;
    };
    const Case cases[] = {{0, 0, 1},    {64, 0, 1},   {65, 0, 2},   {139, 0, 2},  {140, 0, 3},
                          {329, 0, 4},  {330, 0, 5},  {410, 1, 6},  {509, 2, 19}, {510, 3, 7},
                          {599, 4, 16}, {600, 1, 8},  {624, 0, 17}, {625, 1, 9},  {669, 0, 18},
                          {670, 0, 10}, {730, 1, 11}, {800, 0, 12}, {840, 1, 13}, {924, 0, 20},
                          {925, 1, 14}, {954, 0, 14}, {955, 0, 15}, {979, 1, 15}};
    for (const Case& k : cases) EXPECT_EQ(typeForDraw(k.c, k.pair), k.type) << "draw " << k.c;
}

TEST(PieceRules, ClashingDrawsAreDrawnAgainAndThirtyRejectionsFail) {
    // Offered 4, 10 and 13: draws naming 5 (group of 4), 9 (group of 10) and 20 (group of 13)
    // are rejected; the fourth draw, type 1, is taken.
    const std::array<int, 3> present = {4, 10, 13};
    // The second number is read only for a shared range: 350 stands alone, 630 takes the 1, 850
    // takes the 0, and 10 stands alone. Four draws therefore use six values.
    Script script{{350, 630, 1, 850, 0, 10}};
    // std::ref keeps the count in this script; a copy would leave next at 0 here.
    EXPECT_EQ(drawPieceType(std::ref(script), present, false), 1);
    EXPECT_EQ(script.next, 6u);

    // A draw of 820 names type 12, which the restricted mode turns down each time, and no second
    // number is read. The values used therefore equal the attempts made.
    Script always12{std::vector<int>(100, 820)};
    EXPECT_EQ(drawPieceType(std::ref(always12), {}, true), FAILED_DRAW);
    EXPECT_EQ(always12.next, static_cast<std::size_t>(DRAW_ATTEMPTS));
}

TEST(PieceRules, RestrictedAndClashingTypesAreNeverReturned) {
    // A fixed seed makes the sequence repeat from run to run, so a failure can be reproduced.
    std::srand(7);
    const std::array<int, 2> present = {3, 6};
    for (int i = 0; i < 5000; ++i) {
        const int type = drawPieceType(&platformRandom, present, true);
        // Running out of attempts is a legal result here, not a broken rule.
        if (type == FAILED_DRAW) continue;
        EXPECT_FALSE(isBlackListed(type)) << type;
        EXPECT_NE(typeToGroup(type), 3);
        EXPECT_NE(typeToGroup(type), 6);
    }
}

TEST(PieceRules, UnrestrictedDrawsFollowTheWeights) {
    // Weight of each type in 980 equally likely draws; pairs split their range in halves.
    const std::map<int, double> weights = {
        {1, 65},  {2, 75},  {3, 100}, {4, 90},   {5, 80},    {6, 50},   {19, 50},
        {7, 45},  {16, 45}, {11, 70}, {8, 12.5}, {17, 12.5}, {9, 22.5}, {18, 22.5},
        {10, 60}, {12, 40}, {14, 30}, {15, 25},  {13, 42.5}, {20, 42.5}};
    // 100 draws for each of the 980 numbers, so the expected count is 100 times the weight: 6500
    // for type 1, with a tolerance of about 312.
    constexpr int DRAWS = 98000;
    std::srand(20261231);
    std::map<int, int> counts;
    for (int i = 0; i < DRAWS; ++i) ++counts[drawPieceType(&platformRandom, {}, false)];
    EXPECT_EQ(counts.count(FAILED_DRAW), 0u);
    double total = 0;
    for (const auto& [type, weight] : weights) total += weight;
    EXPECT_EQ(total, DRAW_RANGE);
    for (const auto& [type, weight] : weights) {
        const double p = weight / DRAW_RANGE;
        const double expected = DRAWS * p;
        // Four standard deviations: a range moved by five draws (about 500 counts) fails.
        const double tolerance = 4 * std::sqrt(DRAWS * p * (1 - p));
        EXPECT_NEAR(counts[type], expected, tolerance) << "type " << type;
    }
}

TEST(PieceRules, LookEncodingNamesItsFrames) {
    // The two indices are packed as low + high * 256, so 2 and 2 give 514. Draws 10 and 11 both
    // come down to 3, so the two halves wrap at different sizes.
    EXPECT_EQ(lookFromDraws(2, 2), 514);
    EXPECT_EQ(lookFromDraws(10, 11), 3 + 3 * 256);
    // 1028 is 4 + 4 * 256, so both indices are 4; frame names count from one, hence the 5.
    EXPECT_STREQ(colorFrame(lookColorIndex(1028)), "1010Block5.png");
    EXPECT_STREQ(textureFrame(lookTextureIndex(1028)), "1010BlockTexture5.png");
    // A stray look still names a frame of the tables.
    EXPECT_STREQ(colorFrame(lookColorIndex(0xFF00)), colorFrame(0xFF % COLOR_COUNT));
}
