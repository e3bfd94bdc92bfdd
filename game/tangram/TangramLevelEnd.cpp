/*
 * Builds the panel that ends a level and runs what happens on it. show() puts up the title,
 * buttons, experience bar and progress lines, adds the reward to the shared CollectionDB and
 * returns the root node. When the level rises, the buttons stay hidden until the bar's callback
 * runs showLevelUp() and the player closes that dialog, which ends in closeLevelUpDialog(). The
 * pack percentage is driven by a timer on its label that calls tickCountdown(), which swaps in the
 * completed lines at the end. Timers and callbacks hold a plain pointer to this object, so it has
 * to outlive the panel.
 */
#include "game/tangram/TangramLevelEnd.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionDialog.h"
#include "game/ui/LevelEndPanelExperience.h"
#include "game/ui/LevelEndPanelFrame.h"
#include "game/ui/TextRim.h"

using namespace engine;

namespace {

constexpr const char* FONT_REGULAR = "fonts/TitilliumWeb-Regular.ttf";
constexpr const char* FONT_BOLD = "fonts/TitilliumWeb-Bold.ttf";
constexpr const char* PERCENT_FONT = "till64.fnt";
// Lighter than the panel's orange, so the figure stands well clear of 3:1 on the purple.
constexpr Color3B PERCENT_TEXT{255, 192, 104};
using Frame = LevelEndPanelFrame;

constexpr Size LEVEL_UP_SIZE{654, 300};

constexpr float NEXT_FONT_SIZE = 60;
// The point 40% up the label sits on the row's y, so the caption's middle lies a tenth of its
// height above the arrow's.
constexpr Vec2 NEXT_LABEL_ANCHOR{0, 0.4f};
constexpr float NEXT_ARROW_GAP = 10;

constexpr float COMPLETE_Y = 325;
constexpr float COMPLETE_SIZE = 40;
constexpr float PERCENT_LINE_Y = 340;
constexpr float PERCENT_GAP = 12;
constexpr float CROWN_LINE_Y = 250;
constexpr float CROWN_GAP = 8;
constexpr float LINE_SIZE = 64;

constexpr float PULSE_TIME = 0.1f;
constexpr float PULSE_BIG = 1.15f;
constexpr float PULSE_SMALL = 0.85f;

constexpr float POP_SCALE = 1.175f;
constexpr float POP_GROW = 0.4f;
constexpr float POP_SETTLE = 0.2f;
constexpr float RIBBON_DELAY = 0.12f;

const std::string& text(const char* key) {
    return LanguageManager::getInstance()->getStringForKey(key);
}

Label* ttf(const std::string& s, const char* font, float size, const Color3B& colour,
           const Vec2& anchor) {
    Label* label = Label::createWithTTF(s, font, size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

// Left edge of a row of `widths` with gaps, centred on `centre` (halved as whole units).
float rowStart(float centre, float total) {
    // Both steps drop fractions: a total of 301.7 becomes 301 and then 150, so a centre of 320
    // gives a left edge of 170.
    const int half = static_cast<int>(total) / 2;
    return centre - static_cast<float>(half);
}

// Draws the plate with caption and arrow as one centred row. Each button state needs its own call,
// since a node can have only one parent. The drop lowers the caption and arrow for the pressed
// look while the plate stays where it is.
Node* nextPicture(const char* frame, const std::string& caption, float drop) {
    Sprite* plate = Sprite::createWithSpriteFrameName(frame);
    const Size size = plate->getContentSize();
    Label* label = ttf(caption, FONT_BOLD, NEXT_FONT_SIZE, Color3B::WHITE, NEXT_LABEL_ANCHOR);
    text_rim::apply(label);
    Sprite* arrow = Sprite::createWithSpriteFrameName("levelEndButtonNext.png");
    arrow->setAnchorPoint(Vec2(0, 0.5f));
    const float labelWidth = label->getContentSize().width;
    // On a plate 400 wide, a label of 150, the gap of 10 and an arrow of 40 make 200, so the label
    // starts at 100 and the arrow at 260.
    const float x =
        rowStart(size.width / 2, arrow->getContentSize().width + labelWidth + NEXT_ARROW_GAP);
    const float y = size.height / 2;
    label->setPosition(x, y - drop);
    arrow->setPosition(x + labelWidth + NEXT_ARROW_GAP, y - drop);
    plate->addChild(label, 1);
    plate->addChild(arrow, 1);
    return plate;
}

constexpr const char* EYE_ICON = "interfaceIconEye.png";

Node* eyePicture(const char* frame, const Vec2& iconAt) {
    return Frame::iconButtonPicture(frame, EYE_ICON, iconAt);
}

// A full-screen see-through layer with the eye button in its middle.
Node* overlayPicture(const char* frame, const Vec2& iconAt) {
    const Size visible = Director::getInstance()->getVisibleSize();
    // With an alpha of 0 the layer adds only its size: the picture measures the whole visible area
    // while just the eye is seen.
    ColorLayer* layer = ColorLayer::create(Color4B(0, 0, 0, 0), visible.width, visible.height);
    Node* eye = eyePicture(frame, iconAt);
    eye->setPosition(visible.width / 2, visible.height / 2);
    layer->addChild(eye);
    return layer;
}

// A label followed by the crown, the pair centred on the panel at `y`.
void addCrownLine(Node* panel, Label* label, int labelTag, int crownTag, float y) {
    Sprite* crown = Sprite::createWithSpriteFrameName("levelEndCrown.png");
    crown->setAnchorPoint(Vec2(0, 0.5f));
    const float labelWidth = label->getContentSize().width;
    // The label has to be anchored at its left middle, because x is its left edge. A label of 300
    // and a crown of 60 make a row of 368, so on a panel 700 wide the label starts at 166 and the
    // crown at 474.
    const float x = rowStart(panel->getContentSize().width / 2,
                             labelWidth + CROWN_GAP + crown->getContentSize().width);
    label->setPosition(x, y);
    crown->setPosition(x + labelWidth + CROWN_GAP, y);
    panel->addChild(label, Frame::TEXT_Z, labelTag);
    panel->addChild(crown, Frame::TEXT_Z, crownTag);
}

// Scale 0 keeps the node out of sight through the delay, then it overshoots to grownScale and
// settles at settledScale. The two scalings take 0.6 together, so a node delayed by 0.12 is at
// rest at 0.72.
void popIn(Node* node, float delay, float grownScale, float settledScale) {
    node->setScale(0);
    node->runAction(
        Sequence::create({DelayTime::create(delay),
                          EaseExponentialOut::create(ScaleTo::create(POP_GROW, grownScale)),
                          EaseExponentialIn::create(ScaleTo::create(POP_SETTLE, settledScale))}));
}

// Gap between the percentage and the text after it. A counting percentage pulses about its
// centre up to PULSE_BIG, so the gap also takes half of that growth: at the peak of a pulse the
// two stay PERCENT_GAP apart. The first text is the widest the count shows (the digits share one
// width and the count only goes down).
float percentGap(float percentWidth, bool pulsing) {
    // A figure 200 wide reaches 15 further to each side at a scale of 1.15, so a pulsing one gets
    // a gap of 27 in place of 12.
    return pulsing ? PERCENT_GAP + (PULSE_BIG - 1) * percentWidth / 2 : PERCENT_GAP;
}

constexpr int UNTAGGED = -1;
constexpr const char* COUNTDOWN_DONE_TIMER = "LVLECD_DONE";

}  // namespace

// doneBefore and doneAfter are shares of the pack, with 1 meaning complete. trayHeight only places
// the eye button on the see-through overlay, and interstitialShown is handed on to the countdown.
Node* TangramLevelEnd::show(Callback next, int expReward, float doneBefore, float doneAfter,
                            int trayHeight, bool interstitialShown) {
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    CollectionDB* db = CollectionDB::sharedDB();

    const Frame frame = Frame::create(LEVEL_END_PANEL_TAG);
    Node* root = frame.outer;
    Node* panel = frame.box;
    const Size panelSize = frame.size;

    Label* title =
        ttf(text("Well Done!"), FONT_BOLD, Frame::TITLE_SIZE, Color3B::WHITE, Vec2::ANCHOR_MIDDLE);
    title->setPosition(panelSize.width / 2, Frame::TITLE_Y);
    panel->addChild(title, Frame::TITLE_Z);
    // Without a reward only this label is left out; the experience bar is built either way.
    if (expReward > 0) {
        Label* xp = ttf(Frame::xpText(expReward), FONT_BOLD, Frame::XP_LABEL_SIZE, Frame::PALE_TEXT,
                        Vec2::ANCHOR_MIDDLE);
        xp->setPosition(Frame::XP_LABEL_AT);
        panel->addChild(xp, Frame::XP_LABEL_Z, LEVEL_END_XP_LABEL_TAG);
    }

    // Buttons.
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu, Frame::MENU_Z, LEVEL_END_MENU_TAG);
    // True only when this level completes the pack: going from 0.95 to 1 uses the Title caption,
    // while replaying a pack that was complete before (1 to 1) keeps Next.
    const bool packJustDone = doneBefore != doneAfter && doneAfter == 1.0f;
    const std::string caption = text(packJustDone ? "Title" : "Next");
    MenuItemSprite* nextButton = MenuItemSprite::create(
        nextPicture("levelEndButton.png", caption, 0),
        nextPicture("levelEndButtonPressed.png", caption, Frame::PRESSED_DROP),
        [next = std::move(next)](MenuItem* sender) {
            // The button owns the callback after the move; with an empty one a press does nothing.
            if (next) {
                next(sender);
            }
        });
    nextButton->setPosition(panelSize.width / 2, Frame::BUTTON_Y);
    menu->addChild(nextButton, 0, LEVEL_END_NEXT_TAG);

    Sprite* ribbon = frame.addRibbon(LEVEL_END_RIBBON_TAG);
    const float ribbonScale = Frame::fittedScale(ribbon, visible.width);

    Menu* overlay = Menu::create();
    overlay->setPosition(0, 0);
    // Starts hidden: the eye button swaps panel and ribbon for this menu so that the board can be
    // seen, and the button in here swaps them back.
    overlay->setVisible(false);
    root->addChild(overlay, Frame::MENU_Z, EYE_OVERLAY_TAG);
    MenuItemSprite* eye =
        MenuItemSprite::create(eyePicture("EyeButton.png", Frame::EYE_ICON_AT),
                               eyePicture("EyeButtonPressed.png", Frame::EYE_ICON_PRESSED_AT),
                               [panel, ribbon, overlay](MenuItem*) {
                                   CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
                                   panel->setVisible(false);
                                   ribbon->setVisible(false);
                                   overlay->setVisible(true);
                               });
    // Anchored at its right edge, so its distance from the centred next button does not depend on
    // its own width.
    eye->setAnchorPoint(Vec2(1, 0.5f));
    eye->setPosition(
        panelSize.width / 2 - nextButton->getContentSize().width / 2 - Frame::SIDE_BUTTON_GAP,
        Frame::BUTTON_Y);
    menu->addChild(eye, 0, LEVEL_END_EYE_TAG);
    MenuItemSprite* back =
        MenuItemSprite::create(overlayPicture("EyeButton.png", Frame::EYE_ICON_AT),
                               overlayPicture("EyeButtonPressed.png", Frame::EYE_ICON_PRESSED_AT),
                               [panel, ribbon, overlay](MenuItem*) {
                                   CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
                                   panel->setVisible(true);
                                   ribbon->setVisible(true);
                                   overlay->setVisible(false);
                               });
    // The tray's half height in whole units.
    const int trayHalf = trayHeight / 2;
    // With a tray of 301, a visible height of 1920 and a panel 800 high this gives 150 - 960 + 400
    // = -410. A banner then raises the button by its height.
    float overlayY = static_cast<float>(trayHalf) - visible.height / 2 + panelSize.height / 2;
    if (ZelInterface::canShowAds()) {
        overlayY += static_cast<float>(ZelInterface::getBannerHeight());
    }
    back->setPosition(panelSize.width / 2, overlayY);
    overlay->addChild(back);

    // Experience.
    const int expBefore = db->getPlayerExp();
    const int needBefore = db->getNextLevelExp();
    const int levelBefore = db->getPlayerLevel();
    // The experience, its target and the level have to be read before this call, because the bar
    // starts from the old values and the rise is found by comparing levels.
    db->addExp(expReward);
    const int levelAfter = db->getPlayerLevel();
    ZelInterface::sendPlayerLevel(levelAfter);
    db->pendingHints = 0;
    if (showLevel) {
        // The level is passed on one higher than it is stored, so a stored 4 goes out as 5.
        showLevel(levelAfter + 1);
    }

    const bool levelRose = levelAfter != levelBefore;
    if (levelRose) {
        // Keeps the next button out of reach until closeLevelUpDialog() shows the menu again.
        menu->setVisible(false);
    }
    // The bar is looked up by tag only when the callback runs, so showLevelUp() has to accept a
    // null bar.
    LevelEndPanelExperience::addBar(
        panel, LEVEL_END_BAR_TAG, expBefore, needBefore, levelRose,
        [this, root, panel] { showLevelUp(root, panel->getChildByTag(LEVEL_END_BAR_TAG)); });

    buildProgressLines(panel, doneBefore, doneAfter, interstitialShown);

    popIn(panel, 0, POP_SCALE, 1.0f);
    // The ribbon overshoots to the same scale as the panel but settles at the scale fitted to the
    // visible width, which was computed before this set its scale to 0.
    popIn(ribbon, RIBBON_DELAY, POP_SCALE, ribbonScale);
    // Kept for closeLevelUpDialog(), which is called without any node.
    levelEndRoot = root;
    return root;
}

Node* TangramLevelEnd::buildProgressLines(Node* panel, float doneBefore, float doneAfter,
                                          bool interstitialShown) {
    const float centreX = panel->getContentSize().width / 2;
    // State left from an earlier panel is cleared first, because the branch for a complete pack
    // returns without setting a label or a count.
    percentLabel = nullptr;
    countdown = LevelEndPanelCountdown();
    // The pack was complete before this level, so there is nothing to count and the finished lines
    // with their crown show at once.
    if (doneBefore >= 1.0f) {
        addCompletedLines(panel, false);
        return panel;
    }
    countdown = LevelEndPanelCountdown(doneBefore, doneAfter, interstitialShown);
    Label* percent = Label::createWithBMFont(PERCENT_FONT, countdown.firstText());
    percent->setColor(PERCENT_TEXT);
    percent->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    Label* leftTo =
        ttf(text("# left to"), FONT_REGULAR, LINE_SIZE, Frame::PALE_TEXT, Vec2(0, 0.5f));
    const Size percentSize = percent->getContentSize();
    const Size leftToSize = leftTo->getContentSize();
    const float gap =
        percentGap(percentSize.width, countdown.counts() && countdown.pulseCount() > 0);
    const float left = rowStart(centreX, percentSize.width + gap + leftToSize.width);
    // Puts the bottom of the percentage where the text's bottom would be if it were centred on
    // 340, then gives both labels that y. With a text 90 high and a percentage 70 high this is 340
    // - 45 + 35 = 330.
    const float y = PERCENT_LINE_Y - leftToSize.height / 2 + percentSize.height / 2;
    // Placed by its centre, so pulses and changed texts stay around one spot. The row is laid out
    // for the first text and is not laid out again during the count.
    percent->setPosition(left + percentSize.width / 2, y);
    leftTo->setPosition(left + percentSize.width + gap, y);
    panel->addChild(percent, Frame::TEXT_Z, PERCENT_LABEL_TAG);
    panel->addChild(leftTo, Frame::TEXT_Z, LEFT_TO_LABEL_TAG);
    addCrownLine(
        panel,
        ttf(text("get the crown."), FONT_REGULAR, LINE_SIZE, Frame::PALE_TEXT, Vec2(0, 0.5f)),
        GET_CROWN_LABEL_TAG, CROWN_TAG, CROWN_LINE_Y);
    percentLabel = percent;

    if (countdown.counts()) {
        // Built now but hidden, so that the last tick only has to show these lines and move the
        // crown.
        addCompletedLines(panel, true);
        percent->schedule([this](float) { tickCountdown(); }, LevelEndPanelCountdown::TICK_INTERVAL,
                          countdown.repeatCount(), 0, COUNTDOWN_TIMER);
        // Zero pulses need no action, and the test also keeps a negative count from turning into a
        // huge unsigned one.
        if (const int pulses = countdown.pulseCount(); pulses > 0) {
            // One pulse runs through 1.15, 1, 0.85 and back to 1 in four steps of 0.1, so it takes
            // 0.4 and ends at the scale where the next one begins.
            percent->runAction(Repeat::create(
                Sequence::create(
                    {EaseExponentialOut::create(ScaleTo::create(PULSE_TIME, PULSE_BIG)),
                     EaseExponentialIn::create(ScaleTo::create(PULSE_TIME, 1)),
                     EaseExponentialOut::create(ScaleTo::create(PULSE_TIME, PULSE_SMALL)),
                     EaseExponentialIn::create(ScaleTo::create(PULSE_TIME, 1))}),
                static_cast<unsigned int>(pulses)));
        }
    }
    return panel;
}

void TangramLevelEnd::addCompletedLines(Node* panel, bool hidden) {
    Label* completed = ttf(text("Level Pack Completed!"), FONT_BOLD, COMPLETE_SIZE,
                           Frame::PALE_TEXT, Vec2::ANCHOR_MIDDLE);
    completed->setPosition(panel->getContentSize().width / 2, COMPLETE_Y);
    // Only the hidden label needs its tag, since tickCountdown() finds it by that tag to show it.
    panel->addChild(completed, Frame::TEXT_Z, hidden ? COMPLETED_LABEL_TAG : UNTAGGED);
    Label* gotIt =
        ttf(text("You got the crown."), FONT_BOLD, COMPLETE_SIZE, Frame::PALE_TEXT, Vec2(0, 0.5f));
    if (hidden) {
        // Built for the end of the count: the counting line's crown moves beside it then.
        const float crownWidth =
            Sprite::createWithSpriteFrameName("levelEndCrown.png")->getContentSize().width;
        // Leaves room for a crown whose width was measured on a spare sprite. Adding that sprite
        // as well would put two nodes under CROWN_TAG, as the counting line already has one.
        gotIt->setPosition(rowStart(panel->getContentSize().width / 2,
                                    gotIt->getContentSize().width + CROWN_GAP + crownWidth),
                           CROWN_LINE_Y);
        panel->addChild(gotIt, Frame::TEXT_Z, GOT_CROWN_LABEL_TAG);
        completed->setVisible(false);
        gotIt->setVisible(false);
        return;
    }
    addCrownLine(panel, gotIt, GOT_CROWN_LABEL_TAG, CROWN_TAG, CROWN_LINE_Y);
}

void TangramLevelEnd::tickCountdown() {
    std::string shown;
    // The count moves on before the label is checked, and the text is used only in the two cases
    // that show a figure.
    const LevelEndPanelCountdown::Tick tick = countdown.tick(shown);
    Node* panel = percentLabel ? percentLabel->getParent() : nullptr;
    if (!panel) {
        return;
    }
    switch (tick) {
        case LevelEndPanelCountdown::Tick::NOTHING:
            break;
        case LevelEndPanelCountdown::Tick::COUNTING:
        case LevelEndPanelCountdown::Tick::FINAL_SHARE:
            percentLabel->setString(shown);
            break;
        case LevelEndPanelCountdown::Tick::COMPLETED: {
            Node* gotIt = panel->getChildByTag(GOT_CROWN_LABEL_TAG);
            // Uses the same offset as addCrownLine(), so the crown lands where it would be had the
            // line been built with it.
            if (Node* crown = panel->getChildByTag(CROWN_TAG); crown && gotIt) {
                crown->setPosition(
                    gotIt->getPositionX() + gotIt->getContentSize().width + CROWN_GAP,
                    gotIt->getPositionY());
            }
            for (int tag : {COMPLETED_LABEL_TAG, GOT_CROWN_LABEL_TAG}) {
                if (Node* n = panel->getChildByTag(tag)) {
                    n->setVisible(true);
                }
            }
            // Cleared before the labels go, so a later tick stops at the panel check above and
            // never touches a removed label.
            percentLabel = nullptr;
            // Removed a frame later: the percentage label's own schedule is running this.
            for (int tag : {LEFT_TO_LABEL_TAG, GET_CROWN_LABEL_TAG, PERCENT_LABEL_TAG}) {
                if (Node* n = panel->getChildByTag(tag)) {
                    n->setVisible(false);
                }
            }
            // The timer sits on the panel and not on the percentage label, because that label is
            // one of the nodes it removes.
            panel->scheduleOnce(
                [panel](float) {
                    for (int tag : {LEFT_TO_LABEL_TAG, GET_CROWN_LABEL_TAG, PERCENT_LABEL_TAG}) {
                        panel->removeChildByTag(tag);
                    }
                },
                0, COUNTDOWN_DONE_TIMER);
            break;
        }
    }
}

// Hides the end panel and puts the dialog beside it under the same parent, so that hiding the root
// does not hide the dialog as well.
void TangramLevelEnd::showLevelUp(Node* root, Node* bar) {
    Node* parent = root->getParent();
    CollectionDB* db = CollectionDB::sharedDB();
    db->playSE(SE_LEVEL_UP);
    root->setVisible(false);
    if (bar) {
        // Done while the root is hidden, so the bar already stands at the progress within the new
        // level when the panel comes back.
        bar->setScaleX(LevelEndPanelExperience::progress(db));
    }
    if (!parent) {
        return;
    }
    Node* dialog = CollectionDialog::getDialogBox(
        text("Level Up!"), text("Okay"), "", LEVEL_UP_SIZE, "pBoxLevelUp1.png", "pBoxLevelUp2.png",
        [this](Node*) {
            CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
            closeLevelUpDialog();
        },
        nullptr);
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    // The dialog becomes a child of the parent, so the middle of the visible area is converted
    // from world coordinates to the parent's own.
    dialog->setPosition(parent->convertToNodeSpace(director->getVisibleOrigin() +
                                                   Vec2(visible.width / 2, visible.height / 2)));
    // An earlier dialog is taken out first, so that the tag leads closeLevelUpDialog() to this
    // one.
    parent->removeChildByTag(CollectionDialog::LEVEL_UP_DIALOG_TAG);
    parent->addChild(dialog, CollectionDialog::DIALOG_Z, CollectionDialog::LEVEL_UP_DIALOG_TAG);
}

// Brings back the menu that show() hid and the root that showLevelUp() hid, then removes the
// dialog. Nothing happens when no root is held any more.
void TangramLevelEnd::closeLevelUpDialog() {
    Node* root = levelEndRoot.get();
    if (!root) {
        return;
    }
    if (Node* panel = root->getChildByTag(LEVEL_END_PANEL_TAG)) {
        if (Node* menu = panel->getChildByTag(LEVEL_END_MENU_TAG)) {
            menu->setVisible(true);
        }
    }
    root->setVisible(true);
    // Held: the dialog's own button may be what runs this.
    RefPtr<Node> keep(root);
    // Comes last because removing the dialog can free the callback that is still running, and no
    // later step uses the dialog.
    if (Node* parent = root->getParent()) {
        parent->removeChildByTag(CollectionDialog::LEVEL_UP_DIALOG_TAG);
    }
}
