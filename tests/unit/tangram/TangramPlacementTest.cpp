#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include "game/tangram/TangramBodyShape.h"
#include "tests/unit/tangram/TangramTestSupport.h"

namespace {

using tangramtest::TangramTest;

TEST_F(TangramTest, ExactSolutionDropIsAccepted) {
    ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
    EXPECT_TRUE(dropAtSolution(piece(0)));
    EXPECT_TRUE(piece(0)->isPlaced());
    EXPECT_EQ(piece(0)->getPlacedPos(), engine::Vec2(0, 0));
}

TEST_F(TangramTest, DropsOffTheSilhouetteAreRefused) {
    ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
    struct Case {
        const char* what;
        int x, y;
    } const cases[] = {
        {"one cell down: crosses the bottom edge", 0, 1},
        {"one cell up: crosses the top edge", 0, -1},
        {"one cell left: wholly outside, nothing covered", -1, 0},
        {"far away", 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(drop(0, c.x, c.y)) << c.what;
        EXPECT_FALSE(piece(0)->isPlaced()) << c.what;
        // Refused pieces wait at the park position again.
        EXPECT_EQ(piece(0)->getBodyPosition().x, TangramBoard::PARK_X) << c.what;
    }
}

TEST_F(TangramTest, PiecesSharingASideAreBothAccepted) {
    ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
    EXPECT_TRUE(drop(0, 0, 0));
    EXPECT_TRUE(drop(1, 1, 0));
    // ...and a piece on top of a placed one is not.
    piece(1)->resetPosition(false);
    EXPECT_FALSE(drop(1, 0, 0));
}

TEST_F(TangramTest, OverlapTestsInARowEachSeeAnOverlapThatAlreadyBegan) {
    ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
    ASSERT_TRUE(drop(0, 0, 0));
    // Piece 1 is tested cell after cell without a stop at the park position: an overlap that
    // began at the previous cell and goes on begins no new contact, yet must still count.
    struct Step {
        int x, y;
        bool overlaps;
    } const steps[] = {
        {0, 0, true}, {0, 0, true},  {0, 1, true},  {1, 0, false},
        {0, 0, true}, {1, 0, false}, {1, 0, false}, {0, -1, true},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(board().overlapsPlaced(piece(1)->getBoardIndex(), static_cast<float>(s.x),
                                         static_cast<float>(s.y)),
                  s.overlaps)
            << s.x << "," << s.y;
    }
}

TEST_F(TangramTest, SolvedWhenEveryPieceLiesOnTheMap) {
    ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
    EXPECT_TRUE(drop(1, 1, 0));
    EXPECT_FALSE(board().solved());
    EXPECT_TRUE(drop(0, 0, 0));
    EXPECT_TRUE(board().solved());
}

TEST_F(TangramTest, BodiesAreShrunkenSensorTrianglesWithSeams) {
    // Two triangles sharing the diagonal of a square: each gets a seam toward the other's edge
    // (the shorter one toward the shared edge would lie inside it).
    const TangramBodyShape shape =
        TangramBodyShape::build({0, 0, 2, 0, 0, 2, 2, 0, 2, 2, 0, 2}, 3, 4);
    int triangles = 0, seams = 0;
    for (const TangramFixtureShape& f : shape.fixtures) {
        (f.kind == TangramFixtureShape::Kind::TRIANGLE ? triangles : seams)++;
    }
    EXPECT_EQ(triangles, 2);
    EXPECT_EQ(seams, 2);
    ASSERT_EQ(shape.samplePoints.size(), 6u);
    // The first corner (0,0), 10% toward the centroid (2/3, 2/3), at the rectangle corner (3,4).
    EXPECT_NEAR(shape.samplePoints[0].x, 3 + 0.1f * 2 / 3, 1e-5);
    EXPECT_NEAR(shape.samplePoints[0].y, 4 + 0.1f * 2 / 3, 1e-5);
    // The shrunken triangles leave the diagonal free; the seams close it at its middle.
    ASSERT_EQ(load("offset"), TangramMap::LOAD_OK);
    const b2Body* body = board().piece(piece(7)->getBoardIndex()).body;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_FALSE(body->IsSleepingAllowed());
    int fixtures = 0;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_TRUE(f->IsSensor());
        EXPECT_FLOAT_EQ(f->GetShape()->m_radius, 0.01f * TangramBodyShape::WORLD_UNITS_PER_CELL);
        ++fixtures;
    }
    EXPECT_EQ(fixtures, 1);  // a single triangle has no seams
}

// Shrinking leaves a thin gap along the diagonal of a square cut in two; the seams bridge it
// near its middle, where a corner of another piece would otherwise fit.
TEST_F(TangramTest, SeamsCloseTheGapBetweenAPiecesOwnTriangles) {
    ASSERT_EQ(loadText("0 0 2 0 2 2 0 2 mi0 0 0 2 0 0 2 2 0 2 2 0 2 u0 0 2 0 2 2 0 2\n"),
              TangramMap::LOAD_OK);
    ASSERT_TRUE(dropAtSolution(piece(0)));
    const TangramBoard::Piece& square = board().piece(piece(0)->getBoardIndex());
    const std::vector<TangramFixtureShape>& shapes = square.fixtureShapes;
    std::vector<const b2Fixture*> fixtures;
    for (const b2Fixture* f = square.body->GetFixtureList(); f; f = f->GetNext()) {
        fixtures.insert(fixtures.begin(), f);  // listed newest first
    }
    ASSERT_EQ(fixtures.size(), shapes.size());
    // Both points lie in the gap (0.05 cells either side of the diagonal x + y = 2).
    constexpr float UNITS = TangramBodyShape::WORLD_UNITS_PER_CELL;
    const b2Vec2 middle(0.99f * UNITS, 0.99f * UNITS), offMiddle(1.5f * UNITS, 0.5f * UNITS);
    bool seamHolds = false;
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        const bool isSeam = shapes[i].kind == TangramFixtureShape::Kind::SEAM;
        if (!isSeam) {
            EXPECT_FALSE(fixtures[i]->TestPoint(middle)) << "triangles are shrunk off the diagonal";
            EXPECT_FALSE(fixtures[i]->TestPoint(offMiddle));
        }
        seamHolds = seamHolds || (isSeam && fixtures[i]->TestPoint(middle));
    }
    EXPECT_TRUE(seamHolds);
}

TEST_F(TangramTest, HintSendsBothPiecesInTheWayBackAndLocksThePiece) {
    ASSERT_EQ(load("hint"), TangramMap::LOAD_OK);
    // Pieces 1 and 2 (unit squares) are dropped where piece 0 (the top row) belongs.
    ASSERT_TRUE(drop(1, 0, 0));
    ASSERT_TRUE(drop(2, 1, 0));
    TangramTile* hinted = piece(0);
    const std::vector<TangramTile*> blockers = map->hintBlockers(hinted, 0, 0);
    EXPECT_THAT(blockers, ::testing::UnorderedElementsAre(piece(1), piece(2)));
    EXPECT_TRUE(hinted->placeTileAt(
        engine::Vec2(hinted->getSolutionPos().x, hinted->getSolutionPos().y), true));
    for (TangramTile* t : blockers) t->resetPosition(true);
    EXPECT_FALSE(piece(1)->isPlaced());
    EXPECT_FALSE(piece(2)->isPlaced());
    EXPECT_TRUE(hinted->isPlaced());
    EXPECT_TRUE(hinted->isLocked());
    EXPECT_FALSE(hinted->isEnabled());
    EXPECT_EQ(hinted->getTouchListener(), nullptr);
    // A hinted piece stays where the hint put it.
    hinted->resetPosition(true);
    EXPECT_TRUE(hinted->isPlaced());
    // ...and is never in the way of another hint.
    EXPECT_TRUE(map->hintBlockers(piece(1), 0, 0).empty());
    // The hinted piece counts as placed for the solve.
    EXPECT_TRUE(drop(1, 0, 1));
    EXPECT_FALSE(board().solved());
    EXPECT_TRUE(drop(2, 1, 1));
    EXPECT_TRUE(board().solved());
}

TEST_F(TangramTest, AHintIsBlockedByAPieceCrossingItWithNoCornerInside) {
    ASSERT_EQ(load("cross"), TangramMap::LOAD_OK);
    // The tall piece 1 stands across the row where the flat piece 0 belongs: they share a
    // whole cell, yet no corner of piece 1 lies inside piece 0.
    ASSERT_TRUE(drop(1, 1, 1));
    EXPECT_EQ(map->hintBlockers(piece(0), 0, 2), std::vector<TangramTile*>{piece(1)});
    // A piece that only touches it along a side is not in the way.
    piece(1)->resetPosition(false);
    ASSERT_TRUE(drop(1, 2, 0));
    EXPECT_TRUE(map->hintBlockers(piece(0), 0, 2).empty());
}

TEST_F(TangramTest, AHintIsBlockedOnlyByPiecesItOverlaps) {
    ASSERT_EQ(load("hint"), TangramMap::LOAD_OK);
    ASSERT_TRUE(drop(1, 0, 1));
    TangramTile* hinted = piece(0);
    EXPECT_TRUE(map->hintBlockers(hinted, 0, 0).empty());
    EXPECT_EQ(map->hintBlockers(hinted, 0, 1), std::vector<TangramTile*>{piece(1)});
}

TEST_F(TangramTest, MagnetSnapsOnlyNextToANeighbourOrTheOutline) {
    ASSERT_EQ(loadText(tangramtest::gridMapText(5, 5)), TangramMap::LOAD_OK);
    TangramTile* middle = piece(12);  // the cell (2, 2)
    middle->fixClipping(2, 2, engine::Vec2());
    EXPECT_FALSE(middle->isSnapFound());
    EXPECT_EQ(middle->getLastTestedPos(), engine::Vec2(2, 2));
    middle->fixClipping(0, 2, engine::Vec2());
    EXPECT_TRUE(middle->isSnapFound()) << "touches the outline";
    ASSERT_TRUE(drop(11, 1, 2));
    middle->fixClipping(2, 2, engine::Vec2());
    EXPECT_TRUE(middle->isSnapFound()) << "touches a placed neighbour";
}

TEST_F(TangramTest, MagnetOffTellsTheScreenWhereThePieceWouldLand) {
    TangramDB::getInstance()->enableMagnetFunc(false);
    ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
    TangramTile* t = piece(0);
    std::vector<std::string> told;
    TangramTile::Callbacks callbacks;
    callbacks.showMarker = [&](bool visible) { told.push_back(visible ? "show" : "hide"); };
    callbacks.moveMarker = [&](TangramTile* p, int gx, int gy, bool valid) {
        EXPECT_EQ(p, t);
        told.push_back(std::to_string(gx) + "," + std::to_string(gy) +
                       (valid ? " fits" : " refused"));
    };
    callbacks.placedChanging = [&](TangramTile*, bool placed) {
        told.push_back(placed ? "placing" : "lifting");
    };
    t->setCallbacks(callbacks);
    t->fixClipping(0, 0, engine::Vec2());
    t->fixClipping(0, 1, engine::Vec2());
    EXPECT_EQ(t->getBodyPosition().x, TangramBoard::PARK_X);
    t->finishTouch(true);
    EXPECT_EQ(told, (std::vector<std::string>{"show", "0,0 fits", "show", "0,1 refused", "hide"}));
}

}  // namespace

namespace {

using tangramtest::TangramTest;

// A slanted piece of four triangles whose silhouette is the piece itself. Moved one cell down,
// the silhouette's lower edge runs exactly along the diagonal between two of its triangles; the
// seams must stop that ray, or the piece would be accepted half outside the silhouette.
TEST_F(TangramTest, OutlineAlongAPiecesInnerDiagonalStillMeetsIt) {
    ASSERT_EQ(loadText("2 0 2 2 0 3 0 1 mi0 2 0 2 1 0 1 0 1 2 1 0 2 2 1 2 2 0 2 0 2 2 2 0 3 "
                       "u2 0 2 2 0 3 0 1\n"),
              TangramMap::LOAD_OK);
    EXPECT_FALSE(drop(0, 0, 1));
    EXPECT_TRUE(drop(0, 0, 0));
}

}  // namespace
