/*
 * Books a finished run and shows it, all in one pass through create: the title and buttons are
 * built first, then the experience is added, then the bar, the score texts and the pop-in follow.
 * The player's values are read on both sides of addExp, since the bar starts from the old ones and
 * the comparison of levels decides whether the buttons wait. On a level-up the button menu stays
 * hidden until the dialog made by showLevelUp is closed. Panel parts are found again through the
 * TenTenScene tags, so the nesting of panel, box and menu must match those lookups.
 */
#include "game/blocktris/TenTenLevelEnd.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/blocktris/TenTenRunRules.h"
#include "game/blocktris/TenTenScene.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"
#include "game/progress/LevelEndCount.h"
#include "game/ui/CollectionDialog.h"
#include "game/ui/LevelEndPanelExperience.h"
#include "game/ui/LevelEndPanelFrame.h"
#include "game/ui/TextRim.h"

using namespace engine;

namespace {

constexpr const char* FONT_T = "fonts/TitilliumWeb-Bold.ttf";
constexpr const char* FONT_Q = "fonts/Quicksand_Bold.ttf";
constexpr Color3B SCORE_TEXT{253, 169, 65};
using Frame = LevelEndPanelFrame;

constexpr float REPEAT_FONT_SIZE = 60;
constexpr float REPEAT_ROOM = 100;  // kept free beside label and icon
constexpr float REPEAT_ICON_GAP = 21;
constexpr float REPEAT_ICON_SCALE = 0.65f;
constexpr Color3B REPEAT_ICON_COLOR{255, 205, 140};
// With x at 0 both positions are left edges, which lets the pair be laid out from one start point.
constexpr Vec2 REPEAT_PAIR_ANCHOR{0, 0.4f};
constexpr float CONTINUE_ICON_SCALE = 0.9f;
constexpr float CONTINUE_FONT_SIZE = 36;  // 30 read too small on the button art
constexpr float CONTINUE_ICON_Y = 0.62f;  // of the button height
constexpr float CONTINUE_LABEL_Y = 0.26f;
constexpr float CONTINUE_LABEL_MARGIN = 14;  // kept free on each side of the caption
// One round takes 0.75 + 1.5 + 0.75 = 3 seconds and ends at the rest scale, so the repeats join
// without a jump.
constexpr float PULSE_UP = 1.15f, PULSE_DOWN = 0.9f, PULSE_REST = 1.0f;
constexpr float PULSE_UP_TIME = 0.75f, PULSE_DOWN_TIME = 1.5f, PULSE_REST_TIME = 0.75f;

constexpr float YOUR_SCORE_Y = 405;
constexpr float YOUR_SCORE_SIZE = 60;
constexpr float SCORE_Y = 316;
constexpr float SCORE_SIZE = 66;
constexpr float CROWN_Y = 245;
constexpr float CROWN_SIZE = 46;
constexpr float CROWN_MAX_WIDTH = 700;  // longer translations wrap inside the box
constexpr float CROWN_BUTTON_GAP = 12;  // kept free between the crown line and the button row

constexpr float POP_SCALE = 1.175f;
constexpr float POP_GROW = 0.4f;
constexpr float POP_SETTLE = 0.2f;
constexpr float RIBBON_DELAY = 0.12f;

const std::string& text(const char* key) {
    return LanguageManager::getInstance()->getStringForKey(key);
}

Label* panelLabel(const std::string& s, const char* font, float size, const Color3B& color) {
    Label* label = Label::createWithTTF(s, font, size);
    label->setColor(color);
    return label;
}

// One picture of the Repeat button: the plate with the label and icon centred on it.
Node* repeatPicture(const char* frame, float drop) {
    Sprite* plate = Sprite::createWithSpriteFrameName(frame);
    const Size size = plate->getContentSize();
    Label* label = panelLabel(text("Repeat"), FONT_T, REPEAT_FONT_SIZE, Color3B::WHITE);
    text_rim::apply(label);
    Sprite* icon = Sprite::createWithSpriteFrameName("interfaceIconRepeat.png");
    icon->setScale(REPEAT_ICON_SCALE);
    icon->setColor(REPEAT_ICON_COLOR);
    const float iconWidth = icon->getContentSize().width * REPEAT_ICON_SCALE;
    // With a plate 500 wide and an icon drawn 52 wide, 348 is left, so a 435 wide label shrinks to
    // 0.8. A room of zero or less leaves the label at full size rather than giving it a zero or
    // negative scale.
    const float room = size.width - iconWidth - REPEAT_ROOM;
    if (label->getContentSize().width > room && room > 0) {
        label->setScale(room / label->getContentSize().width);
    }
    const float labelWidth = label->getContentSize().width * label->getScaleX();
    const float startX = size.width / 2 - (labelWidth + REPEAT_ICON_GAP + iconWidth) / 2;
    label->setAnchorPoint(REPEAT_PAIR_ANCHOR);
    icon->setAnchorPoint(REPEAT_PAIR_ANCHOR);
    // The drop lowers label and icon together; create passes 0 for the normal picture and
    // PRESSED_DROP for the pressed one, so the content moves with the press.
    label->setPosition(startX, size.height / 2 - drop);
    icon->setPosition(startX + labelWidth + REPEAT_ICON_GAP, size.height / 2 - drop);
    plate->addChild(label, 1);
    plate->addChild(icon, 1);
    return plate;
}

constexpr const char* MENU_ICON = "interfaceIconMenu.png";

Node* eyePicture(const char* frame, const Vec2& iconAt) {
    return Frame::iconButtonPicture(frame, MENU_ICON, iconAt);
}

// Icon over caption, both placed by fractions of the plate's height, so they follow the art's
// size: on a plate 200 high they sit at 124 and 52.
Node* continuePicture(const char* frame) {
    Sprite* plate = Sprite::createWithSpriteFrameName(frame);
    const Size size = plate->getContentSize();
    Sprite* icon = Sprite::createWithSpriteFrameName("interfaceIconHint.png");
    icon->setScale(CONTINUE_ICON_SCALE);
    icon->setPosition(size.width / 2, size.height * CONTINUE_ICON_Y);
    Label* label = panelLabel(text("Continue"), FONT_T, CONTINUE_FONT_SIZE, Color3B::WHITE);
    text_rim::apply(label);
    // The art is sized for the English word; a longer translation shrinks to fit it.
    const float room = size.width - 2 * CONTINUE_LABEL_MARGIN;
    // A plate 180 wide leaves 152 for the caption, so one 190 wide is scaled to 0.8; a shorter one
    // keeps its size.
    if (label->getContentSize().width > room) label->setScale(room / label->getContentSize().width);
    label->setPosition(size.width / 2, size.height * CONTINUE_LABEL_Y);
    plate->addChild(icon, 1);
    plate->addChild(label, 1);
    return plate;
}

// The first line sits at CROWN_Y; further lines of a long translation go downwards, never up
// into the score, and the whole text shrinks when they would reach the buttons at `floorY`.
void placeCrownLine(RichText* crown, float centreX, float floorY) {
    const float height = crown->getContentSize().height;
    // At least one line, so that the division below also holds for a text that reports none.
    const int lines = std::max(1, crown->getLineCount());
    // CROWN_Y is the middle of the first line, so the top edge is half a line higher. Two lines
    // with a height of 116 give 58 a line and a top of 274; with the floor at 180 there is room
    // for 94, and the text shrinks to about 0.81.
    const float top = CROWN_Y + height / static_cast<float>(lines) / 2;
    if (height > top - floorY && height > 0) {
        crown->setScale((top - floorY) / height);
    }
    crown->setAnchorPoint(Vec2(0.5f, 1));
    crown->setPosition(centreX, top);
}

// Overwrites the node's scale with 0, so the size it should end at has to come in as fittedScale.
// After the delay it overshoots and then settles, 0.6 seconds in all.
void popIn(Node* node, float delay, float fittedScale) {
    node->setScale(0);
    node->runAction(Sequence::create(
        {DelayTime::create(delay),
         EaseExponentialOut::create(ScaleTo::create(POP_GROW, POP_SCALE * fittedScale)),
         EaseExponentialIn::create(ScaleTo::create(POP_SETTLE, fittedScale))}));
}

}  // namespace

Node* TenTenLevelEnd::create(const Run& run, Actions actions, Node* dialogParent) {
    const int xp = run.xp;
    CollectionDB* db = CollectionDB::sharedDB();

    const Frame frame = Frame::create(TenTenScene::PANEL_BOX_TAG);
    Node* panel = frame.outer;
    Node* box = frame.box;
    const Size boxSize = frame.size;
    Sprite* ribbon = frame.addRibbon(TenTenScene::PANEL_RIBBON_TAG);
    // Kept in a variable instead of being set on the ribbon, because popIn starts from scale 0 and
    // needs the final value.
    const float ribbonScale = Frame::fittedScale(ribbon, dialogParent->getContentSize().width);

    Label* title = panelLabel(text("Game Over"), FONT_Q, Frame::TITLE_SIZE, Color3B::WHITE);
    title->setPosition(boxSize.width / 2, Frame::TITLE_Y);
    box->addChild(title, Frame::TITLE_Z);
    if (xp > 0) {
        Label* xpLabel =
            panelLabel(Frame::xpText(xp), FONT_T, Frame::XP_LABEL_SIZE, Frame::PALE_TEXT);
        xpLabel->setPosition(Frame::XP_LABEL_AT);
        box->addChild(xpLabel, Frame::XP_LABEL_Z, TenTenScene::XP_LABEL_TAG);
    }

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    box->addChild(menu, Frame::MENU_Z, TenTenScene::PANEL_MENU_TAG);
    // The callback holds its own copy of the repeat function, so it does not depend on the actions
    // parameter, which is gone once create has returned.
    MenuItemSprite* repeat =
        MenuItemSprite::create(repeatPicture("levelEndButton.png", 0),
                               repeatPicture("levelEndButtonPressed.png", Frame::PRESSED_DROP),
                               [repeatRun = actions.repeat](MenuItem*) { repeatRun(); });
    repeat->setPosition(boxSize.width / 2, Frame::BUTTON_Y);
    menu->addChild(repeat, 0, TenTenScene::REPEAT_BUTTON_TAG);
    MenuItemSprite* toMenu =
        MenuItemSprite::create(eyePicture("EyeButton.png", Frame::EYE_ICON_AT),
                               eyePicture("EyeButtonPressed.png", Frame::EYE_ICON_PRESSED_AT),
                               [toMenu = actions.menu](MenuItem*) { toMenu(); });
    toMenu->setAnchorPoint(Vec2(1, 0.5f));
    toMenu->setPosition(
        boxSize.width / 2 - repeat->getContentSize().width / 2 - Frame::SIDE_BUTTON_GAP,
        Frame::BUTTON_Y);
    menu->addChild(toMenu, 0, TenTenScene::PANEL_MENU_BUTTON_TAG);
    // Left out after a continued run or without a hint in hand; the hint count is read before
    // addExp books the run.
    if (!run.continued && db->getHintNumber() >= 1) {
        MenuItemSprite* cont = MenuItemSprite::create(
            continuePicture("ContinueButton.png"), continuePicture("ContinueButtonPressed.png"),
            [carryOn = actions.carryOn](MenuItem*) { carryOn(); });
        // Beside Repeat as the menu button is on its other side: a place fixed from the box's
        // right edge would push this button's art past that edge.
        cont->setPosition(boxSize.width / 2 + repeat->getContentSize().width / 2 +
                              Frame::SIDE_BUTTON_GAP + cont->getContentSize().width / 2,
                          Frame::BUTTON_Y);
        if (ZelInterface::canShowAds()) {
            cont->runAction(RepeatForever::create(
                Sequence::create({ScaleTo::create(PULSE_UP_TIME, PULSE_UP),
                                  ScaleTo::create(PULSE_DOWN_TIME, PULSE_DOWN),
                                  ScaleTo::create(PULSE_REST_TIME, PULSE_REST)})));
        }
        menu->addChild(cont, 0, TenTenScene::CONTINUE_BUTTON_TAG);
    }

    // These three must be read before addExp: the bar is given the old experience and the old
    // need, and a level rise shows only against the old level.
    const int expBefore = db->getPlayerExp();
    const int needBefore = db->getNextLevelExp();
    const int levelBefore = db->getPlayerLevel();
    const int hintsGranted = db->addExp(xp);
    const int levelAfter = db->getPlayerLevel();
    ZelInterface::sendPlayerLevel(levelAfter);
    sendGameOverAnalytics();
    db->pendingHints = hintsGranted;

    const bool levelRose = levelAfter != levelBefore;
    // Keeps the buttons out of reach until the player has closed the level-up dialog, whose
    // callback shows the menu again.
    if (levelRose) menu->setVisible(false);
    // The callback looks the bar up by its tag when it runs, since no pointer to the bar is at
    // hand while the callback is being made.
    LevelEndPanelExperience::addBar(
        box, TenTenScene::XP_BAR_TAG, expBefore, needBefore, levelRose, [dialogParent, panel, box] {
            showLevelUp(dialogParent, panel, box->getChildByTag(TenTenScene::XP_BAR_TAG));
        });

    Label* yourScore = panelLabel(text("Your Score"), FONT_Q, YOUR_SCORE_SIZE, Frame::PALE_TEXT);
    yourScore->setPosition(boxSize.width / 2, YOUR_SCORE_Y);
    box->addChild(yourScore, Frame::TEXT_Z);
    Label* scoreValue = panelLabel(std::to_string(run.score), FONT_Q, SCORE_SIZE, SCORE_TEXT);
    scoreValue->setPosition(boxSize.width / 2, SCORE_Y);
    box->addChild(scoreValue, Frame::TEXT_Z, TenTenScene::PANEL_SCORE_TAG);

    if (const int target = tenten::crownTarget(db->get1010Highscore()); target > 0) {
        const std::string hint = LanguageManager::getInstance()->getStringForKeys(
            "Reach # points to get the next crown", target);
        RichText* crown = RichText::create(hint, FONT_Q, CROWN_SIZE, Color4B(255, 255, 255, 255),
                                           CROWN_MAX_WIDTH, TextHAlignment::CENTER);
        placeCrownLine(crown, boxSize.width / 2,
                       Frame::BUTTON_Y + repeat->getContentSize().height / 2 + CROWN_BUTTON_GAP);
        box->addChild(crown, Frame::TEXT_Z, TenTenScene::CROWN_HINT_TAG);
    }

    popIn(box, 0, 1.0f);
    popIn(ribbon, RIBBON_DELAY, ribbonScale);
    return panel;
}

// The two tests are independent, so one game over can send both events, one or none; a null from
// gameOverMilestone means that its event is skipped.
void TenTenLevelEnd::sendGameOverAnalytics() {
    const LevelEndCount count = LevelEndCount::record(FinishedGame::BLOCKTRIS);
    if (const char* event = tenten::gameOverMilestone(count.doneBefore)) {
        ZelInterface::sendFBEvent(event);
    }
    if (count.milestoneReached) {
        ZelInterface::sendFBEvent(LevelEndCount::MILESTONE_EVENT);
    }
}

// Swaps the panel for the dialog: the panel is hidden, not removed, so the dialog's callback can
// bring it back with its buttons.
void TenTenLevelEnd::showLevelUp(Node* dialogParent, Node* panel, Node* bar) {
    CollectionDB* db = CollectionDB::sharedDB();
    db->playSE(SE_LEVEL_UP);
    panel->setVisible(false);
    // The experience is already booked by now, so the bar takes the new progress and shows it when
    // the panel returns.
    bar->setScaleX(LevelEndPanelExperience::progress(db));
    constexpr Size LEVEL_UP_SIZE{654, 300};
    Node* dialog = CollectionDialog::getDialogBox(
        text("Level Up!"), text("Okay"), "", LEVEL_UP_SIZE, "pBoxLevelUp1.png", "pBoxLevelUp2.png",
        [dialogParent, panel](Node*) {
            CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
            if (Node* box = panel->getChildByTag(TenTenScene::PANEL_BOX_TAG)) {
                if (Node* menu = box->getChildByTag(TenTenScene::PANEL_MENU_TAG)) {
                    menu->setVisible(true);
                }
            }
            panel->setVisible(true);
            // Last step, as removing the dialog can destroy this callback together with its
            // captured pointers.
            dialogParent->removeChildByTag(TenTenScene::LEVEL_UP_DIALOG_TAG);
        },
        nullptr);
    const Size visible = dialogParent->getContentSize();
    dialog->setPosition(visible.width / 2, visible.height / 2);
    // Drops a dialog still standing under this tag, so a second call replaces it instead of
    // stacking another.
    dialogParent->removeChildByTag(TenTenScene::LEVEL_UP_DIALOG_TAG);
    dialogParent->addChild(dialog, TenTenScene::DIALOG_Z, TenTenScene::LEVEL_UP_DIALOG_TAG);
}
