/*
 * Drives a scripted tutorial over a play scene. start() turns one entry of the steps table into
 * board tiles, offered pieces, ghost shapes and a looping hand. finishStep() saves the advanced
 * step number, clears the ghosts and, through a timer or the closing banner, calls start() again;
 * at TUTORIAL_DONE that call hands over to a free run. step, stepScore and hand carry the state
 * between these calls, and the hand is a child of the scene, so the pointer must be cleared
 * whenever the sprite is removed.
 */
#include "game/blocktris/TenTenTutorial.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenPieceTypes.h"
#include "game/blocktris/TenTenPraise.h"
#include "game/blocktris/TenTenRunRules.h"
#include "game/blocktris/TenTenScene.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"
#include "game/blocktris/TenTenTutorialSteps.h"
#include "game/progress/CollectionDB.h"

using namespace engine;

namespace {

constexpr const char* TUTORIAL_KEY = "com.kv.tten.tutorial";
constexpr int TUTORIAL_DEFAULT = 1;
constexpr const char* GOOD_JOB_TIMER = "goodjob";
constexpr float NEXT_STEP_DELAY = 1.0f;

constexpr const char* HAND_UP = "tHand.png";
constexpr const char* HAND_DOWN = "tHand2.png";
// A fraction of the sprite's size: positions given to the hand place this point of the picture,
// not its centre.
constexpr Vec2 HAND_ANCHOR{0.348f, 0.82f};
constexpr int HAND_Z = 90;
constexpr float HAND_PRESS = 0.3f;
constexpr float HAND_DRAG = 1.0f;
constexpr float HAND_HOLD = 0.15f;
constexpr float HAND_BACK = 0.6f;

constexpr const char* GREAT_FRAME = "1010TextGreat.png";
constexpr float GREAT_FADE = 0.5f;
constexpr float GREAT_POP = 0.75f;
constexpr float GREAT_PERIOD = 0.3f;
constexpr float GREAT_HOLD = 0.25f;

// The two draws sit in separate statements because C++ leaves the order of argument evaluation
// open; inside the call, one random seed could give swapped colour and texture draws.
int randomLook() {
    const int colorDraw = std::rand();
    const int textureDraw = std::rand();
    return tenten::lookFromDraws(colorDraw, textureDraw);
}

}  // namespace

// With nothing stored the default of 1 applies, so a new player begins at the first step.
// finishStep() writes the same key.
int TenTenTutorial::storedStep() {
    return tenten::tutorialStepFromStored(
        Settings::getInstance()->getIntegerForKey(TUTORIAL_KEY, TUTORIAL_DEFAULT));
}

// Creates the hand on first use only; later steps show the same sprite again.
void TenTenTutorial::showHand() {
    if (!hand) {
        hand = Sprite::createWithSpriteFrameName(HAND_UP);
        hand->setAnchorPoint(HAND_ANCHOR);
        scene.addChild(hand, HAND_Z, TenTenScene::TUTORIAL_HAND_TAG);
    }
    hand->setVisible(true);
}

void TenTenTutorial::start(int newStep) {
    if (newStep == tenten::TUTORIAL_DONE) {
        if (hand) {
            hand->stopAllActions();
            hand->removeFromParent();
            // Without this reset, showHand() and pointHand() would go on using a sprite the scene
            // has let go.
            hand = nullptr;
        }
        // Cleared before the free run starts, so getStep() already reads 0 while the scene sets it
        // up.
        step = 0;
        scene.startFreeRun();
        return;
    }
    const tenten::TutorialStep* rules = tenten::tutorialStep(newStep);
    // An unlisted number leaves step, score and board untouched and only points the hand again for
    // the current step.
    if (!rules) {
        pointHand();
        return;
    }
    step = newStep;
    showHand();
    // Taken before any piece is played, so restartStep() can return to it.
    stepScore = scene.getScore();
    TenTenScene::PreparedBoard prepared;
    for (const tenten::TutorialTile& tile : rules->tiles) {
        // A look of 514 is used as it stands, while -1 draws a random one. Tiles draw in table
        // order, so reordering the table changes the board a given seed produces.
        prepared.tiles.push_back(
            {tile.look < 0 ? randomLook() : tile.look, tile.cell.column, tile.cell.row});
    }
    for (const tenten::TutorialPiece& piece : rules->pieces) {
        prepared.pieces.push_back({piece.type, piece.rotation});
    }
    scene.layOutBoard(prepared);
    if (rules->oneAtATime) {
        // Slot 0 stays draggable; pointHand() unlocks each later slot when its turn comes.
        for (std::size_t slot = 1; slot < rules->pieces.size(); ++slot) {
            if (TenTenTileSeq* waiting = scene.getOffered(static_cast<int>(slot))) {
                waiting->dragEnabled = false;
            }
        }
    }
    // Ghost shapes in the looks of the dealt pieces show where each belongs.
    for (int slot : rules->ghostOrder) {
        // The pieces' looks can be read only after layOutBoard() has dealt them, so ghosts come
        // last. An empty slot falls back to look 0.
        const TenTenTileSeq* piece = scene.getOffered(slot);
        const int look = piece ? piece->look : 0;
        for (const tenten::TutorialCell& cell :
             rules->pieces[static_cast<std::size_t>(slot)].ghost) {
            addGhost(look, cell.column, cell.row);
        }
    }
    pointHand();
}

void TenTenTutorial::restartStep() {
    // Random pieces could never pass the tutorial's placement rule: start the step afresh,
    // with the points it had given taken back.
    scene.setScore(stepScore);
    // start() records stepScore again from the score just restored, so repeated restarts keep the
    // same baseline.
    start(step);
}

void TenTenTutorial::addGhost(int look, int column, int row) {
    if (TenTenTile* tile = TenTenTile::create(look, TenTenTile::FADE_GHOST)) {
        scene.getBoard()->addTileBoardOnly(tile, column, row);
    }
}

// The target is in tile layer coordinates but the hand is a child of the scene, hence the
// conversion through world space. One round takes 0.3 + 1.0 + 0.15 + 0.6 = 2.05 seconds and ends
// back at the start, ready to repeat until the actions are stopped.
void TenTenTutorial::runHand(const Vec2& start, const Vec2& boardTarget) {
    const Vec2 target = scene.convertToNodeSpace(
        scene.getBoard()->getTileLayer()->convertToWorldSpace(boardTarget));
    // The previous loop may have been stopped halfway through a drag.
    hand->setPosition(start);
    hand->setVisible(true);
    Sprite* sprite = hand;
    hand->runAction(RepeatForever::create(
        Sequence::create({CallFunc::create([sprite] { sprite->setSpriteFrame(HAND_DOWN); }),
                          DelayTime::create(HAND_PRESS), MoveTo::create(HAND_DRAG, target),
                          DelayTime::create(HAND_HOLD),
                          CallFunc::create([sprite] { sprite->setSpriteFrame(HAND_UP); }),
                          MoveTo::create(HAND_BACK, start)})));
}

void TenTenTutorial::pointHand() {
    if (!hand) {
        return;
    }
    // The old loop never ends by itself and would pull the hand against the new one.
    hand->stopAllActions();
    const tenten::TutorialStep* rules = tenten::tutorialStep(step);
    if (!rules) {
        return;
    }
    // The hand shows the first piece of the step still waiting in its slot.
    for (std::size_t slot = 0; slot < rules->pieces.size(); ++slot) {
        TenTenTileSeq* piece = scene.getOffered(static_cast<int>(slot));
        if (!piece) {
            continue;
        }
        // Reaching a later slot means all slots before it are empty. In step 2, slot 1 becomes
        // draggable once slot 0 has been played.
        if (slot > 0) {
            piece->dragEnabled = true;
        }
        const Sprite* frame = scene.getSlotFrame(static_cast<int>(slot));
        // The position is taken as the frame's lower-left corner, so half the size leads to its
        // centre.
        const Vec2 slotCentre = frame->getPosition() + Vec2(frame->getContentSize().width / 2,
                                                            frame->getContentSize().height / 2);
        runHand(slotCentre, rules->pieces[slot].handTarget);
        return;
    }
}

void TenTenTutorial::removeGhosts() {
    Node* layer = scene.getBoard()->getTileLayer();
    // Searches afresh after each removal, so no child list is changed while being walked.
    while (Node* ghost = layer->getChildByTag(TenTenMap::BOARD_TILE_TAG)) {
        layer->removeChild(ghost);
    }
}

void TenTenTutorial::finishStep() {
    step += 1;
    // Saved before the pause, so leaving during it resumes at the next step, not the finished one.
    Settings::getInstance()->setIntegerForKey(TUTORIAL_KEY, step);
    if (hand) {
        hand->stopAllActions();
        hand->setVisible(false);
    }
    removeGhosts();
    CollectionDB* db = CollectionDB::sharedDB();
    if (step < tenten::TUTORIAL_DONE) {
        db->playSE(SE_1010_TEXT1);
        // The lambda reads step when the timer fires, not when it is scheduled.
        scene.scheduleOnce([this](float) { start(step); }, NEXT_STEP_DELAY, GOOD_JOB_TIMER);
        return;
    }
    db->playSE(SE_1010_TEXT2);
    celebrateTheEnd();
}

void TenTenTutorial::celebrateTheEnd() {
    const Vec2 centre = scene.boardCentre();
    // step equals TUTORIAL_DONE here, so the banner's callback ends the tutorial and starts the
    // free run.
    tenten::showBanner(&scene, centre.y, scene.getContentSize().width, 0, [this] { start(step); });
    Sprite* great = Sprite::createWithSpriteFrameName(GREAT_FRAME);
    great->setPosition(centre);
    great->setOpacity(0);
    great->setScale(0);
    scene.addChild(great, tenten::PRAISE_Z);
    // Both branches last one second, 0.5 + 0.5 for the fades and 0.75 + 0.25 for the pop and hold,
    // so the sprite is removed just as it has faded out.
    great->runAction(Sequence::create(
        {Spawn::create(
             {Sequence::create({FadeTo::create(GREAT_FADE, 255), FadeTo::create(GREAT_FADE, 0)}),
              Sequence::create({EaseElasticOut::create(ScaleTo::create(GREAT_POP, 1), GREAT_PERIOD),
                                DelayTime::create(GREAT_HOLD)})}),
         RemoveSelf::create()}));
}
