// The three-step Blocktris tutorial on the play screen: prepared boards, fixed pieces, ghost
// shapes where they belong and a hand that shows the drag (methods of TenTenScene).
#include <cstdlib>
#include <initializer_list>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenPieceTypes.h"
#include "game/blocktris/TenTenPraise.h"
#include "game/blocktris/TenTenRunRules.h"
#include "game/blocktris/TenTenScene.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"

using namespace engine;

namespace {

// Holds the step to play next, not the last one finished: showGoodJobMessage raises the number
// before storing it.
constexpr const char* TUTORIAL_KEY = "com.kv.tten.tutorial";
// Sent when the tutorial hands over to the free run.
constexpr const char* EVENT_ON_MAP = "com.kv.tten.on_map";
constexpr const char* GOOD_JOB_TIMER = "goodjob";
constexpr float NEXT_STEP_DELAY = 1.0f;

constexpr const char* HAND_UP = "tHand.png";
constexpr const char* HAND_DOWN = "tHand2.png";
// The point of the hand image that runHand puts on the start and target positions, as fractions of
// its width and height.
constexpr Vec2 HAND_ANCHOR{0.348f, 0.82f};
constexpr int HAND_Z = 90;
// Seconds of the hand's loop: press 0.3, drag 1.0, hold 0.15 and return 0.6, together 2.05.
constexpr float HAND_PRESS = 0.3f;
constexpr float HAND_DRAG = 1.0f;
constexpr float HAND_HOLD = 0.15f;
constexpr float HAND_BACK = 0.6f;

// The fade in and out takes 2 x 0.5 seconds and the pop with its hold 0.75 + 0.25, so both tracks
// of the praise end after 1 second.
constexpr float GREAT_FADE = 0.5f;
constexpr float GREAT_POP = 0.75f;
constexpr float GREAT_PERIOD = 0.3f;
constexpr float GREAT_HOLD = 0.25f;

// Fixed looks of the first prepared board (texture + colour x 256).
constexpr int LOOK_LEFT = 514;
// 771 = 3 + 3 x 256, so texture 3 in colour 3; in the same way 514 gives 2 and 2, and 1028 gives 4
// and 4.
constexpr int LOOK_RIGHT = 771;
constexpr int LOOK_EDGE = 1028;

struct BoardCell {
    int column;
    int row;
};

// Where the hand points, in board (tile layer) coordinates.
constexpr Vec2 STEP1_TARGET{430, 473};
constexpr Vec2 STEP2_FIRST_TARGET{387, 473};
constexpr Vec2 STEP2_SECOND_TARGET{473, 301};
constexpr Vec2 STEP3_FIRST_TARGET{430, 430};
// 301 = 3.5 x 86 is the middle of column 3, and 430 = 5 x 86 is halfway up the four ghost cells in
// rows 3 to 6.
constexpr Vec2 STEP3_SECOND_TARGET{301, 430};

// Two statements fix the order of the draws, colour first. As arguments of one call they could be
// evaluated in either order, and the same seed could give other looks.
int randomLook() {
    const int colorDraw = std::rand();
    const int textureDraw = std::rand();
    return tenten::lookFromDraws(colorDraw, textureDraw);
}

}  // namespace

void TenTenScene::addPreparedTile(int look, int column, int row) {
    if (TenTenTile* tile = TenTenTile::create(look, TenTenTile::FADE_OPAQUE)) {
        board->addTile(tile, column, row);
    }
}

void TenTenScene::layOutBoard(const PreparedBoard& prepared) {
    board->clearMap();
    removeOfferedPieces();
    for (const PreparedTile& tile : prepared.tiles) {
        addPreparedTile(tile.look, tile.column, tile.row);
    }
    int slot = 0;
    for (const PreparedPiece& piece : prepared.pieces) {
        // Tested before addSeq, so the slot passed on stays within 0 to SLOT_COUNT - 1. Fewer
        // pieces are fine: the first tutorial step deals one.
        if (slot == SLOT_COUNT) {
            logOnce("layOutBoard-pieces", "layOutBoard: more than three pieces, the rest ignored");
            break;
        }
        addSeq(piece.type, piece.rotation, slot++);
    }
}

// Ghosts go in through addTileBoardOnly, unlike prepared tiles, because the cells they mark must
// still accept the real piece.
void TenTenScene::addGhost(int look, int column, int row) {
    if (TenTenTile* tile = TenTenTile::create(look, TenTenTile::FADE_GHOST)) {
        board->addTileBoardOnly(tile, column, row);
    }
}

void TenTenScene::showTutorialHand() {
    if (!tutorialHand) {
        tutorialHand = Sprite::createWithSpriteFrameName(HAND_UP);
        tutorialHand->setAnchorPoint(HAND_ANCHOR);
        addChild(tutorialHand, HAND_Z, TUTORIAL_HAND_TAG);
    }
    tutorialHand->setVisible(true);
}

// Lays out one step, or ends the tutorial and starts the free run. The step passed in should equal
// tutorialStep, since stepTutorial, called at the end, reads the member and not this argument.
void TenTenScene::makeTutorial(int step) {
    if (step == tenten::TUTORIAL_DONE) {
        if (tutorialHand) {
            tutorialHand->stopAllActions();
            tutorialHand->removeFromParent();
            // A null hand is also what makes stepTutorial return at once from now on.
            tutorialHand = nullptr;
        }
        // Zero marks free play, so it is set before the deal and before onRestartButton can look
        // at it.
        tutorialStep = 0;
        board->clearMap();
        resetRun();
        ZelInterface::sendEvent(EVENT_ON_MAP);
        addTileSequences();
        return;
    }
    // Any other step leaves board and pieces as they are.
    if (step < 1 || step > 3) {
        stepTutorial();
        return;
    }
    showTutorialHand();
    // The points onRestartButton returns to when this step is started afresh.
    tutorialStepScore = score;
    PreparedBoard prepared;
    // lookFor is called once per tile, so randomLook gives each tile its own look while the fixed
    // lambdas repeat one.
    auto addTiles = [&prepared](std::initializer_list<BoardCell> cells, auto lookFor) {
        for (const BoardCell cell : cells) {
            prepared.tiles.push_back({lookFor(), cell.column, cell.row});
        }
    };
    // The looks are drawn in the order the tiles are listed, before the pieces draw theirs.
    if (step == 1) {
        // Row 5 gets eight tiles, leaving columns 4 and 5 open for the single two-tile piece.
        addTiles({{0, 5}, {1, 5}, {2, 5}, {3, 5}}, [] { return LOOK_LEFT; });
        addTiles({{6, 5}, {7, 5}, {8, 5}}, [] { return LOOK_RIGHT; });
        addTiles({{9, 5}}, [] { return LOOK_EDGE; });
        prepared.pieces = {{2, 1}};
    } else if (step == 2) {
        // Columns 4 and 5 lack rows 3 to 5: six cells, filled by two three-tile pieces. The second
        // one completes both columns at once, worth 10 x 2 squared = 40 points besides the tiles.
        for (int c : {4, 5}) {
            for (int r : {0, 1, 2, 6, 7, 8, 9}) {
                addTiles({{c, r}}, randomLook);
            }
        }
        prepared.pieces = {{6, 1}, {6, 3}};
    } else {
        // Rows 4 and 5 lack columns 3 to 5, and column 3 lacks rows 3 to 6. The square fills
        // columns 4 and 5; the bar in column 3 then completes two rows and a column together, 10 x
        // 3 squared = 90 points.
        for (int r : {4, 5}) {
            for (int c : {0, 1, 2, 6, 7, 8, 9}) {
                addTiles({{c, r}}, randomLook);
            }
        }
        for (int r : {0, 1, 2, 7, 8, 9}) {
            addTiles({{3, r}}, randomLook);
        }
        prepared.pieces = {{11, 0}, {4, 0}};
    }
    layOutBoard(prepared);
    // Ghost shapes in the looks of the dealt pieces show where each belongs.
    const int first = offered[0] ? offered[0]->look : 0;
    // Step 1 has no second piece; the 0 is then not used.
    const int second = offered[1] ? offered[1]->look : 0;
    if (step == 1) {
        for (const BoardCell cell : {BoardCell{4, 5}, BoardCell{5, 5}}) {
            addGhost(first, cell.column, cell.row);
        }
    } else if (step == 2) {
        // Locked until the first piece has left its slot; stepTutorial unlocks it then.
        if (offered[1]) {
            offered[1]->dragEnabled = false;
        }
        for (const BoardCell cell : {BoardCell{4, 3}, BoardCell{5, 3}, BoardCell{5, 4}}) {
            addGhost(second, cell.column, cell.row);
        }
        for (const BoardCell cell : {BoardCell{4, 4}, BoardCell{4, 5}, BoardCell{5, 5}}) {
            addGhost(first, cell.column, cell.row);
        }
    } else {
        if (offered[1]) {
            offered[1]->dragEnabled = false;
        }
        for (const BoardCell cell :
             {BoardCell{4, 4}, BoardCell{4, 5}, BoardCell{5, 4}, BoardCell{5, 5}}) {
            addGhost(first, cell.column, cell.row);
        }
        for (const BoardCell cell :
             {BoardCell{3, 3}, BoardCell{3, 4}, BoardCell{3, 5}, BoardCell{3, 6}}) {
            addGhost(second, cell.column, cell.row);
        }
    }
    stepTutorial();
}

// Expects earlier hand actions to be stopped, as stepTutorial does; two loops would pull the
// sprite both ways. The last move returns to start, so the loop repeats without a jump.
void TenTenScene::runHand(const Vec2& start, const Vec2& boardTarget) {
    // The board has its own scale and position, so the target passes through world space into this
    // layer's.
    const Vec2 target = convertToNodeSpace(board->getTileLayer()->convertToWorldSpace(boardTarget));
    tutorialHand->setPosition(start);
    tutorialHand->setVisible(true);
    Sprite* hand = tutorialHand;
    tutorialHand->runAction(RepeatForever::create(Sequence::create(
        {CallFunc::create([hand] { hand->setSpriteFrame(HAND_DOWN); }),
         DelayTime::create(HAND_PRESS), MoveTo::create(HAND_DRAG, target),
         DelayTime::create(HAND_HOLD), CallFunc::create([hand] { hand->setSpriteFrame(HAND_UP); }),
         MoveTo::create(HAND_BACK, start)})));
}

// Points the hand at the next move, judged by which slots are still filled. With both empty it
// stays still.
void TenTenScene::stepTutorial() {
    if (!tutorialHand) {
        return;
    }
    tutorialHand->stopAllActions();
    // Takes the frame's position as its lower-left corner and adds half its size.
    auto slotCentre = [this](int slot) {
        const Sprite* frame = slotFrames[static_cast<std::size_t>(slot)];
        return frame->getPosition() +
               Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    };
    if (tutorialStep == 1) {
        runHand(slotCentre(0), STEP1_TARGET);
        return;
    }
    if (tutorialStep != 2 && tutorialStep != 3) {
        return;
    }
    const Vec2 firstTarget = tutorialStep == 2 ? STEP2_FIRST_TARGET : STEP3_FIRST_TARGET;
    const Vec2 secondTarget = tutorialStep == 2 ? STEP2_SECOND_TARGET : STEP3_SECOND_TARGET;
    if (offered[0]) {
        runHand(slotCentre(0), firstTarget);
    } else if (offered[1]) {
        offered[1]->dragEnabled = true;
        runHand(slotCentre(1), secondTarget);
    }
}

void TenTenScene::removeGhostTiles() {
    Node* layer = board->getTileLayer();
    // Searches anew after each removal, so the child list is not changed while being walked.
    while (Node* ghost = layer->getChildByTag(TenTenMap::BOARD_TILE_TAG)) {
        layer->removeChild(ghost);
    }
}

// Closes a finished step. The new number is stored before the pause or banner, so leaving during
// either does not lose the step.
void TenTenScene::showGoodJobMessage() {
    tutorialStep += 1;
    Settings::getInstance()->setIntegerForKey(TUTORIAL_KEY, tutorialStep);
    if (tutorialHand) {
        tutorialHand->stopAllActions();
        // Hidden, not removed: showTutorialHand brings the same sprite back for the next step.
        tutorialHand->setVisible(false);
    }
    removeGhostTiles();
    CollectionDB* db = CollectionDB::sharedDB();
    if (tutorialStep < tenten::TUTORIAL_DONE) {
        db->playSE(SE_1010_TEXT1);
        // After step 1 the member is already 2, so the timer lays out step 2 a second later,
        // leaving time to see the cleared board.
        scheduleOnce([this](float) { makeTutorial(tutorialStep); }, NEXT_STEP_DELAY,
                     GOOD_JOB_TIMER);
        return;
    }
    db->playSE(SE_1010_TEXT2);
    const Vec2 centre = boardCentre();
    // The free run starts from the banner's callback, through the ending branch of makeTutorial.
    tenten::showBanner(this, centre.y, visibleSize.width, 0,
                       [this] { makeTutorial(tutorialStep); });
    Sprite* great = Sprite::createWithSpriteFrameName("1010TextGreat.png");
    great->setPosition(centre);
    great->setOpacity(0);
    great->setScale(0);
    addChild(great, tenten::PRAISE_Z);
    // RemoveSelf waits for the longer of the two tracks, so the sprite cleans itself up.
    great->runAction(Sequence::create(
        {Spawn::create(
             {Sequence::create({FadeTo::create(GREAT_FADE, 255), FadeTo::create(GREAT_FADE, 0)}),
              Sequence::create({EaseElasticOut::create(ScaleTo::create(GREAT_POP, 1), GREAT_PERIOD),
                                DelayTime::create(GREAT_HOLD)})}),
         RemoveSelf::create()}));
}
