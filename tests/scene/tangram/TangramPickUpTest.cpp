// Picking a piece up while something else still acts on it: a slide back to the tray, or the
// application leaving the screen mid-drag.
#include <ostream>
#include <string>

#include "game/tangram/TangramPalette.h"
#include "tests/scene/tangram/TangramSceneFixture.h"

namespace {

// Sends a piece back to the tray by a cancelled touch, a refused drop, an undo or a restart, then
// picks it up again and checks that the new drag wins. regrab takes the piece from its slot and
// drops it on its solution without stepping a frame afterwards, so the caller decides how long
// leftover actions may run. expectShownWherePlaced then compares the image with the board. The
// parameterised test has to start regrab while the slide is still running, or it would prove
// nothing.
class TangramPickUpTest : public TangramSceneTest {
protected:
    engine::Vec2 traySlotCentre(TangramTile* t) {
        const engine::Rect& slot = t->getTraySlot();
        return t->getParent()->convertToWorldSpace(engine::Vec2(slot.getMidX(), slot.getMidY()));
    }

    /// Takes `t` from its tray slot, holds it `holdFrames` frames, drops it on its solution.
    void regrab(TangramTile* t, int holdFrames) {
        engine::EventDispatcher* d = director->getEventDispatcher();
        const TangramGridPoint sol = t->getSolutionPos();
        engine::Touch touch(++touchId, traySlotCentre(t));
        d->dispatchTouchBegan(&touch);
        frames(holdFrames);
        touch.moveTo(fingerFor(t, static_cast<int>(sol.x), static_cast<int>(sol.y)));
        d->dispatchTouchMoved(&touch);
        d->dispatchTouchEnded(&touch);
    }

    /// The placed piece shows at its cell, at map scale, with the tray's placed tint.
    void expectShownWherePlaced(TangramTile* t) {
        // A failed ASSERT leaves only this helper, not the calling test; it keeps the checks below
        // from reading a placed position that means nothing.
        ASSERT_TRUE(t->isPlaced());
        engine::Sprite* image = t->getPieceSprite();
        EXPECT_TRUE(image->isVisible());
        EXPECT_EQ(image->getOpacity(), 255);
        // The image is positioned in the tile's own space, so the tile's scale is divided out: a
        // map at 0.5 and a tile at 0.8 need 0.625.
        EXPECT_FLOAT_EQ(image->getScale(), map->getScale() / t->getScale());
        const engine::Vec2 cell = t->getPlacedPos();
        // Cells count rows from the top while board y grows upwards, hence the flip. With map and
        // piece both one cell high, cell (3, 0) gives (288, 0).
        const engine::Vec2 board(cell.x * 96.0f,
                                 (map->getMapHeight() - cell.y - t->getHeightCells()) * 96.0f);
        const engine::Vec2 expected =
            t->convertToNodeSpace(map->getBoardNode()->convertToWorldSpace(board));
        EXPECT_NEAR(image->getPositionX(), expected.x, 0.5f);
        EXPECT_NEAR(image->getPositionY(), expected.y, 0.5f);
        EXPECT_EQ(t->getFlatSprite()->getColor(), PLACED_COLOUR) << "the tray shows it as taken";
    }
};

TEST_F(TangramPickUpTest, LeavingTheScreenMidDragSendsThePieceBackToTheTray) {
    open(ENTRY_FX, 0);
    TangramTile* t = piece(3);
    const TangramGridPoint sol = t->getSolutionPos();
    engine::EventDispatcher* d = director->getEventDispatcher();
    engine::Touch touch(++touchId, traySlotCentre(t));
    d->dispatchTouchBegan(&touch);
    frames(30);
    touch.moveTo(fingerFor(t, static_cast<int>(sol.x), static_cast<int>(sol.y)));
    d->dispatchTouchMoved(&touch);
    d->cancelAllTouches();
    // The finger was last over the solution, so treating this late end as a drop would place the
    // piece and fail the checks below.
    d->dispatchTouchEnded(&touch);  // the finger lifts after coming back
    seconds(0.5f);
    EXPECT_FALSE(t->isPlaced());
    EXPECT_FALSE(t->getPieceSprite()->isVisible());
    EXPECT_EQ(t->getBodyPosition().x, TangramBoard::PARK_X);
    EXPECT_TRUE(scene->getUndoHistory().empty());
    regrab(t, 30);
    EXPECT_TRUE(t->isPlaced()) << "it can be taken again";
}

enum class SlideBack { REFUSED_DROP, UNDO, RESTART };

struct SlideCase {
    const char* name;
    SlideBack cause;
    int holdFrames;  ///< how long the second drag holds the piece before dropping it
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SlideCase; failures then print the case name instead of raw bytes.
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class TangramRegrabTest : public TangramPickUpTest,
                          public ::testing::WithParamInterface<SlideCase> {
protected:
    void sendBack(TangramTile* t, SlideBack cause) {
        switch (cause) {
            case SlideBack::REFUSED_DROP:
                // y 1900 lies above the highest point the map may reach, so no cell is under the
                // finger and the drop is refused.
                drag(traySlotCentre(t), engine::Vec2(540, 1900));
                break;
            case SlideBack::UNDO:
                ASSERT_TRUE(place(t->getTileId()));
                tap(button(CollectionTopMenu::UNDO_BUTTON_TAG));
                break;
            case SlideBack::RESTART:
                ASSERT_TRUE(place(t->getTileId()));
                tap(button(CollectionTopMenu::RESTART_BUTTON_TAG));
                frames(60);  // the dialog grows in
                tap(dialogButton(CollectionDialog::DIALOG_CONFIRM_TAG));
                break;
        }
    }
};

TEST_P(TangramRegrabTest, APieceTakenWhileSlidingBackOwnsItsLookAtOnce) {
    open(ENTRY_FX, 0);
    TangramTile* t = piece(3);
    sendBack(t, GetParam().cause);
    ASSERT_FALSE(t->isPlaced());
    // drag and tap each end with one stepped frame, so the slide has only just begun. Stepping
    // more frames before this point could let it finish and empty the test of meaning.
    ASSERT_GT(t->getPieceSprite()->getNumberOfRunningActions(), 0u) << "still sliding";
    regrab(t, GetParam().holdFrames);
    // Gives an action left over from the slide time to finish and move, rescale or hide the image,
    // which the next check would then catch.
    seconds(0.5f);  // longer than any slide
    expectShownWherePlaced(t);
}

// The refused drop runs with both holds: 2 frames drop the piece almost at once, 30 hold it for
// half a second. The names become test name suffixes, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Slides, TangramRegrabTest,
    ::testing::Values(SlideCase{"RefusedQuickDrag", SlideBack::REFUSED_DROP, 2},
                      SlideCase{"RefusedSlowDrag", SlideBack::REFUSED_DROP, 30},
                      SlideCase{"Undo", SlideBack::UNDO, 2},
                      SlideCase{"Restart", SlideBack::RESTART, 2}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

}  // namespace
