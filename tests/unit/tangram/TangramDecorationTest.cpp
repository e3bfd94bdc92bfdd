/*
 * Checks how a tangram piece gets its decoration: the random choice of pattern, its layout into
 * tiles or bars, and the image a piece ends up with. The choice draws on std::rand, so those tests
 * seed it first and check ranges and shares where the result varies. The last tests load fixture
 * maps to check the redrawn sprite and the debug overlay that follows a map.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/tangram/TangramDecoration.h"
#include "game/tangram/TangramPhysicsOverlay.h"
#include "tests/unit/tangram/TangramTestSupport.h"

namespace {

TEST(TangramDecoration, FramesAndOpacitiesFollowThePieceKind) {
    std::srand(1);
    // The arguments are block or tangram, movable or hint, the colour index, and the width and
    // height in cells.
    const TangramDecoration block = TangramDecoration::choose(true, true, 3, 2, 2);
    EXPECT_EQ(block.pattern, TangramDecoration::Pattern::BLOCK);
    // rfind with position 0 can match only at the start, so a result of 0 means the name begins
    // with "pBlock". The rest of the name may vary.
    EXPECT_EQ(block.frame.rfind("pBlock", 0), 0u);
    EXPECT_EQ(block.opacity, 128);
    EXPECT_TRUE(block.flippedY);
    EXPECT_EQ(block.colours.start, PIECE_COLOURS[3].start);
    EXPECT_GE(block.gradientX, -0.1f);
    EXPECT_LT(block.gradientX, 0.1f);

    const TangramDecoration blockHint = TangramDecoration::choose(true, false, 0, 1, 1);
    EXPECT_EQ(blockHint.frame, "pBlockHint.png");
    EXPECT_EQ(blockHint.opacity, 128);
    const TangramDecoration tangramHint = TangramDecoration::choose(false, false, 0, 1, 1);
    EXPECT_EQ(tangramHint.frame, "pTangramHint.png");
    EXPECT_EQ(tangramHint.opacity, 80);
    EXPECT_TRUE(tangramHint.flippedY);
}

// Movable tangram pieces: stripes six times in ten, decals otherwise, both faint.
TEST(TangramDecoration, TangramPiecesDrawStripesOrDecals) {
    std::srand(2);
    int stripes = 0;
    constexpr int DRAWS = 4000;
    for (int i = 0; i < DRAWS; ++i) {
        const TangramDecoration d = TangramDecoration::choose(false, true, i, 4, 2);
        EXPECT_EQ(d.opacity, 13);
        if (d.pattern == TangramDecoration::Pattern::STRIPES) {
            ++stripes;
            EXPECT_EQ(d.frame, "t10x10.png");
            EXPECT_EQ(d.tint, engine::Color3B::BLACK);
            // Squares use bars 16 thick and the other stripe kinds 11. The first bar starts at 0
            // or one thickness in, so a piece can begin with a bar or with a gap.
            const float t = d.stripes == TangramDecoration::Stripes::SQUARES ? 16.0f : 11.0f;
            EXPECT_EQ(d.stripeThickness, t);
            EXPECT_TRUE(d.stripeStart == 0.0f || d.stripeStart == t);
            // Vertical stripes grow with the width (4 cells), horizontal with the height (2).
            if (d.stripes == TangramDecoration::Stripes::HORIZONTAL) {
                EXPECT_EQ(d.batchScale, 1.0f);
            }
            if (d.stripes == TangramDecoration::Stripes::VERTICAL) {
                // The scale is half the number of cells along the side: 4 cells wide gives 2.0,
                // and 2 cells high gives the 1.0 above.
                EXPECT_EQ(d.batchScale, 2.0f);
            }
        } else {
            // ASSERT leaves the loop at once, since the decal checks below mean nothing for
            // another pattern.
            ASSERT_EQ(d.pattern, TangramDecoration::Pattern::DECAL);
            EXPECT_EQ(d.frame.rfind("pTangram", 0), 0u);
            EXPECT_NE(d.frame, "pTangram8.png");
            EXPECT_EQ(d.tint, engine::Color3B(1, 1, 1));
            EXPECT_GE(d.spriteScale, 0.17f);
            EXPECT_LT(d.spriteScale, 1.0f);
            EXPECT_EQ(d.batchScale, 2.0f);
        }
    }
    // For 4000 draws at 0.6 the standard deviation of the share is about 0.008, so 0.03 is nearly
    // four times that and still notices a changed ratio.
    EXPECT_NEAR(stripes / static_cast<double>(DRAWS), 0.6, 0.03);
}

TEST(TangramDecoration, PatternCoversThePiece) {
    TangramDecoration d;
    d.pattern = TangramDecoration::Pattern::BLOCK;
    const auto tiles = d.layout(engine::Size(192, 96), engine::Size(96, 96));
    // A piece of 192 x 96 takes two tiles of 96 x 96 side by side.
    EXPECT_EQ(tiles.size(), 2u);
    d.pattern = TangramDecoration::Pattern::STRIPES;
    d.stripes = TangramDecoration::Stripes::VERTICAL;
    d.stripeThickness = 11;
    d.stripeStart = 11;
    const auto bars = d.layout(engine::Size(96, 96), engine::Size(10, 10));
    ASSERT_FALSE(bars.empty());
    // The first bar sits at the start offset of 11 and the next at 11 + 2 x 11 = 33. The 10-pixel
    // frame is stretched to the full height, 96 / 10 = 9.6.
    EXPECT_EQ(bars[0].position.x, 11.0f);
    EXPECT_EQ(bars[1].position.x, 33.0f);  // one period is two thicknesses
    EXPECT_FLOAT_EQ(bars[0].scaleY, 9.6f);
}

using tangramtest::TangramTest;

TEST_F(TangramTest, AHintedPieceGetsAFreshImage) {
    ASSERT_EQ(load("hint"), TangramMap::LOAD_OK);
    TangramTile* t = piece(0);
    // Remembered so the test can tell that the redraw moved the sprite from the shared atlas to
    // another texture.
    engine::Texture* atlas = t->getPieceSprite()->getTexture();
    t->placeTileAt(engine::Vec2(t->getSolutionPos().x, t->getSolutionPos().y), true);
    t->redrawTexture();
    EXPECT_NE(t->getPieceSprite()->getTexture(), atlas);
    // The rectangle starts at the origin, as the new texture holds this piece's image and not a
    // region of a sheet.
    EXPECT_EQ(t->getPieceSprite()->getTextureRect(), engine::Rect(0, 0, 192, 96));
}

}  // namespace

namespace {

using tangramtest::TangramTest;

TEST_F(TangramTest, PhysicsOverlayFollowsTheMapWhenSwitchedOn) {
    engine::RefPtr<engine::Node> scene(engine::Node::create());
    EXPECT_EQ(TangramPhysicsOverlay::attachTo(map, scene.get()), nullptr);  // off by default
    // The switch is static and outlives the test, so it has to be turned off again.
    TangramPhysicsOverlay::setEnabled(true);
    ASSERT_EQ(load("two"), TangramMap::LOAD_OK);
    TangramPhysicsOverlay* first = TangramPhysicsOverlay::attachTo(map, scene.get());
    TangramPhysicsOverlay* second = TangramPhysicsOverlay::attachTo(map, scene.get());
    // Switched off before the ASSERT below, because a failed ASSERT returns at once and would
    // leave the overlay on for later tests.
    TangramPhysicsOverlay::setEnabled(false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Attaching again replaces the overlay under the tag. From here first is only compared as a
    // pointer and never followed.
    EXPECT_EQ(scene->getChildByTag(TangramPhysicsOverlay::OVERLAY_TAG), second);
    // The triangle count is read after a redraw, which builds the shapes from the map.
    second->redraw();
    // Two pieces of two triangles each (seams included) and four outline rays.
    EXPECT_GT(second->getTriangleCount(), 0u);
}

}  // namespace
