// The placement rule on its own: a board of plain piece values, with no map node, scene,
// register or settings store.
#include <gtest/gtest.h>

#include "game/tangram/TangramBoard.h"

namespace {

// A unit square of two triangles with its corner at (x, y).
TangramBoard::Piece square(float x, float y) {
    TangramBoard::Piece p;
    // Six numbers make one triangle as x, y pairs, and the two triangles share the diagonal from
    // (0,0) to (1,1). The hull lists the four corners once, and both are relative to the piece's
    // own corner.
    p.points = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    p.hull = {0, 0, 1, 0, 1, 1, 0, 1};
    p.solution = {x, y};
    p.width = p.height = 1;
    return p;
}

// A 2 x 1 silhouette covered by two unit squares.
struct TwoSquares : ::testing::Test {
    void SetUp() override {
        left = board.addPiece(square(0, 0));
        right = board.addPiece(square(1, 0));
        TangramBoundaryMap outline;
        // The corners are given in order around the rectangle, from (0,0) by way of (2,0) and
        // (2,1) to (0,1).
        for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {2, 1}, {0, 1}})
            outline.addBoundaryPoint(static_cast<float>(x), static_cast<float>(y));
        board.setOutlines({outline});
        // Settling comes after the pieces and outlines are in and before a test asks about
        // placement.
        board.settle();
    }
    TangramBoard board;
    int left = -1, right = -1;
};

TEST_F(TwoSquares, PiecesGoOnlyWhereTheSilhouetteHasRoom) {
    struct Case {
        const char* what;
        int x, y;
        bool fits;
    } const cases[] = {
        {"its own cell", 0, 0, true},
        {"the other free cell", 1, 0, true},
        {"half off the bottom edge", 0, 1, false},
        {"beyond the left edge, covering nothing", -1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.canPlace(left, c.x, c.y), c.fits) << c.what;
        // canPlace moves the piece's body to test a cell. After a refusal the body must be back at
        // the parking position, or it would get in the way of later tests.
        if (!c.fits) {
            EXPECT_EQ(board.bodyPosition(left).x, TangramBoard::PARK_X) << c.what;
        }
    }
    board.place(right, 1, 0);
    EXPECT_FALSE(board.canPlace(left, 1, 0)) << "on top of a placed piece";
    EXPECT_TRUE(board.canPlace(left, 0, 0)) << "beside it";
}

TEST_F(TwoSquares, SolvedOnceEveryPieceIsPlacedOrFixed) {
    EXPECT_FALSE(board.solved());
    board.place(left, 0, 0);
    EXPECT_FALSE(board.solved());
    board.place(right, 1, 0);
    EXPECT_TRUE(board.solved());
    // Solved is not a lasting state: lifting one piece takes it back.
    board.lift(right);
    EXPECT_FALSE(board.solved());

    // The fixed piece is never placed here, so the board must count it as done and wait only for
    // the movable one.
    TangramBoard withFixed;
    TangramBoard::Piece fixed = square(1, 0);
    fixed.fixed = true;
    withFixed.addPiece(fixed);
    const int movable = withFixed.addPiece(square(0, 0));
    withFixed.place(movable, 0, 0);
    EXPECT_TRUE(withFixed.solved());
}

TEST_F(TwoSquares, TheMagnetSnapsBesideANeighbourOrTheOutline) {
    EXPECT_TRUE(board.snapsAt(left, 0, 0)) << "on the outline";
    EXPECT_FALSE(board.snapsAt(left, 5, 5)) << "far from everything";
    // The cell is far outside the silhouette, so only the neighbour can cause the snap. The placed
    // square covers x from 5 to 6 and the tested one 4 to 5, so they share the edge at x = 5.
    board.place(right, 5, 6);
    EXPECT_TRUE(board.snapsAt(left, 4, 6)) << "beside a placed piece";
}

TEST(TangramBoardHint, APlacedPieceGoesBackWhereItWasAfterTheTest) {
    TangramBoard board;
    const int hinted = board.addPiece(square(0, 0));
    const int other = board.addPiece(square(1, 0));
    board.place(hinted, 3, 3);
    board.place(other, 0, 0);
    // The hint test tries the piece at (0,0) although it lies at (3,3). It must report the piece
    // in the way and then restore both the placed flag and the position.
    EXPECT_EQ(board.hintBlockers(hinted, 0, 0), std::vector<int>{other});
    EXPECT_TRUE(board.piece(hinted).placed);
    EXPECT_EQ(board.bodyPosition(hinted), (TangramGridPoint{3, 3}));
    // With other lifted, the only thing that could still overlap at (0,0) is a body of hinted left
    // there by the test.
    board.lift(other);
    EXPECT_FALSE(board.overlapsPlaced(other, 0, 0)) << "nothing left behind at the tested cell";
}

TEST_F(TwoSquares, AHintSendsBackOnlyUnlockedPiecesInItsWay) {
    board.place(right, 0, 0);  // where `left` belongs
    EXPECT_EQ(board.hintBlockers(left, 0, 0), std::vector<int>{right});
    EXPECT_TRUE(board.hintBlockers(left, 1, 0).empty());
    // A locked piece is not reported as a blocker even though it still lies on the tested cell.
    board.setLocked(right, true);
    EXPECT_TRUE(board.hintBlockers(left, 0, 0).empty());
}

}  // namespace
