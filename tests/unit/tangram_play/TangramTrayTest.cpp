// The play screen's layout arithmetic: tray rows and slots, the map area and the backdrop.
#include <gtest/gtest.h>

#include "game/tangram/TangramTray.h"

namespace {

// The first pieces go in the upper row. Its y of 244 is 196 above the lower row at 48: one cell of
// 172 plus the gap of 24.
TEST(TangramTray, SevenPiecesFiveToARowCentreTheShortRow) {
    const TangramTray tray(7, 5, 1080);
    EXPECT_EQ(tray.rows(), 2);
    EXPECT_FLOAT_EQ(tray.cell(), 172);
    EXPECT_FLOAT_EQ(tray.height(), 2 * 172 + 96 + 24);
    ASSERT_EQ(tray.slots().size(), 7u);
    const float xs[] = {72, 266, 460, 654, 848, 346, 540};
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(tray.slots()[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(tray.slots()[i].y, i < 5 ? 244 : 48) << i;
    }
}

TEST(TangramTray, FullRowsStartAtTheLeftAndOneRowHasNoGap) {
    const TangramTray full(10, 5, 1080);
    // A last row that is exactly full must not be shifted: the sixth slot starts at the same 72 as
    // the first.
    EXPECT_FLOAT_EQ(full.slots()[5].x, 72) << "five remain: a full row";
    const TangramTray single(4, 4, 1080);
    EXPECT_EQ(single.rows(), 1);
    EXPECT_FLOAT_EQ(single.height(), 216 + 96);
    // Zero columns is an accepted input and gives no rows and no slots.
    const TangramTray none(0, 0, 1080);
    EXPECT_EQ(none.rows(), 0);
    EXPECT_TRUE(none.slots().empty());
}

// The scale comes from the largest extent, 3 cells, so one scale of about 0.514 fits a piece
// either way round. A piece 1 wide and 3 high is then moved back from the slot's middle by half
// its scaled size: x is about 121.3 and y is 244, the slot's own bottom edge.
TEST(TangramTray, PiecesAreCentredInTheirSlotAtTheLargestExtent) {
    const TangramTray tray(7, 5, 1080);
    const float scale = tray.pieceScale(3);  // slot side 148 over 3 cells of 96
    EXPECT_FLOAT_EQ(scale, 148.0f / 288.0f);
    const engine::Vec2 at = tray.piecePosition({72, 244}, 1, 3, scale);
    EXPECT_FLOAT_EQ(at.x, 72 + 74 - 48 * scale);
    EXPECT_FLOAT_EQ(at.y, 244 + 74 - 144 * scale);
}

// The map takes the smaller of the two axis scales. The area is 984 by 962, so width allows 984 /
// 960 = 1.025 and height about 2.0; using the larger would push the map off the sides.
TEST(TangramTray, TheMapFillsTheAreaBetweenTrayAndTopBar) {
    const engine::Rect tray(0, 50, 1080, 464);
    const auto p = TangramTray::placeMap(tray, 1920, 300, {960, 480});
    EXPECT_FLOAT_EQ(p.bottom, 50 + 464 + 72);
    EXPECT_FLOAT_EQ(p.area.width, 984);
    EXPECT_FLOAT_EQ(p.area.height, 1920 - 586 - 300 - 72);
    EXPECT_FLOAT_EQ(p.centre.x, 48 + 492);
    EXPECT_FLOAT_EQ(p.scale, 984.0f / 960.0f);
    // No room at all: each axis keeps at least the floor.
    const auto squeezed = TangramTray::placeMap({0, 1700, 1080, 464}, 1920, 300, {960, 480}, 0.1f);
    // The tray's top plus the margin is 2236, above the screen's 1920, so the free height is
    // negative. The floor keeps the scale from reaching zero or turning negative.
    EXPECT_FLOAT_EQ(squeezed.scale, 0.1f);
    float y = 0, scaleY = 0;
    // The backdrop starts at the tray's top edge, 514, and ends under the top bar, 1620. A picture
    // 100 high is therefore stretched by 11.06.
    TangramTray::backdropSpan(p, 1920, 300, 100, y, scaleY);
    EXPECT_FLOAT_EQ(y, p.bottom - 72);
    EXPECT_FLOAT_EQ(y + 100 * scaleY, 1920 - 300);
}

}  // namespace
