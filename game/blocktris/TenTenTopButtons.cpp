/*
 * Puts the restart, menu and gift buttons in one menu over the screen and runs the gift dialog
 * from opening to closing. build has to come first, because the other calls use the menu and the
 * gift item it creates. Restart and menu just call the actions they were given. The gift button
 * turns the whole menu off and opens a dialog, whose two answers both end in closeGiftDialog,
 * which may turn the menu on again and start a video.
 */
#include "game/blocktris/TenTenTopButtons.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/blocktris/TenTenScene.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionDialog.h"
#include "game/ui/LuckyBox.h"
#include "game/ui/VideoRewardPoll.h"

using namespace engine;

namespace {

constexpr int VIDEO_PLACEMENT = 1;
// Above the board and the pieces: the gift box sits on the board's top corner and must not be
// covered by it or by a piece dragged past it.
constexpr int TOP_MENU_Z = TenTenScene::PIECE_Z + 1;
constexpr float BUTTON_GAP = 20;
// Top buttons.
constexpr const char* TOP_BUTTON_FRAME = "interfaceButtonTopTangram.png";
constexpr Color3B TOP_BUTTON_COLOR{216, 87, 166};
constexpr uint8_t TOP_SHADOW_OPACITY = 35;
constexpr float TOP_FACE_LIFT = 8;
constexpr const char* GIFT_FRAME = "interfaceGiftBox.png";
constexpr float GIFT_SCALE = 1.35f;
// The gift box is placed in multiples of its own unscaled size, from the left and top edges. A box
// of 100 x 100 units sits at x = 160, 375 below the top.
constexpr float GIFT_X_ITEMS = 1.6f;
constexpr float GIFT_Y_ITEMS = 3.75f;

Sprite* frameSprite(const char* frame, const Vec2& anchor) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

// A circular top button picture: shadow with the face lifted on it, or the face alone.
Node* topButtonPicture(const char* icon, bool pressed) {
    Sprite* face = frameSprite(TOP_BUTTON_FRAME, Vec2::ANCHOR_BOTTOM_LEFT);
    face->setColor(TOP_BUTTON_COLOR);
    Sprite* glyph = Sprite::createWithSpriteFrameName(icon);
    // The icon is a child of the face, centred on it, so it moves along when the face is lifted.
    glyph->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    face->addChild(glyph);
    // The pressed picture has no shadow and no lift, so the face drops by 8 units and looks pushed
    // in.
    if (pressed) {
        return face;
    }
    // The shadow is the parent and uses the same frame as the face, so both button states have the
    // same size and the button does not shift when pressed.
    Sprite* shadow = frameSprite(TOP_BUTTON_FRAME, Vec2::ANCHOR_BOTTOM_LEFT);
    shadow->setColor(Color3B::BLACK);
    shadow->setOpacity(TOP_SHADOW_OPACITY);
    face->setPosition(0, TOP_FACE_LIFT);
    shadow->addChild(face);
    return shadow;
}

}  // namespace

void TenTenTopButtons::build(float upperBarY, float margin, Actions actions) {
    const float width = screen.getContentSize().width;
    const float height = screen.getContentSize().height;
    menu = Menu::create();
    menu->setPosition(0, 0);
    screen.addChild(menu, TOP_MENU_Z, TenTenScene::TOP_MENU_TAG);
    MenuItemSprite* restart =
        MenuItemSprite::create(topButtonPicture("interfaceIconRepeat.png", false),
                               topButtonPicture("interfaceIconRepeat.png", true),
                               [restart = actions.restart](MenuItem*) { restart(); });
    MenuItemSprite* toMenu =
        MenuItemSprite::create(topButtonPicture("interfaceIconMenu.png", false),
                               topButtonPicture("interfaceIconMenu.png", true),
                               [leave = actions.menu](MenuItem*) { leave(); });
    const Size buttonSize = restart->getContentSize();
    // Positions count from the right edge. On a screen 800 wide with margin 20 and buttons 100
    // wide, restart is at 800 - 20 - 50 = 730 and menu at 730 - (100 + 20) = 610.
    restart->setPosition(width - margin - buttonSize.width / 2, upperBarY);
    toMenu->setPosition(restart->getPositionX() - (buttonSize.width + BUTTON_GAP), upperBarY);
    menu->addChild(restart, 0, TenTenScene::RESTART_BUTTON_TAG);
    menu->addChild(toMenu, 0, TenTenScene::MENU_BUTTON_TAG);

    // The same art is loaded twice because a node can have only one parent. The callback holds
    // this, so the object must stay at its address while the menu can be pressed.
    giftItem = MenuItemSprite::create(frameSprite(GIFT_FRAME, Vec2::ANCHOR_MIDDLE),
                                      frameSprite(GIFT_FRAME, Vec2::ANCHOR_MIDDLE),
                                      [this](MenuItem*) { openGiftDialog(); });
    giftItem->setScale(GIFT_SCALE);
    const Size giftSize = giftItem->getContentSize();
    // The box jumps and wiggles about its own centre.
    for (Node* image : {giftItem->getNormalImage(), giftItem->getSelectedImage()}) {
        image->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        image->setPosition(giftSize.width / 2, giftSize.height / 2);
    }
    giftItem->setPosition(GIFT_X_ITEMS * giftSize.width, height - GIFT_Y_ITEMS * giftSize.height);
    // Hidden until checkGiftBox finds a video on offer.
    giftItem->setVisible(false);
    menu->addChild(giftItem, 0, TenTenScene::GIFT_BUTTON_TAG);
}

void TenTenTopButtons::setActive(bool active) {
    // This works on the menu as a whole and leaves the gift item's own visible flag alone, so the
    // box comes back as the last check left it.
    menu->setEnabled(active);
    menu->setVisible(active);
}

Node* TenTenTopButtons::dialogHost() const {
    // Without a parent the screen hosts its own dialog. Opening, closing and the open check all
    // ask here, so they look for the tag in the same node.
    return screen.getParent() ? screen.getParent() : &screen;
}

bool TenTenTopButtons::isGiftDialogOpen() const {
    return dialogHost()->getChildByTag(TenTenScene::GIFT_DIALOG_TAG) != nullptr;
}

void TenTenTopButtons::openGiftDialog() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    // The menu goes off before the dialog appears, so a second press cannot open another or
    // restart the run beneath it.
    setActive(false);
    Node* dialog = LuckyBox::createDialog([this](Node*) { closeGiftDialog(true); },
                                          [this](Node*) { closeGiftDialog(false); });
    Node* host = dialogHost();
    const Size visible = screen.getContentSize();
    const Vec2 centre(visible.width / 2, visible.height / 2);
    // The centre is in the screen's coordinates. A parent may place the screen elsewhere, so the
    // point goes through world space; when the screen is the host it can be used as it is.
    dialog->setPosition(
        host == &screen ? centre : host->convertToNodeSpace(screen.convertToWorldSpace(centre)));
    // Clears a dialog still held under this tag, so the later lookup and removal by tag meet just
    // the new one.
    host->removeChildByTag(TenTenScene::GIFT_DIALOG_TAG);
    host->addChild(dialog, TenTenScene::DIALOG_Z, TenTenScene::GIFT_DIALOG_TAG);
}

void TenTenTopButtons::closeGiftDialog(bool accepted) {
    CollectionDB::sharedDB()->playSE(accepted ? SE_BUTTON_PRESS : SE_BUTTON_BACK);
    dialogHost()->removeChildByTag(TenTenScene::GIFT_DIALOG_TAG);
    // Pieces stay playable under the dialog, so the run may have ended meanwhile: the level-end
    // panel keeps the top buttons off.
    setActive(screen.getChildByTag(TenTenScene::LEVEL_END_TAG) == nullptr);
    // The video starts last, after the dialog is gone and the menu state is settled; declining
    // ends with the dialog closed.
    if (accepted) {
        ZelInterface::callShowVideo(VIDEO_PLACEMENT);
    }
}

void TenTenTopButtons::checkGiftBox() {
    const bool offer = ZelInterface::canShowVideoAdsOnBoard();
    giftItem->setVisible(offer);
    // The check is repeated, so without the flag each pass would add another animation to the same
    // image. The flag is not reset when the offer ends, so a box that returns is not animated a
    // second time.
    if (offer && !giftAnimated) {
        startGiftAnimation();
    }
}

void TenTenTopButtons::startGiftAnimation() {
    giftAnimated = true;
    // The image moves, not the menu item, so the item keeps the position build gave it.
    LuckyBox::animateGift(giftItem->getNormalImage());
}
