// The top buttons of the Blocktris screen (menu, restart, gift box with its dialog), the back
// key and the reward timers (methods of TenTenScene).
#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/Menu.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenScene.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionTitle.h"
#include "game/ui/CollectionTopMenu.h"
#include "game/ui/VideoRewardPoll.h"

using namespace engine;

namespace {

constexpr const char* FONT_BOLD = "fonts/TitilliumWeb-Bold.ttf";
// Seconds of the fade from this screen to the title.
constexpr float SCENE_FADE = 1.0f;
constexpr int VIDEO_PLACEMENT = 1;

// The anchor fixes what a later setPosition means: with (0, 0.5) it gives the left edge at mid
// height, which the row in onGiftButton relies on.
Sprite* frameSprite(const char* frame, const Vec2& anchor) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

Label* boldLabel(const std::string& text, float size, const Vec2& anchor) {
    Label* label = Label::createWithTTF(text, FONT_BOLD, size);
    label->setAnchorPoint(anchor);
    return label;
}

}  // namespace

void TenTenScene::onEnter() {
    Layer::onEnter();
    // The layer can enter the stage more than once. A second listener would run onBackKey twice
    // for one key press, so an existing one is kept.
    if (!Director::getInstance()->getEventDispatcher()->listenersForNode(this).empty()) {
        return;
    }
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode key, Event*) {
        if (key == KeyCode::BACK) {
            onBackKey();
        }
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys,
                                                                                          this);
}

void TenTenScene::onBackKey() {
    // onGiftButton hangs the dialog on the parent when there is one, so the search has to start
    // from the same node. Closing by key counts as declining: no video is shown.
    Node* host = getParent() ? getParent() : this;
    if (host->getChildByTag(GIFT_DIALOG_TAG)) {
        closeGiftDialog(false);
        return;
    }
    CollectionDB::sharedDB()->playSE(SE_BUTTON_BACK);
    leaveForTitle();
}

// --- top buttons -------------------------------------------------------------------------------

void TenTenScene::setTopMenuActive(bool active) {
    topMenu->setEnabled(active);
    topMenu->setVisible(active);
}

// Leaves the board and the continued flag alone; a caller that wants a wholly fresh run resets
// those itself, as restartRun does.
void TenTenScene::resetRun() {
    removeOfferedPieces();
    restrictLarge = false;
    setScore(0);
    highscoreBeaten = false;
}

// The deal comes last because resetRun removes the offered pieces, and because addTileSequences
// judges what comes next from the board as it then stands.
void TenTenScene::restartRun() {
    continued = false;
    board->clearMap();
    resetRun();
    addTileSequences();
}

void TenTenScene::onMenuButton() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    leaveForTitle();
}

void TenTenScene::leaveForTitle() {
    continued = false;
    // Without a transition the current scene simply stays on screen.
    if (Scene* next = TransitionFade::create(SCENE_FADE, CollectionTitle::createScene(0))) {
        Director::getInstance()->replaceScene(next);
    }
}

void TenTenScene::onRestartButton() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    if (tutorialStep != 0) {
        // Random pieces could never pass the tutorial's placement rule: start the step afresh,
        // with the points it had given taken back.
        setScore(tutorialStepScore);
        // The score has to be set back before this call: makeTutorial copies it into
        // tutorialStepScore as the start of the new attempt.
        makeTutorial(tutorialStep);
        return;
    }
    restartRun();
}

// Builds a one-line row of text, number and hint icon, wraps it in a dialog and hides the top
// buttons until closeGiftDialog decides whether they return.
void TenTenScene::onGiftButton() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    setTopMenuActive(false);
    constexpr float GIFT_FONT_SIZE = 52;
    constexpr Color3B GIFT_TEXT_COLOR{239, 239, 239};
    constexpr Color3B GIFT_NUMBER_COLOR{193, 196, 45};
    Node* row = Node::create();
    Label* offer = boldLabel("Watch a video to receive +", GIFT_FONT_SIZE, Vec2(0, 0.5f));
    offer->setColor(GIFT_TEXT_COLOR);
    Label* number = boldLabel(std::to_string(VideoRewardPoll::ON_BOARD_HINTS), GIFT_FONT_SIZE, Vec2(0, 0.5f));
    number->setColor(GIFT_NUMBER_COLOR);
    Sprite* hint = frameSprite("interfaceHint.png", Vec2(0, 0.5f));
    float width = 0;
    float height = 0;
    // First pass measures: the row is as wide as its parts together and as high as the tallest
    // one.
    for (Node* part :
         {static_cast<Node*>(offer), static_cast<Node*>(number), static_cast<Node*>(hint)}) {
        width += part->getContentSize().width;
        height = std::max(height, part->getContentSize().height);
    }
    // Second pass places the parts edge to edge. With widths 500, 40 and 60 they start at x = 0,
    // 500 and 540 in a row 600 wide, each centred on half the row's height.
    float x = 0;
    for (Node* part :
         {static_cast<Node*>(offer), static_cast<Node*>(number), static_cast<Node*>(hint)}) {
        part->setPosition(x, height / 2);
        x += part->getContentSize().width;
        row->addChild(part);
    }
    row->setContentSize(Size(width, height));
    row->setAnchorPoint(Vec2(0.5f, 1));

    constexpr int GIFT_BUTTON_FONT = 46;
    // Both buttons end in closeGiftDialog; its argument alone tells accepting from declining.
    Node* dialog = CollectionTopMenu::getDialogBox(
        "Lucky Box", row, "Get Free Hints", "No, thanks", "ContinueButtonVideoIcon.png", "",
        GIFT_BUTTON_FONT, GIFT_BUTTON_FONT, Size(654, 0), "pBoxUseHint1.png", "pBoxUseHint2.png",
        [this](Node*) { closeGiftDialog(true); }, [this](Node*) { closeGiftDialog(false); });
    Node* host = getParent() ? getParent() : this;
    // The centre is known in this layer's space, while the dialog may hang on the parent, so the
    // point goes through world space to reach the host's.
    const Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    dialog->setPosition(host == this ? centre
                                     : host->convertToNodeSpace(convertToWorldSpace(centre)));
    // Drops a dialog that is still there, so that two are never stacked under one tag.
    host->removeChildByTag(GIFT_DIALOG_TAG);
    host->addChild(dialog, DIALOG_Z, GIFT_DIALOG_TAG);
}

// Shared exit for both dialog buttons and the back key. The dialog is gone and the top buttons are
// settled before a video is requested.
void TenTenScene::closeGiftDialog(bool accepted) {
    CollectionDB::sharedDB()->playSE(accepted ? SE_BUTTON_PRESS : SE_BUTTON_BACK);
    Node* host = getParent() ? getParent() : this;
    host->removeChildByTag(GIFT_DIALOG_TAG);
    // Pieces stay playable under the dialog, so the run may have ended meanwhile: the level-end
    // panel keeps the top buttons off.
    setTopMenuActive(getChildByTag(LEVEL_END_TAG) == nullptr);
    if (accepted) {
        ZelInterface::callShowVideo(VIDEO_PLACEMENT);
    }
}

// --- timers ------------------------------------------------------------------------------------

void TenTenScene::checkGiftBox() {
    const bool offer = ZelInterface::canShowVideoAdsOnBoard();
    giftItem->setVisible(offer);
    // The flag keeps the endless animation from being started again each time an offer returns;
    // hiding the item does not clear it.
    if (offer && !giftAnimated) {
        startGiftAnimation();
    }
}

// Animates the button's image and not the menu item, so the item keeps its own position and
// rotation.
void TenTenScene::startGiftAnimation() {
    giftAnimated = true;
    Node* gift = giftItem->getNormalImage();
    // Both loops last 15.405 seconds, 0.405 of movement and 15 of rest, so hop and wobble stay in
    // step. A changed duration in one needs the same change in the other. The jumps have no net
    // offset, so the image lands where it started.
    gift->runAction(RepeatForever::create(
        Sequence::create({JumpBy::create(0.25f, Vec2::ZERO, 80, 1), DelayTime::create(0.03f),
                          JumpBy::create(0.1f, Vec2::ZERO, 10, 1), DelayTime::create(0.025f),
                          DelayTime::create(15.0f)})));
    // The wobble ends at angle 0 before the long pause, so the box rests upright between rounds.
    gift->runAction(RepeatForever::create(Sequence::create(
        {RotateTo::create(0.1f, -8), RotateTo::create(0.05f, 8), DelayTime::create(0.1f),
         RotateTo::create(0.03f, 0), RotateTo::create(0.04f, -6), RotateTo::create(0.02f, 6),
         DelayTime::create(0.04f), RotateTo::create(0.025f, 0), DelayTime::create(15.0f)})));
}

void TenTenScene::checkVideoRewards() { VideoRewardPoll::poll(VideoRewardPoll::Popups::ALL); }
