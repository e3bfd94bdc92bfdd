#include <algorithm>
#include <set>

#include "game/tangram/TangramPieceShape.h"
#include "tests/unit/tangram/TangramTestSupport.h"

namespace {

using tangramtest::TangramTest;

TEST_F(TangramTest, LoaderReportsUnreadableEmptyAndMalformedFiles) {
    EXPECT_EQ(load("missing"), TangramMap::LOAD_UNREADABLE);
    EXPECT_EQ(load("empty"), TangramMap::LOAD_EMPTY);
    EXPECT_EQ(load("broken"), TangramMap::LOAD_MALFORMED);
    EXPECT_TRUE(map->tiles.empty());
    EXPECT_TRUE(map->getBoundaries().empty());
    EXPECT_EQ(map->getChildrenCount(), 0u);
    // A failed load leaves the map ready for a good one.
    EXPECT_EQ(load("two"), TangramMap::LOAD_OK);
    EXPECT_EQ(map->getTileCount(), 2);
}

TEST_F(TangramTest, FlatPiecesAreRejected) {
    // Every corner on one line: no area, so no map of at least one cell.
    EXPECT_EQ(loadText("0 0 3 0 mi0 0 0 1 0 2 0 u0 0 2 0\n"), TangramMap::LOAD_MALFORMED);
    EXPECT_TRUE(map->tiles.empty());
}

TEST_F(TangramTest, OffsetMapIsMovedToTheOriginWithItsOutline) {
    ASSERT_EQ(load("offset"), TangramMap::LOAD_OK);
    EXPECT_EQ(map->getMapWidth(), 2);
    EXPECT_EQ(map->getMapHeight(), 2);
    for (TangramTile* t : map->tiles) {
        EXPECT_EQ(t->getTileRect(), engine::Rect(0, 0, 2, 2));
        EXPECT_EQ(t->getSolutionPos().x, 0.0f);
        EXPECT_EQ(t->getSolutionPos().y, 0.0f);
    }
    ASSERT_EQ(map->getBoundaries().size(), 1u);
    const std::vector<TangramGridPoint> expected{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_EQ(map->getBoundaries()[0].getPoints(), expected);
    EXPECT_EQ(map->getContentSize(), engine::Size(192, 192));
    EXPECT_EQ(map->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The "w" mark makes piece 8 fixed: one movable piece.
    EXPECT_FALSE(piece(8)->isEnabled());
    EXPECT_EQ(map->useableTileNumber(), 1);
}

TEST(TangramPieceShapeTest, CornersBecomeRelativeToTheRectangle) {
    const TangramPieceShape shape({3, 2, 5, 2, 3, 4}, {});
    EXPECT_EQ(shape.rect(), engine::Rect(3, 2, 2, 2));
    EXPECT_EQ(shape.corners(), (std::vector<int>{0, 0, 2, 0, 0, 2}));
    EXPECT_EQ(shape.centreOfGravity(), engine::Vec2(1.0f / 3, 1.0f / 3));
    // A flat piece has no extent: its middle.
    EXPECT_EQ(TangramPieceShape({0, 0, 2, 0, 1, 0}, {}).centreOfGravity(),
              engine::Vec2(0.5f, 0.5f));
}

TEST(TangramPieceShapeTest, BlockAndTangramPiecesAreToldApartByTheirHull) {
    EXPECT_TRUE(TangramPieceShape({}, {0, 0, 2, 0, 2, 2, 0, 2}).isBlockPiece());
    EXPECT_FALSE(TangramPieceShape({}, {0, 0, 2, 0, 2, 2}).isBlockPiece());
    EXPECT_TRUE(TangramPieceShape().isBlockPiece());  // no hull at all
}

TEST_F(TangramTest, IsPointInsideUsesTheStrictTestInSpriteSpace) {
    ASSERT_EQ(load("offset"), TangramMap::LOAD_OK);
    TangramTile* t = piece(7);  // corners (0,0) (2,0) (0,2): the top-left half of its square
    ASSERT_NE(t->getPieceSprite(), nullptr);
    EXPECT_EQ(t->getPieceSprite()->getContentSize(), engine::Size(192, 192));
    // Sprite space has y upward: cell (0.5, 0.5) is at (48, 144).
    EXPECT_TRUE(t->isPointInside(48, 144));
    EXPECT_FALSE(t->isPointInside(144, 48));
    // On the hypotenuse from (2,0) to (0,2): its sign value is 0, the other two are negative.
    EXPECT_FALSE(t->isPointInside(96, 96));
}

TEST_F(TangramTest, TwentyPiecesGetEighteenDistinctColoursThenRandomOnes) {
    std::srand(3);
    ASSERT_EQ(loadText(tangramtest::gridMapText(20, 1)), TangramMap::LOAD_OK);
    std::vector<TangramTile*> byId = map->tiles;
    std::sort(byId.begin(), byId.end(),
              [](TangramTile* a, TangramTile* b) { return a->getTileId() < b->getTileId(); });
    std::set<int> firstColours;
    for (int i = 0; i < 18; ++i)
        firstColours.insert(byId[static_cast<std::size_t>(i)]->getColourIndex());
    EXPECT_EQ(firstColours.size(), 18u);
    for (int i = 18; i < 20; ++i) {
        const int c = byId[static_cast<std::size_t>(i)]->getColourIndex();
        EXPECT_GE(c, 0);
        EXPECT_LT(c, 18);
    }
    // The shared texture holds them in rows 3 pixels apart, 2 pixels from the edges.
    EXPECT_EQ(byId[0]->getAtlasPos(), engine::Vec2(2, 2));
    EXPECT_EQ(byId[1]->getAtlasPos(), engine::Vec2(2 + 96 + 3, 2));
}

TEST_F(TangramTest, PiecesTooManyForOneTextureGoToAnother) {
    // 420 unit squares: 20 fit in a row of 2048 pixels and 20 rows in a texture.
    ASSERT_EQ(loadText(tangramtest::gridMapText(21, 20)), TangramMap::LOAD_OK);
    std::set<const engine::Texture*> textures;
    for (TangramTile* t : map->tiles) {
        ASSERT_NE(t->getPieceSprite(), nullptr);
        textures.insert(t->getPieceSprite()->getTexture());
        EXPECT_LE(t->getAtlasPos().x + 96, 2048);
        EXPECT_LE(t->getAtlasPos().y + 96, 2048);
    }
    EXPECT_EQ(textures.size(), 2u);
}

TEST_F(TangramTest, RenderTargetFailuresGiveTheirCodesAndKeepNothing) {
    struct Case {
        int failingCall;
        int code;
    } const cases[] = {{1, TangramMap::LOAD_NO_COLOUR_TEXTURE},
                       {2, TangramMap::LOAD_NO_WHITE_TEXTURE},
                       {3, TangramMap::LOAD_NO_SILHOUETTE}};
    for (const Case& c : cases) {
        int calls = 0;
        TangramRenderTarget::setFailureHook(
            [&](int, int, bool) { return ++calls == c.failingCall; });
        EXPECT_EQ(load("two"), c.code);
        EXPECT_TRUE(map->tiles.empty()) << c.code;
        EXPECT_EQ(map->getChildrenCount(), 0u) << c.code;
    }
    TangramRenderTarget::setFailureHook(nullptr);
    EXPECT_EQ(load("two"), TangramMap::LOAD_OK);
    ASSERT_NE(map->getBoardNode(), nullptr);
    EXPECT_NE(map->getBoardNode()->getChildByTag(TangramMap::SILHOUETTE_TAG), nullptr);
}

TEST_F(TangramTest, APieceLargerThanATextureCannotBeDrawn) {
    // 22 cells are 2112 pixels: wider than any render target.
    EXPECT_EQ(loadText("0 0 22 0 22 1 mi0 0 0 22 0 22 1 0 0 22 1 0 1 u0 0 22 0 22 1 0 1\n"),
              TangramMap::LOAD_NO_COLOUR_TEXTURE);
    EXPECT_TRUE(map->tiles.empty());
}

TEST_F(TangramTest, TilesPerLineFollowsTheTrayTable) {
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 5, 5, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 9};
    for (int n = 0; n <= 20; ++n) EXPECT_EQ(TangramMap::tilesPerLine(n), expected[n]) << n;
}

TEST_F(TangramTest, CleanUpRemovesPiecesBodiesAndBoard) {
    ASSERT_EQ(load("hint"), TangramMap::LOAD_OK);
    ASSERT_NE(map->getBoard(), nullptr);
    EXPECT_EQ(board().pieceCount(), 3);
    for (const TangramTile* t : map->tiles) EXPECT_EQ(t->getBoard(), map->getBoard());
    const std::vector<TangramTile*> pieces = map->tiles;
    for (TangramTile* t : pieces) t->retain();
    map->cleanUpMap();
    EXPECT_TRUE(map->tiles.empty());
    EXPECT_TRUE(map->getBoundaries().empty());
    EXPECT_EQ(map->getBoardNode(), nullptr);
    EXPECT_EQ(map->getBoard(), nullptr);
    // A piece still held elsewhere no longer asks the board that went.
    for (TangramTile* t : pieces) {
        EXPECT_EQ(t->getBoard(), nullptr);
        EXPECT_FALSE(t->isPlaced());
        t->release();
    }
}

TEST_F(TangramTest, StencilAndOutlineCoverTheSilhouette) {
    ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
    engine::RefPtr<engine::DrawNode> stencil(map->getMapStencil());
    EXPECT_EQ(stencil->getTriangleCount(), 4u);
    // Triangles are enlarged a little about their centroids so that no seam shows.
    const engine::Rect bounds = stencil->getDrawnBounds();
    EXPECT_LT(bounds.getMinX(), 0.0f);
    EXPECT_GT(bounds.getMaxX(), 192.0f);
    EXPECT_LT(bounds.getMaxX(), 194.0f);
    EXPECT_GT(bounds.getMaxY(), 192.0f);
    const std::size_t before = map->getBoardNode()->getChildrenCount();
    map->makeMapBorder();
    EXPECT_EQ(map->getBoardNode()->getChildrenCount(), before + 8);  // a joint and a line per edge
}

}  // namespace
