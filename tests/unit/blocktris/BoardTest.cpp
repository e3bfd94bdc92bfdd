/*
 * Checks a 10 x 10 puzzle board: where a piece fits, when the hover preview is recomputed, how
 * tiles pass from piece to board, how random lines are cleared and how a placement scores. The
 * board tests run in a live scene with a new empty board for each test, and read results back
 * through cell counts, the occupancy mask and the tile layer's children. The last test needs no
 * scene, since it works on a bare mask and plain numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "BlocktrisFixture.h"
#include "game/blocktris/TenTenBoardRules.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"

using namespace tenten;

class BoardTest : public BlocktrisTest {
protected:
    void SetUp() override {
        // The base call comes first because it creates the scene that the board is added to.
        BlocktrisTest::SetUp();
        board = TenTenMap::create();
        scene->addChild(board);
    }
    // The expectations rely on the shape behind a type number at rotation 0: type 1 is a single
    // tile, type 11 a 2 x 2 square.
    TenTenTileSeq* piece(int type, int rotation = 0) {
        TenTenTileSeq* p = TenTenTileSeq::createWithType(type, rotation, 0, nullptr, nullptr, 1.0f);
        scene->addChild(p);
        return p;
    }
    // Puts down a tile that counts as occupying its cell, unlike one added with addTileBoardOnly.
    void fill(int column, int row) {
        board->addTile(TenTenTile::create(0, TenTenTile::FADE_OPAQUE), column, row);
    }
    void fillAll() {
        for (int c = 0; c < BOARD_SIDE; ++c)
            for (int r = 0; r < BOARD_SIDE; ++r) fill(c, r);
    }
    TenTenMap* board = nullptr;
};

TEST_F(BoardTest, UprightFiveBarFitsFromRowFiveButNotSix) {
    TenTenTileSeq* bar = piece(5);
    // The bar covers rows 5 to 9 here; started at row 6 it would need row 10, past the last one.
    EXPECT_TRUE(board->canApplySequenceAt(bar, 0, 5));
    EXPECT_FALSE(board->canApplySequenceAt(bar, 0, 6));
    EXPECT_FALSE(board->canApplySequenceAt(bar, -1, 0));
    EXPECT_FALSE(board->canApplySequenceAt(bar, 10, 0));
}

TEST_F(BoardTest, EmptyCornerOfTheBoxMayLieOverAnOccupiedCell) {
    TenTenTileSeq* corner = piece(6);  // (0,0) (0,1) (1,0): the box corner (1,1) is empty
    // With the piece at (3,3), this cell is box corner (1,1), which the piece leaves empty. The
    // next fill, (3,4), is box cell (0,1), which it does use.
    fill(4, 4);
    EXPECT_TRUE(board->canApplySequenceAt(corner, 3, 3));
    fill(3, 4);
    EXPECT_FALSE(board->canApplySequenceAt(corner, 3, 3));
}

TEST_F(BoardTest, BoardOnlyTilesNeverBlockAFit) {
    for (int c = 0; c < BOARD_SIDE; ++c)
        for (int r = 0; r < BOARD_SIDE; ++r)
            board->addTileBoardOnly(TenTenTile::create(0, TenTenTile::FADE_GHOST), c, r);
    EXPECT_TRUE(board->canApplySequenceAt(piece(12), 7, 7));
    EXPECT_EQ(board->filledCellCount(), 0);
    EXPECT_EQ(board->getTileLayer()->getChildByTag(TenTenMap::BOARD_TILE_TAG)->getLocalZOrder(),
              TenTenMap::BOARD_ONLY_TILE_Z);
}

TEST_F(BoardTest, FitAnywhereFindsTheLastHoleAndRefusesAFullBoard) {
    fillAll();
    TenTenTileSeq* single = piece(1);
    EXPECT_FALSE(board->canApplySequenceAnywhere(single));
    // The one hole is the cell with the highest column and row, so a search that stopped a line
    // short would miss it.
    board->clearCell(9, 9);
    EXPECT_TRUE(board->canApplySequenceAnywhere(single));
    EXPECT_FALSE(board->canApplySequenceAnywhere(piece(2)));
}

TEST_F(BoardTest, PreviewIsKeptForTheSameCellAndRecomputedForANewOne) {
    TenTenTileSeq* square = piece(11);
    board->mouseOver(square, 2, 2);
    EXPECT_EQ(board->visiblePreviewCount(), 4);
    EXPECT_TRUE(board->isPreviewShown(3, 3));

    fill(2, 2);  // the board changes, the cell does not: the preview stays
    board->mouseOver(square, 2, 2);
    EXPECT_EQ(board->visiblePreviewCount(), 4);

    // From (1,1) the square would cover (2,2), filled above. The old preview is taken down, yet
    // the cell is still recorded as the last hover.
    board->mouseOver(square, 1, 1);  // a new cell where it no longer fits
    EXPECT_EQ(board->visiblePreviewCount(), 0);
    EXPECT_EQ(board->getLastHover(), (TenTenMap::Cell{1, 1}));

    board->mouseOver(square, 5, 5);
    EXPECT_EQ(board->visiblePreviewCount(), 4);
    board->clearMouseOver();
    EXPECT_EQ(board->visiblePreviewCount(), 0);
    EXPECT_EQ(board->getLastHover(), (TenTenMap::Cell{TenTenMap::NO_HOVER, TenTenMap::NO_HOVER}));
}

TEST_F(BoardTest, ApplyingMovesTheRealTilesOntoTheBoard) {
    TenTenTileSeq* t = piece(10);  // T shape: four tiles in a 3 x 2 box
    EXPECT_EQ(board->applySequenceAt(t, 4, 6), 4);
    EXPECT_EQ(t->tileCount(), 0);
    EXPECT_EQ(t->getChildrenCount(), 0u);
    EXPECT_EQ(board->filledCellCount(), 4);
    ASSERT_NE(board->tileAt(5, 7), nullptr);
    EXPECT_EQ(board->tileAt(5, 7)->getParent(), board->getTileLayer());
    // Box cell (1,1) of the T lands on (4+1, 6+1). Cells are 86 units apart, so the tile sits at
    // (430, 602) in the layer.
    EXPECT_EQ(board->tileAt(5, 7)->getPosition(), engine::Vec2(5 * 86, 7 * 86));
    EXPECT_EQ(board->tileAt(4, 7), nullptr);

    TenTenTileSeq* empty = piece(1);
    board->applySequenceAt(empty, 0, 0);
    // The first call took the piece's one tile, so a second has nothing to move and returns 0.
    EXPECT_EQ(board->applySequenceAt(empty, 0, 1), 0);
}

TEST_F(BoardTest, RandomClearOfFourEmptiesFortyCellsOfAdjacentLines) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        board->clearMap();
        fillAll();
        std::srand(seed);
        board->deleteRandomLines(4);
        // No frame has been stepped yet, so the cells must be free as soon as the call returns,
        // before the animation runs.
        EXPECT_EQ(board->filledCellCount(), 60) << "seed " << seed;
        const BoardMask mask = board->occupancy();
        // The empty cells form four whole adjacent rows or columns starting at line 0..5.
        int emptyRows = 0, emptyColumns = 0, firstRow = -1, firstColumn = -1;
        for (int line = 0; line < BOARD_SIDE; ++line) {
            bool row = true, column = true;
            for (int k = 0; k < BOARD_SIDE; ++k) {
                row = row && !mask[cellIndex(k, line)];
                column = column && !mask[cellIndex(line, k)];
            }
            if (row && firstRow < 0) firstRow = line;
            if (column && firstColumn < 0) firstColumn = line;
            emptyRows += row;
            emptyColumns += column;
        }
        // Four empty rows still leave six filled cells in each column, so rows and columns cannot
        // both count as empty.
        EXPECT_TRUE((emptyRows == 4 && emptyColumns == 0) || (emptyColumns == 4 && emptyRows == 0));
        EXPECT_LE(std::max(firstRow, firstColumn), 5);
    }
    // Two seconds of frames. Tiles left over from earlier seeds would also push the child count
    // above 60.
    frames(120);  // the animation removes the cleared tiles from the display
    EXPECT_EQ(board->getTileLayer()->getChildrenCount(), 60u);
}

TEST_F(BoardTest, RandomClearRefusesALineCountWithoutAStart) {
    fillAll();
    board->deleteRandomLines(10);
    board->deleteRandomLines(0);
    EXPECT_EQ(board->filledCellCount(), 100);
}

TEST(BoardRules, CompleteLinesAndPoints) {
    BoardMask mask;
    for (int k = 0; k < BOARD_SIDE; ++k) {
        mask[cellIndex(k, 3)] = true;  // row 3
        mask[cellIndex(7, k)] = true;  // column 7
    }
    const CompleteLines lines = findCompleteLines(mask);
    EXPECT_EQ(lines.rows, std::vector<int>{3});
    EXPECT_EQ(lines.columns, std::vector<int>{7});
    EXPECT_TRUE(lines.both());
    EXPECT_TRUE(onCompleteLine(lines, 7, 0));
    EXPECT_FALSE(onCompleteLine(lines, 6, 4));
    // Each entry holds the two arguments and the expected points, which equal the first plus ten
    // times the square of the second: {3, 2} gives 3 + 40 = 43.
    const int points[][3] = {{5, 0, 5},   {5, 1, 15},  {3, 2, 43}, {4, 3, 94},
                             {1, 4, 161}, {9, 5, 259}, {2, 6, 362}};
    for (const auto& p : points) EXPECT_EQ(placementPoints(p[0], p[1]), p[2]);
}
