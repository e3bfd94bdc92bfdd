/*
 * Plays the block puzzle through its scene: dealing pieces, dragging them onto the 10 x 10 board,
 * scoring and clearing lines, detecting the end of a run, and the gift dialog, rewards and back
 * key around it. Many tests replace the random deal by filling chosen cells and putting a known
 * piece into a slot with addSeq(), then let frames pass and drop it with drag(slot, column, row).
 * Results are read from the board, the labels, the visible sprites, the sounds played and the
 * calls the scripted host recorded.
 */
#include <utility>
#include <vector>

#include "TenTenSceneFixture.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "game/host/HostMethods.h"
#include "tests/support/RewardPopups.h"

using Holes = std::vector<std::pair<int, int>>;

namespace {
// Two holes in every row and column, none next to another: only single tiles fit.
Holes scatteredHoles() {
    // Column i is open at rows i and (i + 5) % 10, so column 7 has holes at rows 7 and 2. That
    // leaves 20 holes and 80 filled cells. A single tile dropped on (0, 0) completes nothing,
    // because column 0 still has its hole at row 5 and row 0 its hole at column 5.
    Holes holes;
    for (int i = 0; i < 10; ++i) {
        holes.emplace_back(i, i);
        holes.emplace_back(i, (i + 5) % 10);
    }
    return holes;
}
}  // namespace

TEST_F(TenTenSceneTest, FreeRunDealsThreeDistinctPiecesIntoTheSlots) {
    open();
    EXPECT_EQ(game->getTutorialStep(), 0);
    for (int slot = 0; slot < 3; ++slot) {
        TenTenTileSeq* piece = game->getOffered(slot);
        ASSERT_NE(piece, nullptr);
        // The tag encodes the slot, so a piece can be found again from its slot number.
        EXPECT_EQ(piece->getTag(), TenTenScene::PIECE_TAG_BASE + slot);
        EXPECT_TRUE(piece->useTouchRect);
        EXPECT_LE(piece->getScale(), 1.0f);
    }
    EXPECT_NE(TenTenTileSeq::typeToGroup(game->getOffered(0)->pieceType),
              TenTenTileSeq::typeToGroup(game->getOffered(1)->pieceType));
    EXPECT_EQ(host->callCount("sendAEvent"), 1);
    EXPECT_EQ(host->argumentsOf("sendAEvent").front(), "com.kv.tten.on_map");
}

TEST_F(TenTenSceneTest, ADealAfterOneWithALargePieceHoldsNoLargePiece) {
    open();
    int restrictedDeals = 0;
    // The deal made by open() is not looked at, so the first deal of the loop is not held to the
    // rule.
    bool previousHadLarge = false;
    for (int deal = 0; deal < 200; ++deal) {
        game->layOutBoard({});  // the slots empty, as after the third placement
        game->addTileSequences();
        bool hasLarge = false;
        for (int slot = 0; slot < 3; ++slot) {
            hasLarge = hasLarge || TenTenTileSeq::isBlackListed(game->getOffered(slot)->pieceType);
        }
        if (previousHadLarge) {
            ++restrictedDeals;
            EXPECT_FALSE(hasLarge) << "deal " << deal;
        }
        // The flag describes the newest deal and governs the next one. A deal with a large piece
        // sets it, and the restricted deal that follows holds none and so clears it again, which
        // means that at most every second deal is restricted.
        EXPECT_EQ(game->isRestrictLarge(), hasLarge) << "deal " << deal;
        previousHadLarge = hasLarge;
    }
    EXPECT_GT(restrictedDeals, 10) << "large pieces are common enough to test the rule";
}

// Five tiles give 5 points and one completed line gives 10, together 15. A single line brings up
// no praise message, and the pop sound plays once for each of the ten cleared cells.
TEST_F(TenTenSceneTest, FiveTilesCompletingARowScoreFifteenAndPop) {
    open();
    board->clearMap();
    for (int c = 5; c < 10; ++c) fill(c, 0);
    game->addSeq(5, 1, 0);  // the five-long bar lying flat
    frames(30);
    ASSERT_TRUE(drag(0, 0, 0));
    EXPECT_EQ(game->getScore(), 15);
    EXPECT_EQ(game->getScoreLabel()->getString(), "15");
    EXPECT_EQ(board->filledCellCount(), 0);
    EXPECT_EQ(spritesShowing("1010TextGood.png") + spritesShowing("1010TextNice.png"), 0);
    frames(60);
    EXPECT_EQ(soundsPlayed("1010stonePop.mp3"), 10);
    EXPECT_EQ(soundsPlayed("placePipe.mp3"), 1);
}

// The single tile at the corner closes row 0 and column 0 together. Lines score 10 times the
// square of their number, so two give 40 and the tile adds 1. The shared corner is cleared once,
// leaving the board empty.
TEST_F(TenTenSceneTest, RowAndColumnAtOnceScoreTilesPlusForty) {
    open();
    board->clearMap();
    for (int k = 1; k < 10; ++k) {
        fill(k, 0);
        fill(0, k);
    }
    game->addSeq(1, 0, 0);
    frames(30);
    ASSERT_TRUE(drag(0, 0, 0));
    EXPECT_EQ(game->getScore(), 41);
    EXPECT_EQ(board->filledCellCount(), 0);
}

TEST_F(TenTenSceneTest, ThreeLinesShowBannerAndGoodOrNice) {
    open();
    board->clearMap();
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c < 10; ++c) fill(c, r);
    game->addSeq(3, 0, 0);  // upright three-bar closes rows 0..2
    frames(30);
    ASSERT_TRUE(drag(0, 0, 0));
    // Three tiles plus 10 x 3 x 3 for the lines.
    EXPECT_EQ(game->getScore(), 3 + 90);
    EXPECT_EQ(spritesShowing("1010TextBG.png"), 1);
    // Either praise may be chosen, so only the sum of the two is fixed.
    EXPECT_EQ(spritesShowing("1010TextGood.png") + spritesShowing("1010TextNice.png"), 1);
    EXPECT_EQ(soundsPlayed("1010Text1.mp3"), 1);
    frames(120);  // every message removes itself
    EXPECT_EQ(spritesShowing("1010TextBG.png") + spritesShowing("1010TextGood.png") +
                  spritesShowing("1010TextNice.png"),
              0);
    // Clearing three lines plays the message sound in place of the pops heard for a single line.
    EXPECT_EQ(soundsPlayed("1010stonePop.mp3"), 0);
}

// With no earlier best, every point is a new record. The run counts as having beaten it, and the
// label and the stored value follow the score, but addToScore() keeps returning false and nothing
// is announced.
TEST_F(TenTenSceneTest, FirstEverRunNeverShowsTheHighscoreMessage) {
    open();
    EXPECT_FALSE(game->addToScore(30));
    EXPECT_FALSE(game->addToScore(30));
    EXPECT_TRUE(game->isHighscoreBeaten());
    EXPECT_EQ(game->getBestLabel()->getString(), "60");
    EXPECT_EQ(db()->get1010Highscore(), 60);
}

TEST_F(TenTenSceneTest, StoredBestOfHundredIsAnnouncedOnceWhenFirstPassed) {
    // Stored before open(), so that the run starts with a best to beat.
    db()->set1010Highscore(100);
    open();
    board->clearMap();
    EXPECT_FALSE(game->addToScore(98));
    game->addSeq(11, 0, 0);  // four tiles: 102 passes 100
    frames(30);
    ASSERT_TRUE(drag(0, 0, 0));
    EXPECT_EQ(spritesShowing("1010TextHighscore.png"), 1);
    // The run goes from 102 to 152 without a second announcement, while the stored best and its
    // label keep rising with the score.
    EXPECT_FALSE(game->addToScore(50));
    EXPECT_EQ(db()->get1010Highscore(), 152);
    EXPECT_EQ(game->getBestLabel()->getString(), "152");
}

TEST_F(TenTenSceneTest, RunEndsOnlyWhenNoRemainingPieceFits) {
    open();
    // In this pattern only single tiles fit, and placing one completes no line, so no space opens
    // up for the 3 x 3 block.
    fillExcept(scatteredHoles());
    game->addSeq(1, 0, 0);
    game->addSeq(1, 0, 1);  // another single: still fits after the first
    game->addSeq(12, 0, 2);
    frames(30);
    ASSERT_TRUE(drag(0, 0, 0));
    EXPECT_EQ(panel(), nullptr);
    ASSERT_TRUE(drag(1, 1, 1));
    ASSERT_NE(panel(), nullptr);  // only the 3 x 3 block is left, and it fits nowhere
    EXPECT_EQ(soundsPlayed("1010gameOver.mp3"), 1);
    EXPECT_FALSE(game->getOffered(2)->dragEnabled);
    EXPECT_EQ(host->callCount("sendAEvent"), 3);  // on_map, then game over and on_map again
    EXPECT_FALSE(game->getTopMenu()->isVisible());
}

// After the third placement all slots are empty. Testing for the end before dealing would find no
// piece that fits and end every such run, so the test has to look at the new pieces. Whether one
// of them fits depends on the deal, hence the comparison with canApplySequenceAnywhere() for each
// seed.
TEST_F(TenTenSceneTest, NewDealComesBeforeTheGameOverTest) {
    int overs = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::srand(seed);
        open();
        fillExcept(scatteredHoles());
        for (int slot = 0; slot < 3; ++slot) game->addSeq(1, 0, slot);
        frames(30);
        ASSERT_TRUE(drag(0, 0, 0));
        ASSERT_TRUE(drag(1, 1, 1));
        ASSERT_TRUE(drag(2, 2, 2));
        bool anyFits = false;
        for (int slot = 0; slot < 3; ++slot) {
            ASSERT_NE(game->getOffered(slot), nullptr) << "a new deal was made";
            anyFits = anyFits || board->canApplySequenceAnywhere(game->getOffered(slot));
        }
        EXPECT_EQ(panel() != nullptr, !anyFits);
        overs += anyFits ? 0 : 1;
        director->reset();
    }
    // At least one seed has to end in a game over, otherwise the comparison above would only have
    // covered runs that go on.
    EXPECT_GT(overs, 0);
}

TEST_F(TenTenSceneTest, RejectedDropReturnsThePieceToItsSlot) {
    open();
    board->clearMap();
    fill(0, 0);
    game->addSeq(1, 0, 0);
    frames(30);
    const engine::Vec2 home = game->getOffered(0)->getPosition();
    EXPECT_FALSE(drag(0, 0, 0));   // occupied
    EXPECT_FALSE(drag(0, -3, 4));  // off the board
    frames(10);
    EXPECT_EQ(game->getOffered(0)->getPosition(), home);
    // Carrying a piece raises its z order by one, so the check shows that the rejected drop undid
    // this as well.
    EXPECT_EQ(game->getOffered(0)->getLocalZOrder(), TenTenScene::PIECE_Z);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(TenTenSceneTest, LeavingTheScreenMidDragSendsThePieceBackToItsSlot) {
    open();
    board->clearMap();
    game->addSeq(11, 0, 0);
    frames(30);
    TenTenTileSeq* square = game->getOffered(0);
    const engine::Vec2 home = square->getPosition();
    engine::Touch touch(99, slotCentre(0));
    dispatcher()->dispatchTouchBegan(&touch);
    frames(60);
    touch.moveTo(game->dropPointFor(square, 3, 6));  // a free place
    dispatcher()->dispatchTouchMoved(&touch);
    dispatcher()->cancelAllTouches();
    // This late end of a cancelled touch must not place the piece. The target cells are free, so a
    // drop that still counted would fill four cells and score.
    dispatcher()->dispatchTouchEnded(&touch);  // the finger lifts after coming back
    frames(10);
    EXPECT_EQ(game->getOffered(0), square);
    EXPECT_EQ(board->filledCellCount(), 0);
    EXPECT_EQ(board->visiblePreviewCount(), 0);
    EXPECT_EQ(square->getPosition(), home);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(TenTenSceneTest, DraggingPreviewsTheLandingCells) {
    open();
    board->clearMap();
    game->addSeq(11, 0, 0);
    frames(30);
    TenTenTileSeq* square = game->getOffered(0);
    engine::Touch touch(99, slotCentre(0));
    dispatcher()->dispatchTouchBegan(&touch);
    frames(60);
    touch.moveTo(game->dropPointFor(square, 3, 6));
    dispatcher()->dispatchTouchMoved(&touch);
    // The 2 x 2 square aimed at column 3, row 6 covers columns 3 and 4 and rows 6 and 7, so (4, 7)
    // is the corner opposite the aimed cell.
    EXPECT_EQ(board->visiblePreviewCount(), 4);
    EXPECT_TRUE(board->isPreviewShown(4, 7));
    dispatcher()->dispatchTouchEnded(&touch);
    EXPECT_EQ(board->visiblePreviewCount(), 0);
}

TEST_F(TenTenSceneTest, RestartButtonStartsANewRun) {
    open();
    game->addToScore(77);
    fill(5, 5);
    tap(game->getTopMenu()->getChildByTag(TenTenScene::RESTART_BUTTON_TAG));
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(game->getScoreLabel()->getString(), "0");
    EXPECT_EQ(board->filledCellCount(), 0);
    EXPECT_NE(game->getOffered(2), nullptr);
}

TEST_F(TenTenSceneTest, GiftBoxFollowsTheHostAndItsDialogAsksForAVideo) {
    host->setAnswers(host_method::CAN_SHOW_VIDEO_ON_BOARD, {HostValue(true)});
    open();
    frames(70);
    ASSERT_TRUE(game->getGiftItem()->isVisible());
    tap(game->getGiftItem());
    // The dialog hangs on the scene above the game node, not on the game itself, so it is looked
    // up through the parent.
    engine::Node* dialog = game->getParent()->getChildByTag(TenTenScene::GIFT_DIALOG_TAG);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(game->getTopMenu()->isVisible());
    frames(70);  // the dialog has grown
    engine::Node* confirm = dialog->getChildByTag(605)->getChildByTag(601);
    tap(confirm);
    EXPECT_EQ(game->getParent()->getChildByTag(TenTenScene::GIFT_DIALOG_TAG), nullptr);
    EXPECT_TRUE(game->getTopMenu()->isVisible());
    EXPECT_EQ(host->argumentsOf(host_method::SHOW_REWARDED_VIDEO), std::vector<std::string>{"1"});
}

TEST_F(TenTenSceneTest, BoardVideoRewardGivesTwoHintsWithAPopup) {
    open();
    const int hints = db()->getHintNumber();
    // The host answers true and then false, so the two frames below grant the reward once.
    host->setAnswers(host_method::VIDEO_REWARD_STATUS_ON_BOARD,
                     {HostValue(true), HostValue(false)});
    frames(2);
    EXPECT_EQ(db()->getHintNumber(), hints + 2);
    EXPECT_EQ(testsupport::rewardPopupLines(director->getRunningScene(), 637392),
              std::vector<std::string>{"+2"});
}

// Three hints were waiting, and afterwards the number is up by 3 and nothing is pending. The popup
// still reads "+1": its text belongs to the video and does not follow the amount that was booked.
TEST_F(TenTenSceneTest, AVideoRewardReadsPlusOneWhateverWasWaiting) {
    open();
    const int hints = db()->getHintNumber();
    db()->pendingHints = 3;
    host->setAnswers(host_method::VIDEO_REWARD_STATUS, {HostValue(true), HostValue(false)});
    frames(2);
    EXPECT_EQ(db()->getHintNumber(), hints + 3);
    EXPECT_EQ(db()->pendingHints, 0);
    EXPECT_EQ(testsupport::rewardPopupLines(director->getRunningScene(), 637392),
              std::vector<std::string>{"+1"});
}

TEST_F(TenTenSceneTest, BackKeyClosesTheGiftDialogFirstThenLeavesForTheTitle) {
    host->setAnswers(host_method::CAN_SHOW_VIDEO_ON_BOARD, {HostValue(true)});
    open();
    frames(70);
    tap(game->getGiftItem());
    engine::Scene* blocktris = director->getRunningScene();
    dispatcher()->dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(blocktris->getChildByTag(TenTenScene::GIFT_DIALOG_TAG), nullptr);
    EXPECT_TRUE(game->getTopMenu()->isVisible());
    EXPECT_EQ(soundsPlayed("buttonBack.mp3"), 1) << "closing the dialog";
    // Counted after the dialog is closed, so that only sounds of the second back press are
    // compared.
    const int presses = soundsPlayed("buttonPress.mp3");
    dispatcher()->dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(soundsPlayed("buttonBack.mp3"), 2) << "leaving is a back action too";
    EXPECT_EQ(soundsPlayed("buttonPress.mp3"), presses);
    frames(90);
    EXPECT_NE(director->getRunningScene(), blocktris);
}

TEST_F(TenTenSceneTest, ASecondFingerCannotTakeACarriedPiece) {
    open();
    TenTenTileSeq* piece = game->getOffered(0);
    // Both fingers land on the same slot. If the second could also pick the piece up, its z order
    // would be raised twice, to PIECE_Z + 2.
    engine::Touch first(1, slotCentre(0));
    engine::Touch second(2, slotCentre(0));
    dispatcher()->dispatchTouchBegan(&first);
    dispatcher()->dispatchTouchBegan(&second);
    EXPECT_EQ(piece->getLocalZOrder(), TenTenScene::PIECE_Z + 1);  // raised once only
    dispatcher()->dispatchTouchEnded(&second);
    dispatcher()->dispatchTouchEnded(&first);
}

// Closing the dialog normally brings the top buttons back. Once the run is over they have to stay
// hidden, because the game-over panel is in charge, so the closing code must take the state of the
// run into account.
TEST_F(TenTenSceneTest, GiftDialogClosedAfterTheRunEndedLeavesTheTopButtonsOff) {
    host->setAnswers(host_method::CAN_SHOW_VIDEO_ON_BOARD, {HostValue(true)});
    open();
    frames(70);
    tap(game->getGiftItem());
    game->gameOver();  // a piece placed under the open dialog ended the run
    frames(70);
    engine::Node* dialog = game->getParent()->getChildByTag(TenTenScene::GIFT_DIALOG_TAG);
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getChildByTag(605)->getChildByTag(600));
    EXPECT_FALSE(game->getTopMenu()->isVisible());
    EXPECT_NE(panel(), nullptr);
}

TEST_F(TenTenSceneTest, GridLinesStayInsideTheBoardFrame) {
    open();
    int lines = 0;
    for (const engine::Node* child : board->getChildren()) {
        const engine::Color3B c = child->getColor();
        // The lines are recognised by colour alone, so another board child of this exact colour
        // would be counted too.
        if (c.r != 102 || c.g != 90 || c.b != 83) continue;  // the grid's colour
        ++lines;
        // A line on an edge would run through the frame's rounded corners.
        const engine::Vec2 at = child->getPosition();
        // The larger coordinate is taken as the line's offset, which works for both directions
        // without knowing which way a line runs.
        EXPECT_GT(std::max(at.x, at.y), 0.0f);
        EXPECT_LT(std::max(at.x, at.y), TenTenMap::BOARD_SIZE);
    }
    EXPECT_EQ(lines, 2 * 9);  // the nine inner lines each way
}

TEST_F(TenTenSceneTest, TheTopButtonsDrawOverADraggedPiece) {
    open();
    const engine::Node* piece = game->getOffered(0);
    ASSERT_NE(piece, nullptr);
    // The piece is at rest here. Carrying adds one to its z order, so the menu has to stay above
    // that value as well if either constant is changed.
    EXPECT_GT(game->getTopMenu()->getLocalZOrder(), piece->getLocalZOrder());
}
