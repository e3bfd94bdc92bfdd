// Playing a Tangram map: the tray, placing and undoing pieces, hints, the banner and the back key.
#include <algorithm>

#include "tests/scene/tangram/TangramSceneFixture.h"

namespace {

// Plays the fixture maps through the scene and checks the pieces, buttons, history, hint count and
// host events after each step. open selects a map in the database, starts the scene and fills the
// scene, map and bar pointers that the other helpers use, so it comes before them; hint counts and
// the magnet setting are set before it. place drops a piece directly through the placement tests,
// while tap, drag and backKey send real input and step a frame. Pieces are named by their map-file
// id, but the scene's undo history stores their index in the tile list.
TEST_F(TangramSceneTest, SevenPiecesFiveToARowLeaveTheSecondRowCentred) {
    open(ENTRY_FX, 0);
    ASSERT_EQ(map->tilesPerLine(), 5);
    std::vector<engine::Rect> slots;
    for (const TangramTile* t : map->tiles) slots.push_back(t->getTraySlot());
    // The tile order need not match the screen, so the slots are put in reading order: y grows
    // upwards, so the larger y is the upper row, then left to right.
    std::sort(slots.begin(), slots.end(), [](const engine::Rect& a, const engine::Rect& b) {
        return a.origin.y != b.origin.y ? a.origin.y > b.origin.y : a.origin.x < b.origin.x;
    });
    // cell 172, slot 148, step 194: tray 2 x 172 + 96 + 24 high; rows at y 244 and 48.
    EXPECT_FLOAT_EQ(scene->getTrayHeight(), 464);
    // A full row starts at 72 and advances by 194, so the fifth slot is at 72 + 4 x 194 = 848. The
    // row distance is 172 + 24 = 196, which is 244 - 48.
    const float firstRow[] = {72, 266, 460, 654, 848};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(slots[i].origin.x, firstRow[i]) << i;
        EXPECT_FLOAT_EQ(slots[i].origin.y, 244) << i;
        EXPECT_FLOAT_EQ(slots[i].size.width, 148) << i;
    }
    // Two left: x = 540 - trunc(2 x 194 / 2).
    EXPECT_FLOAT_EQ(slots[5].origin.x, 346);
    // One step of 194 after 346. Each step includes the 46 gap behind its slot, so the pair itself
    // spans 346 to 688.
    EXPECT_FLOAT_EQ(slots[6].origin.x, 540);
    EXPECT_FLOAT_EQ(slots[5].origin.y, 48);
    // The map sits above the tray, below the top bar, and fits the area.
    const float top = map->getPositionY() + map->getContentSize().height * map->getScale() / 2;
    // The map's position is its centre, so half its scaled height is added to get the top edge. It
    // must stay 72 below the bar, with half a pixel for rounding.
    EXPECT_LE(top, 1920 - bar->occupiedSize.height - 72 + 0.5f);
    EXPECT_FALSE(button(CollectionTopMenu::UNDO_BUTTON_TAG)->isEnabled());
    // The event numbers maps from 1, so map index 0 is reported as ".1".
    EXPECT_EQ(host->argumentsOf("sendAEvent").back(),
              db()->getPackage(0)->name + "." + db()->getPackage(0)->entries[ENTRY_FX].name + ".1");
}

TEST_F(TangramSceneTest, LastMovablePieceSolvesAMapWithAFixedOne) {
    open(ENTRY_FX, 1);
    // The fixed piece cannot be moved and counts as placed from the start, so this three-piece map
    // is solved by two drops.
    ASSERT_FALSE(piece(1)->isEnabled());
    EXPECT_TRUE(piece(1)->isPlaced()) << "the fixed piece is shown on the map";
    EXPECT_TRUE(place(0));
    EXPECT_FALSE(scene->isLevelEnded());
    EXPECT_TRUE(place(2));
    EXPECT_TRUE(scene->isLevelEnded());
    EXPECT_TRUE(scene->isInputBlocked());
    EXPECT_NE(scene->getChildByTag(TangramScene::SHINE_TAG), nullptr);
    EXPECT_FALSE(button(CollectionTopMenu::HINT_BUTTON_TAG)->isEnabled());
}

TEST_F(TangramSceneTest, APiecePlacedByAHintCountsAsPlaced) {
    db()->setHintNumber(3);
    open(ENTRY_FX, 1);
    EXPECT_TRUE(place(0));
    // With piece 0 down and piece 1 fixed, piece 2 is the one candidate left, so the outcome does
    // not depend on which piece a hint picks.
    scene->useHint();
    EXPECT_TRUE(piece(2)->isLocked());
    EXPECT_TRUE(scene->isLevelEnded());
    EXPECT_EQ(db()->getHintNumber(), 2);
    EXPECT_EQ(textOf(bar->getHintLabel()), "2");
}

TEST_F(TangramSceneTest, UndoTakesBackTheLatestPieceFirst) {
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(3));
    ASSERT_TRUE(place(5));
    EXPECT_TRUE(button(CollectionTopMenu::UNDO_BUTTON_TAG)->isEnabled());
    // Oldest first: undo takes from the back, so piece 5 returns before piece 3.
    EXPECT_EQ(scene->getUndoHistory(), (std::vector<int>{indexOf(3), indexOf(5)}));
    tap(button(CollectionTopMenu::UNDO_BUTTON_TAG));
    EXPECT_FALSE(piece(5)->isPlaced());
    EXPECT_TRUE(piece(3)->isPlaced());
    EXPECT_TRUE(button(CollectionTopMenu::UNDO_BUTTON_TAG)->isEnabled());
    tap(button(CollectionTopMenu::UNDO_BUTTON_TAG));
    EXPECT_FALSE(piece(3)->isPlaced());
    EXPECT_TRUE(scene->getUndoHistory().empty());
    EXPECT_FALSE(button(CollectionTopMenu::UNDO_BUTTON_TAG)->isEnabled());
    EXPECT_FALSE(button(CollectionTopMenu::RESTART_BUTTON_TAG)->isEnabled());
}

TEST_F(TangramSceneTest, APlacedPieceMovedElsewhereGoesToTheEndOfTheHistory) {
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(0));
    ASSERT_TRUE(place(1));
    // Pick piece 0 up from the map and drop it on cell 6.
    TangramTile* t = piece(0);
    // The grab point is the middle of the image on the map, not the tray slot, because the piece
    // is already placed.
    const engine::Size image = t->getPieceSprite()->getContentSize();
    const engine::Vec2 onIt =
        t->getPieceSprite()->convertToWorldSpace(engine::Vec2(image.width / 2, image.height / 2));
    drag(onIt, fingerFor(t, 6, 0));
    ASSERT_TRUE(t->isPlaced());
    EXPECT_EQ(t->getPlacedPos(), engine::Vec2(6, 0));
    // A piece has one entry at most: moving piece 0 drops its old entry and appends a new one,
    // turning {0, 1} into {1, 0}. The next undo therefore takes back the latest move.
    EXPECT_EQ(scene->getUndoHistory(), (std::vector<int>{indexOf(1), indexOf(0)}));
}

TEST_F(TangramSceneTest, RestartConfirmedSendsEveryPieceBack) {
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(0));
    ASSERT_TRUE(place(4));
    tap(button(CollectionTopMenu::RESTART_BUTTON_TAG));
    ASSERT_NE(dialog(), nullptr);
    // The open dialog blocks play input until it is answered; confirming has to lift the block
    // again.
    EXPECT_TRUE(scene->isInputBlocked());
    frames(60);  // the dialog grows in
    tap(dialogButton(CollectionDialog::DIALOG_CONFIRM_TAG));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(scene->isInputBlocked());
    EXPECT_FALSE(piece(0)->isPlaced());
    EXPECT_FALSE(piece(4)->isPlaced());
    EXPECT_TRUE(scene->getUndoHistory().empty());
    EXPECT_FALSE(button(CollectionTopMenu::UNDO_BUTTON_TAG)->isEnabled());
    EXPECT_TRUE(button(CollectionTopMenu::HINT_BUTTON_TAG)->isEnabled());
}

TEST_F(TangramSceneTest, AHintWithNothingLeftToPlaceSpendsNothing) {
    db()->setHintNumber(2);
    open(ENTRY_FX, 0);
    solve();
    ASSERT_TRUE(scene->isLevelEnded());
    // Called directly because the hint button is disabled once the map is solved; the scene itself
    // has to refuse without spending a hint or locking a piece.
    scene->useHint();
    EXPECT_EQ(db()->getHintNumber(), 2);
    for (const TangramTile* t : map->tiles) EXPECT_FALSE(t->isLocked());
}

TEST_F(TangramSceneTest, AHintPushesAsideAPieceInTheWay) {
    db()->setHintNumber(1);
    open(ENTRY_FX, 1);
    // Piece 0 lies where piece 2 belongs: the hint places piece 2 and sends piece 0 back.
    ASSERT_TRUE(piece(0)->dropAt(2, 0, true));
    scene->useHint();
    // Gives the pushed-out piece time to slide home; the reset list has to be empty again
    // afterwards.
    frames(60);
    EXPECT_TRUE(piece(2)->isLocked());
    EXPECT_EQ(piece(2)->getPlacedPos(), engine::Vec2(2, 0));
    EXPECT_FALSE(piece(0)->isPlaced());
    // The hint fills piece 2's cell but takes piece 0 off the map, so one movable piece is still
    // missing.
    EXPECT_FALSE(scene->isLevelEnded());
    EXPECT_EQ(db()->getHintNumber(), 0);
    EXPECT_TRUE(scene->getResetList().empty());
}

TEST_F(TangramSceneTest, ABannerShownAfterTheMapRaisesTheTrayAndShrinksTheMap) {
    open(ENTRY_FX, 0);
    const float trayY = scene->getTrayNode()->getPositionY();
    const float scale = map->getScale();
    ASSERT_TRUE(place(2));
    // The scene has to notice the new answer by itself within the next frame, with a piece already
    // on the map that must move along.
    host->setAnswers("getBannerRatio", {HostValue(150.0f)});
    frames(1);
    EXPECT_EQ(scene->getBannerHeight(), 150);
    EXPECT_FLOAT_EQ(scene->getTrayNode()->getPositionY(), trayY + 150);
    EXPECT_LE(map->getScale(), scale);
    const float top = map->getPositionY() + map->getContentSize().height * map->getScale() / 2;
    EXPECT_LE(top, 1920 - bar->occupiedSize.height - 72 + 0.5f);
    // The placed piece follows the map.
    const TangramTile* t = piece(2);
    // The local origin is the image's lower left corner, compared with the same corner of cell 2
    // at board x 2 x 96 = 192.
    const engine::Vec2 onScreen = t->getPieceSprite()->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 cell = map->getBoardNode()->convertToWorldSpace(engine::Vec2(2 * 96.0f, 0));
    EXPECT_NEAR(onScreen.x, cell.x, 0.5f);
    EXPECT_NEAR(onScreen.y, cell.y, 0.5f);
    // A smaller banner later changes nothing.
    host->setAnswers("getBannerRatio", {HostValue(20.0f)});
    frames(1);
    // The height only grows during a scene: after 150, an answer of 20 is ignored, so the layout
    // does not jump back.
    EXPECT_EQ(scene->getBannerHeight(), 150);
}

TEST_F(TangramSceneTest, TheMarkerShowsTheLandingCellsWhileTheMagnetIsOff) {
    // Overrides the fixture's default of magnet on. SetUp rebuilds the register for each test, so
    // the setting does not leak into the next.
    TangramDB::getInstance()->enableMagnetFunc(false);
    open(ENTRY_FX, 0);
    TangramTile* t = piece(3);
    engine::EventDispatcher* d = director->getEventDispatcher();
    const engine::Rect slot = t->getTraySlot();
    engine::Touch touch(++touchId,
                        t->getParent()->convertToWorldSpace(slot.origin + engine::Vec2(10, 10)));
    d->dispatchTouchBegan(&touch);
    frames(30);
    touch.moveTo(fingerFor(t, 3, 0));
    d->dispatchTouchMoved(&touch);
    // No frame is stepped after the move, so the touch handler itself must have updated the
    // marker. Cell 3 puts it at 3 x 96 = 288.
    EXPECT_TRUE(scene->getMagnetOverlay()->isVisible());
    EXPECT_TRUE(scene->isMarkerValid());
    EXPECT_EQ(scene->getMarkerLayer()->getPosition(), engine::Vec2(3 * 96.0f, 0));
    d->dispatchTouchEnded(&touch);
    EXPECT_FALSE(scene->getMagnetOverlay()->isVisible());
    EXPECT_TRUE(t->isPlaced());
}

TEST_F(TangramSceneTest, BackKeyUndoesThenLeavesForTheMapGrid) {
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(1));
    // With a piece in the history the key acts as undo; once the history is empty, the second
    // press leaves.
    backKey();
    EXPECT_FALSE(piece(1)->isPlaced());
    EXPECT_FALSE(leftForTitle());
    backKey();
    EXPECT_TRUE(leftForTitle());
}

TEST_F(TangramSceneTest, ANewSceneShowsTheMapTheLeavingOneStillHolds) {
    open(ENTRY_FX, 0);
    engine::RefPtr<TangramScene> next(TangramScene::create());
    ASSERT_NE(next.get(), nullptr);
    // Both scenes refer to the same map object, which is still attached to the old scene at this
    // point.
    EXPECT_EQ(next->getMap(), map);
    director->replaceScene(next.get());
    frames(2);  // the old scene leaves and lets go of the map
    EXPECT_EQ(map->getParent(), next.get());
    ASSERT_EQ(map->getTileCount(), 7);
    ASSERT_NE(map->getBoard(), nullptr);
    // The old scene's exit must not strip the shared map: its tiles and board have to survive, and
    // each tile must point to the map's current board.
    for (const TangramTile* t : map->tiles) EXPECT_EQ(t->getBoard(), map->getBoard());
}

TEST_F(TangramSceneTest, AMapThatCannotLoadGivesNoScene) {
    TangramMap* broken = TangramMap::create();
    broken->setName("missing");
    TangramDB::getInstance()
        ->getWorld(db()->getPackage(0)->entries[ENTRY_FX].worldIndex)
        ->addMap(broken);
    db()->setParcelID(0);
    db()->packEntryIndex = ENTRY_FX;
    // "fx" already holds "seven" at 0 and "fixed" at 1, so the added map is index 2. The selection
    // is made by hand because open asserts that a scene is created.
    db()->mapIndex = 2;
    db()->transferStartData();
    EXPECT_EQ(TangramScene::createScene(), nullptr);
    const std::vector<std::string> events = host->argumentsOf("sendAEvent");
    ASSERT_FALSE(events.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // event text is left open.
    EXPECT_EQ(events.back().rfind("ERROR.1/", 0), 0u) << events.back();
    // No map at all (a selection outside the register).
    TangramDB::getInstance()->setActiveWorldIndex(TangramDB::kNoWorld);
    EXPECT_EQ(TangramScene::create(), nullptr);
    EXPECT_EQ(host->argumentsOf("sendAEvent").back(), "ERROR.MAPNULL");
}

}  // namespace
