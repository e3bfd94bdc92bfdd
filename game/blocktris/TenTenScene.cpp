/*
 * Runs one Blocktris game from layout to game over. init starts it from a tutorial step, a stored
 * run, a prepared board or a fresh deal. A drop then flows through onPieceDropped: the board takes
 * the cells, the offer forgets the piece, onSequencePlaced scores and clears, and checkMapForSteps
 * deals again, ends the run or guides the tutorial. persistRun stores the result last, so score,
 * offer and flags must be settled before it is called. Prepared boards leave the stored run alone.
 */
#include "game/blocktris/TenTenScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Settings.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/Menu.h"
#include "game/blocktris/TenTenBoardRules.h"
#include "game/blocktris/TenTenLayout.h"
#include "game/blocktris/TenTenLevelEnd.h"
#include "game/blocktris/TenTenLineClear.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenPieceTypes.h"
#include "game/blocktris/TenTenPraise.h"
#include "game/blocktris/TenTenRunRules.h"
#include "game/blocktris/TenTenStoredRun.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"
#include "game/blocktris/TenTenTopButtons.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/BackKeyListener.h"
#include "game/ui/SceneFlow.h"
#include "game/ui/VideoRewardPoll.h"

using namespace engine;

namespace {

constexpr const char* EVENT_TUTORIAL = "com.kv.tten.tutorial";
constexpr const char* EVENT_ON_MAP = "com.kv.tten.on_map";

constexpr int ROTATIONS = TenTenStoredRun::ROTATIONS;

// After the run.
constexpr int CONTINUE_LINES = 4;
constexpr float SCENE_FADE = 1.0f;

// Timers.
constexpr const char* GIFT_TIMER = "PRSNT_TMR";
constexpr const char* REWARD_TIMER = "UVREWTM";
constexpr float GIFT_CHECK_INTERVAL = 1.0f;

}  // namespace

Scene* TenTenScene::createScene() {
    Scene* scene = Scene::create();
    if (TenTenScene* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

TenTenScene* TenTenScene::create() { return createAndInit<TenTenScene>(); }

Scene* TenTenScene::createPreparedScene(const PreparedBoard& prepared) {
    // The scene first: it fixes the area its layer lays out for.
    Scene* scene = Scene::create();
    TenTenScene* layer = createWith(&prepared, nullptr);
    if (layer) {
        scene->addChild(layer);
    }
    return scene;
}

// Both pointers are only lent for the length of init. They are reset right after it, because the
// caller's data may not outlive this call.
TenTenScene* TenTenScene::createWith(const PreparedBoard* prepared,
                                     const GameInProgress::BlocktrisRun* resumed) {
    auto* layer = new TenTenScene();
    layer->prepared_ = prepared;
    layer->resumed_ = resumed;
    const bool built = layer->init();
    layer->prepared_ = nullptr;
    layer->resumed_ = nullptr;
    return autoreleased(layer, built);
}

// Null means the stored run does not fit or the layer could not be built, so the caller has to
// check. The other two factories return a scene even without a layer.
Scene* TenTenScene::createResumedScene(const GameInProgress::BlocktrisRun& run) {
    if (!runFits(run)) {
        return nullptr;
    }
    Scene* scene = Scene::create();  // first: it fixes the area its layer lays out for
    TenTenScene* layer = createWith(nullptr, &run);
    if (!layer) {
        return nullptr;
    }
    scene->addChild(layer);
    return scene;
}

bool TenTenScene::runFits(const GameInProgress::BlocktrisRun& run) {
    return TenTenStoredRun::fits(run);
}

bool TenTenScene::init() {
    if (!Layer::init()) {
        return false;
    }
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    setPosition(director->getVisibleOrigin());
    setContentSize(visibleSize);

    // A prepared board is shown as given, whatever tutorial step is stored.
    const int tutorialStep = prepared_ ? 0 : TenTenTutorial::storedStep();
    // These flags are set before anything is dealt, because a deal that fits nowhere already
    // reaches gameOver, which reads persists and sets runOver.
    persists = !prepared_;
    runOver = false;
    restrictLarge = highscoreBeaten = continued = false;
    score = 0;
    // Everything below writes to the board, the labels or the offer, which exist only after this.
    buildLayout();
    if (tutorialStep != 0) {
        // A step resumes from its start, as its Restart does, with the points it began with.
        if (resumed_ && resumed_->tutorialStep == tutorialStep) {
            // currentRun stores a step's starting score, not the running one, so this is the right
            // value to begin again with.
            setScore(resumed_->score);
        }
        ZelInterface::sendEvent(EVENT_TUTORIAL);
        tutorial.start(tutorialStep);
    } else if (resumed_ && resumed_->tutorialStep == 0) {
        // Only a run stored outside the tutorial is restored. One stored during a step, when no
        // step is active any more, falls through to a fresh deal.
        restoreRun(*resumed_);
        ZelInterface::sendEvent(EVENT_ON_MAP);
    } else if (prepared_) {
        layOutBoard(*prepared_);
        // Handles prepared boards that have no pieces, which deals three, or no room for any,
        // which ends the run.
        checkMapForSteps();
        ZelInterface::sendEvent(EVENT_ON_MAP);
    } else {
        addTileSequences();
        ZelInterface::sendEvent(EVENT_ON_MAP);
    }
    startTimers();
    // Stores the starting state at once. If the run already ended during setup, this clears the
    // store instead.
    persistRun();
    return true;
}

void TenTenScene::startFreeRun() {
    // The board has to be empty before the deal, because dealing ends with a check of what fits.
    board->clearMap();
    resetRun();
    ZelInterface::sendEvent(EVENT_ON_MAP);
    addTileSequences();
    persistRun();
}

void TenTenScene::restoreRun(const GameInProgress::BlocktrisRun& run) {
    board->clearMap();
    offer.removeAll();
    TenTenStoredRun::layOut(run, *board, offer);
    // Set directly and not through addToScore, so that restoring cannot count as beating the best
    // score.
    setScore(run.score);
    highscoreBeaten = run.highscoreBeaten;
    continued = run.continued;
    // Has to be restored before the check below, since a deal made there reads this flag and then
    // replaces it.
    restrictLarge = run.restrictLarge;
    // A run stored with every piece placed deals now, as the placement would have.
    checkMapForSteps();
}

GameInProgress::BlocktrisRun TenTenScene::currentRun() const {
    GameInProgress::BlocktrisRun run = TenTenStoredRun::snapshot(*board, offer.pieces());
    run.tutorialStep = tutorial.getStep();
    // A resumed tutorial step starts over, so the points gained within the step are left out.
    run.score = run.tutorialStep != 0 ? tutorial.getStepScore() : score;
    run.highscoreBeaten = highscoreBeaten;
    run.continued = continued;
    run.restrictLarge = restrictLarge;
    return run;
}

void TenTenScene::persistRun() {
    if (!persists) {
        return;
    }
    // The drop that ends a run still calls persistRun afterwards. Without this branch the finished
    // run would be written back and offered again.
    if (runOver) {
        GameInProgress::clear();
        return;
    }
    GameInProgress::saveBlocktris(currentRun());
}

void TenTenScene::abandonRun() {
    if (persists) {
        GameInProgress::clear();
    }
}

void TenTenScene::layOutBoard(const PreparedBoard& prepared) {
    board->clearMap();
    offer.removeAll();
    for (const PreparedTile& tile : prepared.tiles) {
        TenTenStoredRun::addTile(*board, tile.look, tile.column, tile.row);
    }
    // Slots are filled in list order, and with fewer than three pieces the remaining slots stay
    // empty.
    int slot = 0;
    for (const PreparedPiece& piece : prepared.pieces) {
        if (slot == SLOT_COUNT) {
            logOnce("layOutBoard-pieces", "layOutBoard: more than three pieces, the rest ignored");
            break;
        }
        addSeq(piece.type, piece.rotation, slot++);
    }
}

// --- layout -----------------------------------------------------------------------------------

void TenTenScene::buildLayout() {
    TenTenTopButtons::Actions buttons;
    buttons.restart = [this] { onRestartButton(); };
    buttons.menu = [this] { onMenuButton(); };
    // The layout comes before the offer's setUp, which needs its slot pictures and board scale.
    const TenTenLayout layout = TenTenLayout::build(*this, topButtons, buttons);
    board = layout.board;
    bestLabel = layout.bestLabel;
    scoreLabel = layout.scoreLabel;
    boardScale = layout.boardScale;
    TenTenOffer::Callbacks pieces;
    pieces.moved = [this](DragAndDropNode* node) { onPieceMoved(node); };
    pieces.dropped = [this](DragAndDropNode* node) { onPieceDropped(node); };
    pieces.cancelled = [this](DragAndDropNode* node) { onPieceCancelled(node); };
    offer.setUp(*this, layout.slotFrames, boardScale, std::move(pieces));
}

Vec2 TenTenScene::boardCentre() const { return board->getPosition(); }

void TenTenScene::startTimers() {
    schedule([this](float) { topButtons.checkGiftBox(); }, GIFT_CHECK_INTERVAL, GIFT_TIMER);
    schedule([this](float) { checkVideoRewards(); }, REWARD_TIMER);
}

// --- dealing ------------------------------------------------------------------------------------

TenTenTileSeq* TenTenScene::getOffered(int slot) const { return offer.get(slot); }

Sprite* TenTenScene::getSlotFrame(int slot) const { return offer.frame(slot); }

void TenTenScene::addTileSequences() {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // The live offer is passed in, so each draw can take account of the pieces dealt earlier
        // in this loop.
        const int type = TenTenTileSeq::getRandomSeqType(offer.pieces(), SLOT_COUNT, restrictLarge);
        addSeq(type, std::rand() % ROTATIONS, i);
    }
    const TenTenOffer::Pieces& offered = offer.pieces();
    // Computed for the next deal. This one was drawn under the value left by the deal before, so
    // the flag must not be updated inside the loop.
    restrictLarge = std::any_of(offered.begin(), offered.end(), [](const TenTenTileSeq* piece) {
        return piece && TenTenTileSeq::isBlackListed(piece->pieceType);
    });
    // A new deal may fit nowhere, and then the run ends right here.
    checkMapForSteps();
}

void TenTenScene::addSeq(int type, int rotation, int slot, int look) {
    offer.deal(type, rotation, slot, look);
}

// --- dragging ----------------------------------------------------------------------------------

void TenTenScene::pieceCell(const TenTenTileSeq* piece, int& column, int& row) const {
    // Goes through world space into the board's own units, so the scale of board and piece drops
    // out. A corner at (180, 80) there reads as column 2, row 1.
    const Vec2 corner = board->convertToNodeSpace(piece->convertToWorldSpace(Vec2::ZERO));
    column = tenten::nearestCell(corner.x);
    row = tenten::nearestCell(corner.y);
}

// The reverse of pieceCell: gives the world point where the finger must let go for the piece's
// lower left cell to land on this column and row.
Vec2 TenTenScene::dropPointFor(const TenTenTileSeq* piece, int column, int row) const {
    // The grabbed piece is at board scale, centred on finger + offset.
    const Vec2 corner(static_cast<float>(column) * TenTenMap::CELL_SIZE,
                      static_cast<float>(row) * TenTenMap::CELL_SIZE);
    const Vec2 centreInBoard =
        corner + Vec2(piece->getContentSize().width / 2, piece->getContentSize().height / 2);
    // The offset is taken off because the piece floats that far from the finger.
    return board->convertToWorldSpace(centreInBoard) - piece->dragOffset;
}

void TenTenScene::onPieceMoved(DragAndDropNode* node) {
    auto* piece = dynamic_cast<TenTenTileSeq*>(node);
    if (!piece) {
        return;
    }
    int column = 0, row = 0;
    pieceCell(piece, column, row);
    // The cell is passed on unchecked and can lie outside the board while the piece is dragged
    // around it.
    board->mouseOver(piece, column, row);
}

void TenTenScene::onPieceDropped(DragAndDropNode* node) {
    auto* piece = dynamic_cast<TenTenTileSeq*>(node);
    if (!piece) {
        return;
    }
    // Comes before the verdict, so the preview disappears for refused and accepted drops alike.
    board->clearMouseOver();
    int column = 0, row = 0;
    pieceCell(piece, column, row);
    // The column and row are the lower left of the box, so a piece three wide may start no further
    // right than BOARD_SIDE - 3.
    const bool inside = column >= 0 && row >= 0 && column <= tenten::BOARD_SIDE - piece->width &&
                        row <= tenten::BOARD_SIDE - piece->height;
    // The tests run from left to right: the board is asked only about an offered piece whose box
    // lies fully inside. A refusal changes neither score nor offer.
    if (!offer.isOffered(piece) || !inside || !isSeqAllowedAt(piece, column, row) ||
        !board->canApplySequenceAt(piece, column, row)) {
        offer.returnToSlot(piece);
        return;
    }
    CollectionDB::sharedDB()->playSE(SE_PLACE_PIECE);
    // Scoring may end the run or deal new pieces. This reference keeps the piece valid until the
    // method returns, so it can still be removed below.
    RefPtr<TenTenTileSeq> keep(piece);
    const int placed = board->applySequenceAt(piece, column, row);
    // Must come before scoring. checkMapForSteps counts the offered pieces, and a placed one left
    // in its slot would prevent the next deal and be tested for room again.
    offer.take(piece);
    onSequencePlaced(placed, column, row);
    piece->removeFromParent();
    // Last, so that the stored run holds the new score, the cleared lines and any pieces just
    // dealt.
    persistRun();
}

void TenTenScene::onPieceCancelled(DragAndDropNode* node) {
    board->clearMouseOver();
    if (auto* piece = dynamic_cast<TenTenTileSeq*>(node)) {
        offer.returnToSlot(piece);
    }
}

bool TenTenScene::isSeqAllowedAt(const TenTenTileSeq* piece, int column, int row) const {
    // With no tutorial step active, tutorialAllows accepts every cell, so free play needs no test
    // of its own.
    return !piece || tenten::tutorialAllows(tutorial.getStep(), piece->slotIndex, column, row);
}

// --- scoring -----------------------------------------------------------------------------------

void TenTenScene::onSequencePlaced(int cells, int column, int row) {
    // Lines are found once, before clearing, and the same result drives marking, scoring and
    // clearing.
    const tenten::CompleteLines complete = tenten::findCompleteLines(board->occupancy());
    const int lines = complete.count();
    tenten::markCompleteLines(*board, complete);
    if (lines > 0) {
        // Tutorial steps still score and clear lines, but show no banner, praise or highscore
        // message for them.
        if (tutorial.getStep() == 0) {
            if (tenten::praiseHasBanner(lines)) {
                tenten::showBanner(this, boardCentre().y, visibleSize.width, 0);
            }
            // Only three lines have two possible words, so a random number is drawn just for them.
            const int goodNiceDraw = lines == 3 ? std::rand() : 0;
            CollectionDB::sharedDB()->playSE(tenten::praiseSound(lines));
            tenten::showPraise(this, tenten::praiseFor(lines, goodNiceDraw), boardCentre());
        }
        const bool beaten = addToScore(tenten::placementPoints(cells, lines));
        tenten::clearMarkedTiles(*board, complete, lines <= 2 && tutorial.getStep() == 0);
        if (beaten && tutorial.getStep() == 0) {
            // The message waits 1.5 s after three or more lines, until the praise has gone, and
            // starts at once after one or two.
            tenten::showHighscore(this, boardCentre(), visibleSize.width,
                                  tenten::highscoreDelay(lines));
        }
    } else if (cells >= 1 && addToScore(cells)) {
        // Without a cleared line there is no praise to wait for, hence no delay.
        tenten::showHighscore(this, boardCentre(), visibleSize.width, 0);
    }
    // Follows the clearing, since the freed cells can decide whether a remaining piece still fits.
    checkMapForSteps();
}

void TenTenScene::setScore(int points) {
    score = points;
    scoreLabel->setString(std::to_string(score));
}

// Returns true just once per run, when the old best is first passed. With a best of 500, going
// from 490 to 510 returns true; a later 515 is saved as the new best but returns false.
bool TenTenScene::addToScore(int points) {
    setScore(score + points);
    CollectionDB* db = CollectionDB::sharedDB();
    const int best = db->get1010Highscore();
    // Equalling the best does not count as beating it.
    if (score <= best) {
        return false;
    }
    // Read before the flag is set on the next line, or it would always be false.
    const bool first = !highscoreBeaten;
    highscoreBeaten = true;
    db->set1010Highscore(score);
    bestLabel->setString(std::to_string(score));
    // Where no best was stored before, the score is saved but no message is called for.
    return first && best > 0;
}

// Decides what follows from the pieces left: none means a new deal or the end of a tutorial step,
// all blocked means game over, and otherwise play goes on.
void TenTenScene::checkMapForSteps() {
    int present = 0;
    int blocked = 0;
    for (const TenTenTileSeq* piece : offer.pieces()) {
        if (!piece) {
            continue;
        }
        ++present;
        if (!board->canApplySequenceAnywhere(piece)) {
            ++blocked;
        }
    }
    // The empty case has to be tested first. With nothing offered, 0 blocked >= 0 present would
    // end the run.
    if (present == 0) {
        if (tutorial.getStep() >= 1) {
            tutorial.finishStep();
        } else {
            addTileSequences();
        }
    } else if (blocked >= present) {
        gameOver();
    } else if (tutorial.getStep() >= 1) {
        tutorial.pointHand();
    }
}

void TenTenScene::gameOver() {
    // Set first, so that a persistRun later in the same drop clears the store and does not save.
    runOver = true;
    abandonRun();
    CollectionDB::sharedDB()->playSE(SE_1010_GAME_OVER);
    for (TenTenTileSeq* piece : offer.pieces()) {
        if (piece) {
            // The unplaced pieces stay visible, but can no longer be dragged behind the end panel.
            piece->removeListener();
        }
    }
    ZelInterface::send1010GameDoneEvent();
    // The score is sent only if this run raised the best.
    if (highscoreBeaten) {
        ZelInterface::sent1010Score(score);
    }
    ZelInterface::showInstertialAllways();
    // The buttons stay off while the panel is up. onRepeat and onContinue switch them on again.
    topButtons.setActive(false);
    TenTenLevelEnd::Actions actions;
    actions.repeat = [this] { onRepeat(); };
    actions.menu = [this] { onLevelEndMenu(); };
    actions.carryOn = [this] { onContinue(); };
    Node* panel =
        TenTenLevelEnd::create({score, continued, tenten::xpForScore(score)}, actions, this);
    if (!panel) {
        return;
    }
    panel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    // Removing by tag first keeps a single panel, and the panel's own actions find it by the same
    // tag.
    removeChildByTag(LEVEL_END_TAG);
    addChild(panel, LEVEL_END_Z, LEVEL_END_TAG);
}

// --- after the run ------------------------------------------------------------------------------

void TenTenScene::onRepeat() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    removeChildByTag(LEVEL_END_TAG);
    topButtons.setActive(true);
    restartRun();
}

void TenTenScene::onLevelEndMenu() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    abandonRun();
    if (Scene* next = TransitionFade::create(
            SCENE_FADE, SceneFlow::create(SceneFlow::Screen::TITLE_GAME_LIST))) {
        Director::getInstance()->replaceScene(next);
    }
}

void TenTenScene::onContinue() {
    CollectionDB* db = CollectionDB::sharedDB();
    // The button is only built with a hint in hand; a second press in the same frame finds none.
    if (continued || db->getHintNumber() < 1) {
        return;
    }
    // Stays set until restartRun or leaveForTitle resets it, so a run can be continued only once.
    continued = true;
    // Cleared before the deal, which may set it again, and before persistRun, which would
    // otherwise erase the run.
    runOver = false;
    removeChildByTag(LEVEL_END_TAG);
    topButtons.setActive(true);
    // Room is made before dealing, because the new pieces are checked against the board straight
    // away.
    board->deleteRandomLines(CONTINUE_LINES);
    offer.removeAll();
    // The pieces from before the game over are gone, so large types may be drawn again.
    restrictLarge = false;
    addTileSequences();
    // The run is stored before the hint is spent: a kill in between costs the player nothing.
    persistRun();
    db->setHintNumber(db->getHintNumber() - 1);
}

// --- buttons and keys
// -----------------------------------------------------------------------------

void TenTenScene::onEnter() {
    Layer::onEnter();
    backKey.start(this, [this] { onBackKey(); });
}

void TenTenScene::onBackKey() {
    // With the gift dialog open, the back key closes only that, and it takes another press to
    // leave the run.
    if (topButtons.isGiftDialogOpen()) {
        topButtons.closeGiftDialog(false);
        return;
    }
    CollectionDB::sharedDB()->playSE(SE_BUTTON_BACK);
    leaveForTitle();
}

// Leaves the board, continued and runOver to the caller. Emptying the offer matters for the next
// deal, whose draws look at the pieces present.
void TenTenScene::resetRun() {
    offer.removeAll();
    restrictLarge = false;
    setScore(0);
    highscoreBeaten = false;
}

// Both flags go before the deal: a new deal can itself end the run, and persistRun saves only
// while runOver is false.
void TenTenScene::restartRun() {
    continued = false;
    runOver = false;
    board->clearMap();
    resetRun();
    addTileSequences();
    persistRun();
}

void TenTenScene::onMenuButton() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    leaveForTitle();
}

// Leaving by the menu button or the back key gives the run up. Its stored copy is cleared, so it
// cannot be resumed.
void TenTenScene::leaveForTitle() {
    continued = false;
    abandonRun();
    if (Scene* next = TransitionFade::create(
            SCENE_FADE, SceneFlow::create(SceneFlow::Screen::TITLE_GAME_LIST))) {
        Director::getInstance()->replaceScene(next);
    }
}

void TenTenScene::onRestartButton() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    // During the tutorial only the current step starts over, and the result is stored just as
    // after a full restart.
    if (tutorial.getStep() != 0) {
        tutorial.restartStep();
        persistRun();
        return;
    }
    restartRun();
}

void TenTenScene::checkVideoRewards() { VideoRewardPoll::poll(VideoRewardPoll::Popups::ALL); }
