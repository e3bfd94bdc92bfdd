// Tile layout of the diamond backdrop.
#include <gtest/gtest.h>

#include "game/ui/RauteBackground.h"

TEST(RauteGeometry, AreaExactlyNMinusTwoStepsWideWrapsOnlyOffScreen) {
    // Tiles 60 x 60, gap 20: step 80; a 960-wide area holds exactly 12 steps, so n = 14.
    const RauteGeometry g = RauteGeometry::compute({960, 400}, {60, 60});
    EXPECT_EQ(g.tilesPerRow, 14);
    EXPECT_EQ(g.rows, 5);
    EXPECT_EQ(g.wrapMargin, 2 * 80 - 30);
    // A tile wraps only once it has left the screen by the margin.
    EXPECT_FLOAT_EQ(g.wrappedX(960 + 130, true, 960), 960 + 130);
    EXPECT_FLOAT_EQ(g.wrappedX(960 + 131, true, 960), 960 + 131 - (960 + 130 + 30));
    EXPECT_FLOAT_EQ(g.wrappedX(-131, false, 960), -131 + 960 + 130 + 30);
}

TEST(RauteGeometry, MissingTileFrameGivesNoTiles) {
    const RauteGeometry g = RauteGeometry::compute({1080, 1920}, {0, 0});
    EXPECT_EQ(g.tilesPerRow, 0);
    EXPECT_EQ(g.rows, 0);
    EXPECT_EQ(g.wrapMargin, 0);
}

TEST(RauteGeometry, RowsAlternateStartingRightwardsAtTheTop) {
    const RauteGeometry g = RauteGeometry::compute({1080, 1920}, {64, 64});
    EXPECT_TRUE(RauteGeometry::driftsRight(0));
    EXPECT_FALSE(RauteGeometry::driftsRight(1));
    EXPECT_FLOAT_EQ(g.tileX(0, 0, 1080), 1080);  // even rows start at the right edge
    EXPECT_FLOAT_EQ(g.tileX(1, 0, 1080), 0);
    EXPECT_FLOAT_EQ(g.rowY(0, 1920), 1920 - g.gap / 2 - 32);
}

TEST(RauteGeometry, TileCountStaysBoundedOnExtremeScreens) {
    struct Case {
        engine::Size visible;
        int rows, perRow;
    };
    const Case cases[] = {
        {{1080, 88473}, RauteGeometry::MAX_TILES / 15, 15},  // 200 x 16384 pixels, fixed width
        {{157286, 1920}, 2, 1968},                           // 16384 x 200 pixels, fixed height
        {{1e9f, 1e9f}, 1, RauteGeometry::MAX_TILES},         // absurd: one capped row
        {{1080, 1920}, 24, 15},                              // a phone keeps the whole backdrop
    };
    for (const Case& c : cases) {
        const RauteGeometry g = RauteGeometry::compute(c.visible, {60, 60});
        EXPECT_EQ(g.rows, c.rows) << c.visible.width << "x" << c.visible.height;
        EXPECT_EQ(g.tilesPerRow, c.perRow) << c.visible.width << "x" << c.visible.height;
        EXPECT_LE(g.rows * g.tilesPerRow, RauteGeometry::MAX_TILES);
    }
}
