// The Tangram top bar: counters, captions, the six buttons and their dialogs, and the gift-box,
// video-reward and play-time schedules. Methods of CollectionTopMenu.
#include "game/tangram/CollectionTopMenu.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/Menu.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"
#include "game/progress/GameInProgress.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramTopBarArt.h"
#include "game/ui/LuckyBox.h"
#include "game/ui/SceneFlow.h"
#include "game/ui/VideoRewardPoll.h"

using namespace engine;
using tangram_top_bar::BUTTON_FRAME;
using tangram_top_bar::flatPicture;
using tangram_top_bar::raisedPicture;

namespace {

constexpr const char* FONT_REGULAR = "fonts/TitilliumWeb-Regular.ttf";
constexpr const char* FONT_BOLD = "fonts/TitilliumWeb-Bold.ttf";

constexpr const char* BAR_FRAME = "TopBarTangram.png";
constexpr const char* COUNTER_FRAME = "interfaceBar.png";
constexpr const char* HINT_ICON_FRAME = "interfaceHint.png";
constexpr const char* BADGE_FRAME = "LevelBadgeTangram.png";
constexpr const char* GIFT_FRAME = "interfaceGiftBox.png";
constexpr const char* MAGNET_ON_FRAME = "interfaceIconMagnetOn.png";
constexpr const char* MAGNET_OFF_FRAME = "interfaceIconMagnetOff.png";
constexpr const char* DIALOG_ENDS = "pBoxUseHint1.png";
constexpr const char* DIALOG_MIDDLE = "pBoxUseHint2.png";

// Higher values draw on top: the counter plates lie over the bar, the numbers over the plates, the
// buttons over those and the map captions over everything.
constexpr int BACKGROUND_Z = 0;
constexpr int COUNTER_Z = 1;
constexpr int LABEL_Z = 2;
constexpr int MENU_Z = 10;
constexpr int CAPTION_Z = 11;

constexpr float COUNTER_Y = 64;
constexpr float HINT_ICON_GAP = 6;
constexpr float HINT_LABEL_INSET = 0.55f;  // of the hint icon's width
constexpr float HINT_FONT_SIZE = 40;
constexpr Color3B HINT_TEXT{89, 87, 81};
constexpr float BADGE_X = 0.666f;  // of the badge width
constexpr float BADGE_Y = 15;
constexpr float LEVEL_LABEL_Y = 19;
constexpr float LEVEL_FONT_SIZE = 62;
constexpr Color3B LEVEL_TEXT{248, 243, 228};
// Distance of the captions' centre line from the right edge; both captions are anchored at their
// horizontal middle.
constexpr float CAPTION_FROM_RIGHT = 125;
constexpr float TITLE_ABOVE_ROW = 15;
constexpr float SUBTITLE_BELOW_ROW = 8;
constexpr float TITLE_FONT_SIZE = 48;
constexpr float SUBTITLE_FONT_SIZE = 36;
// Dark enough to stand 3:1 and more on the bar, even where a dragged piece shades it.
constexpr Color3B CAPTION_TEXT{70, 67, 60};
constexpr const char* INITIAL_SUBTITLE = "51";
constexpr float CAPTION_EDGE = 16;        // kept free at the screen's right edge
constexpr float CAPTION_BUTTON_GAP = 10;  // kept free after the hint button

constexpr Color3B BUTTON_PURPLE{121, 78, 97};
constexpr Color3B BUTTON_TEAL{47, 149, 148};
constexpr Color3B BUTTON_GREY{120, 120, 120};
constexpr Color3B ICON_TINT{246, 243, 231};
constexpr float ROW_SPACING = 1.2083f;  // of the button width
constexpr float ROW_Y = -0.85f;         // of the button height: the row hangs below the bar
constexpr float ROW_OUTER = 1.5f;       // of the spacing, for the outer two buttons
constexpr float MAGNET_BELOW_COUNTER = 7;
constexpr float GIFT_SCALE = 1.35f;
constexpr float GIFT_X = 1.8f;             // of its width
constexpr float GIFT_Y = -2.75f;           // of its height
// Follows from ROW_Y: the row's centre lies 0.85 button heights below the bar's zero line and half
// a button reaches further down, 1.35 in all. Change the two together.
constexpr float OCCUPIED_BUTTONS = 1.35f;  // button heights below the bar image

constexpr Size DIALOG_SIZE{654, 0};
constexpr int VIDEO_PLACEMENT = 1;

constexpr float FREE_HINTS_INTERVAL = 1.0f;
constexpr float MINUTE_INTERVAL = 60.0f;
constexpr float SCENE_FADE = 1.0f;

// The gift box's two attention animations, each followed by a long rest.

const std::string& text(const char* key) {
    return LanguageManager::getInstance()->getStringForKey(key);
}

Label* makeLabel(const std::string& s, const char* font, float size, const Color3B& colour,
                 const Vec2& anchor) {
    Label* label = Label::createWithTTF(s, font, size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

}  // namespace

// Each of the five callbacks may be empty; they are tested where they are called. undo runs
// straight from its button, while resetAll and useHint run only after a confirmed dialog. pause
// and resume bracket every dialog and are called with a null sender.
CollectionTopMenu* CollectionTopMenu::create(DialogCallback undo, DialogCallback resetAll,
                                             DialogCallback useHint, DialogCallback pause,
                                             DialogCallback resume) {
    return engine::createAndInit<CollectionTopMenu>(std::move(undo), std::move(resetAll),
                                                    std::move(useHint), std::move(pause),
                                                    std::move(resume));
}

CollectionTopMenu::~CollectionTopMenu() = default;

bool CollectionTopMenu::init(DialogCallback undo, DialogCallback resetAll, DialogCallback useHint,
                             DialogCallback pause, DialogCallback resume) {
    if (!Layer::init()) {
        return false;
    }
    onUndo = std::move(undo);
    onResetAll = std::move(resetAll);
    onUseHint = std::move(useHint);
    onPause = std::move(pause);
    onResume = std::move(resume);

    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    const float width = visible.width;
    // Makes the position refer to the top-left anchor set below, so the bar hangs from the top of
    // the visible area whatever the screen's height or origin.
    setIgnoreAnchorPointForPosition(false);
    setContentSize(Size(width, BAR_HEIGHT));
    setAnchorPoint(Vec2(0, 1));
    setPosition(origin.x, origin.y + visible.height);

    Sprite* bar = Sprite::createWithSpriteFrameName(BAR_FRAME);
    bar->setAnchorPoint(Vec2(0, 1));
    bar->setPosition(0, BAR_HEIGHT);
    // Stretches the picture sideways only, so its height stays the same on every screen: a 1080
    // wide picture on a 1440 wide area gets a scale of 1.33. A picture without width would divide
    // by zero and is left unscaled.
    if (bar->getContentSize().width > 0) {
        bar->setScaleX(width / bar->getContentSize().width);
    }
    addChild(bar, BACKGROUND_Z);

    // Must run before buildButtons, which places the magnet button from the magnetBase computed
    // here.
    buildCounters(width);
    buildButtons(width);
    // The space the bar and its hanging button row take up. With a bar picture 128 high and
    // buttons 120 high that is 128 + 162 = 290.
    occupiedSize = Size(
        width, bar->getContentSize().height +
                   OCCUPIED_BUTTONS *
                       Sprite::createWithSpriteFrameName(BUTTON_FRAME)->getContentSize().height);

    // Three timers under separate keys, so each can be addressed on its own. The gift button is
    // checked once a second, rewards are polled every frame because no interval is given, and play
    // time is counted once a minute.
    schedule([this](float) { checkFreeHints(); }, FREE_HINTS_INTERVAL, FREE_HINTS_TIMER);
    schedule([this](float) { pollVideoRewards(); }, VIDEO_REWARD_TIMER);
    schedule([](float) { CollectionDB::sharedDB()->addMinutePlayTime(); }, MINUTE_INTERVAL,
             MINUTE_TIMER);
    return true;
}

void CollectionTopMenu::buildCounters(float width) {
    Sprite* hintIcon = Sprite::createWithSpriteFrameName(HINT_ICON_FRAME);
    const float iconWidth = hintIcon->getContentSize().width;
    Sprite* counter = Sprite::createWithSpriteFrameName(COUNTER_FRAME);
    // Anchored at the middle of its right edge, so the position leaves exactly one icon width free
    // at the screen's right. The icon is the counter's child and is placed in the counter's own
    // coordinates.
    counter->setAnchorPoint(Vec2(1, 0.5f));
    counter->setPosition(width - iconWidth, COUNTER_Y);
    addChild(counter, COUNTER_Z);
    const Size counterSize = counter->getContentSize();
    hintIcon->setPosition(counterSize.width + HINT_ICON_GAP, counterSize.height / 2);
    counter->addChild(hintIcon);

    // Anchored at its right edge, so a longer number grows to the left, away from the icon. On a
    // 1080 wide screen with an 80 wide icon, the counter ends at 1000 and the number at 1000 - 44
    // = 956.
    hintLabel = makeLabel(std::to_string(CollectionDB::sharedDB()->getHintNumber()), FONT_BOLD,
                          HINT_FONT_SIZE, HINT_TEXT, Vec2(1, 0.5f));
    hintLabel->setPosition(counter->getPositionX() - HINT_LABEL_INSET * iconWidth,
                           counter->getPositionY());
    addChild(hintLabel, LABEL_Z, HINT_LABEL_TAG);

    Sprite* badge = Sprite::createWithSpriteFrameName(BADGE_FRAME);
    badge->setPosition(BADGE_X * badge->getContentSize().width, BADGE_Y);
    addChild(badge, COUNTER_Z);
    // The stored level counts from zero and is shown from one: a stored 0 reads 1.
    levelLabel = makeLabel(std::to_string(CollectionDB::sharedDB()->getPlayerLevel() + 1),
                           FONT_REGULAR, LEVEL_FONT_SIZE, LEVEL_TEXT, Vec2::ANCHOR_MIDDLE);
    levelLabel->setPosition(badge->getPositionX(), LEVEL_LABEL_Y);
    addChild(levelLabel, LABEL_Z, LEVEL_LABEL_TAG);
    // The magnet button sits right of the badge, level with the counter.
    magnetBase =
        Vec2(badge->getPositionX() + badge->getContentSize().width / 2, counter->getPositionY());
}

// The raised picture is the normal state and the flat one the pressed state. Only buttons that
// enableUndoButton can switch off ask for the grey disabled picture. The action is called without
// a test, so it must not be empty; callers wrap callbacks that may be empty in a lambda that
// checks them.
MenuItemSprite* CollectionTopMenu::makeRowButton(const char* icon, const Color3B& colour,
                                                 bool withDisabled, DialogCallback action) {
    Node* disabled =
        withDisabled ? flatPicture(BUTTON_GREY, icon, ICON_TINT, 255, nullptr) : nullptr;
    return MenuItemSprite::create(
        raisedPicture(colour, icon, ICON_TINT, 255, nullptr),
        flatPicture(colour, icon, ICON_TINT, 255, nullptr), disabled,
        [action = std::move(action)](MenuItem* sender) { action(sender); });
}

void CollectionTopMenu::buildButtons(float width) {
    buttonMenu = Menu::create();
    // With the menu's bottom-left corner at the bar's zero point, button positions are the bar's
    // own coordinates and can be compared with those of the counters and captions.
    buttonMenu->setIgnoreAnchorPointForPosition(false);
    buttonMenu->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    buttonMenu->setPosition(0, 0);
    addChild(buttonMenu, MENU_Z, BAR_MENU_TAG);

    menuButton = makeRowButton("interfaceIconMenu.png", BUTTON_PURPLE, false,
                               [this](Node*) { onMenuButton(); });
    undoButton = makeRowButton("interfaceIconBack.png", BUTTON_PURPLE, true, [this](Node* sender) {
        if (onUndo) {
            onUndo(sender);
        }
    });
    restartButton = makeRowButton("interfaceIconRepeat.png", BUTTON_PURPLE, true,
                                  [this](Node*) { onRestartButton(); });
    hintButton = makeRowButton("interfaceIconHint.png", BUTTON_TEAL, false,
                               [this](Node*) { onHintButton(); });

    const Size plate = Sprite::createWithSpriteFrameName(BUTTON_FRAME)->getContentSize();
    // Cut to whole units. A plate 120 wide gives 144 and a half of 72, so on a 1080 wide screen
    // the four buttons stand at 324, 468, 612 and 756.
    const int spacing = static_cast<int>(plate.width * ROW_SPACING);
    const int half = spacing / 2;
    const float rowY = ROW_Y * plate.height;
    const float centre = width / 2;
    menuButton->setPosition(centre - ROW_OUTER * static_cast<float>(spacing), rowY);
    undoButton->setPosition(centre - static_cast<float>(half), rowY);
    restartButton->setPosition(centre + static_cast<float>(half), rowY);
    hintButton->setPosition(centre + ROW_OUTER * static_cast<float>(spacing), rowY);
    buttonMenu->addChild(menuButton, 0, MENU_BUTTON_TAG);
    buttonMenu->addChild(undoButton, 0, UNDO_BUTTON_TAG);
    buttonMenu->addChild(restartButton, 0, RESTART_BUTTON_TAG);
    buttonMenu->addChild(hintButton, 0, HINT_BUTTON_TAG);

    const char* magnetFrame =
        TangramDB::getInstance()->isMagnetOn() ? MAGNET_ON_FRAME : MAGNET_OFF_FRAME;
    // The normal and the pressed picture each hold their own icon sprite. Both are kept in members
    // because onMagnetButton has to change both.
    Node* magnetNormal = raisedPicture(BUTTON_PURPLE, magnetFrame, BUTTON_PURPLE, 0, &magnetIcon);
    Node* magnetPressed =
        flatPicture(BUTTON_PURPLE, magnetFrame, BUTTON_PURPLE, 0, &magnetIconPressed);
    magnetButton = MenuItemSprite::create(magnetNormal, magnetPressed,
                                          [this](MenuItem*) { onMagnetButton(); });
    magnetButton->setPosition(magnetBase.x + static_cast<float>(half),
                              magnetBase.y - MAGNET_BELOW_COUNTER);
    buttonMenu->addChild(magnetButton, 0, MAGNET_BUTTON_TAG);

    giftBox = Sprite::createWithSpriteFrameName(GIFT_FRAME);
    // The pressed state needs a second sprite, since one node cannot have two parents. Only the
    // normal one is kept in giftBox and animated.
    freeHintsButton = MenuItemSprite::create(giftBox, Sprite::createWithSpriteFrameName(GIFT_FRAME),
                                             [this](MenuItem*) { openLuckyBox(); });
    // The animations turn and lift the picture about its middle.
    giftBox->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Half its own size puts the picture's middle on the middle of its area: a 100 by 90 picture
    // goes to (50, 45).
    giftBox->setPosition(giftBox->getContentSize().width / 2, giftBox->getContentSize().height / 2);
    freeHintsButton->setScale(GIFT_SCALE);
    const Size gift = freeHintsButton->getContentSize();
    freeHintsButton->setPosition(GIFT_X * gift.width, GIFT_Y * gift.height);
    // Stays hidden until checkFreeHints finds that a video can be shown.
    freeHintsButton->setVisible(false);
    buttonMenu->addChild(freeHintsButton, 0, FREE_HINTS_BUTTON_TAG);

    const float rowTop = rowY + plate.height / 2;
    const float rowBottom = rowY - plate.height / 2;
    mapTitleLabel =
        makeLabel(text("Medium"), FONT_REGULAR, TITLE_FONT_SIZE, CAPTION_TEXT, Vec2(0.5f, 1));
    // The title hangs by its top edge from just above the button row, and the subtitle stands on
    // its bottom edge just below it. With buttons 120 high the row spans -42 to -162, so the
    // title's top is at -27 and the subtitle's bottom at -170.
    mapTitleLabel->setPosition(width - CAPTION_FROM_RIGHT, rowTop + TITLE_ABOVE_ROW);
    addChild(mapTitleLabel, CAPTION_Z, MAP_TITLE_TAG);
    mapSubtitleLabel =
        makeLabel(INITIAL_SUBTITLE, FONT_BOLD, SUBTITLE_FONT_SIZE, CAPTION_TEXT, Vec2(0.5f, 0));
    mapSubtitleLabel->setPosition(width - CAPTION_FROM_RIGHT, rowBottom - SUBTITLE_BELOW_ROW);
    addChild(mapSubtitleLabel, CAPTION_Z, MAP_SUBTITLE_TAG);
}

// Null before the buttons are built, for an unknown tag, or when the child under that tag is not a
// MenuItemSprite.
MenuItemSprite* CollectionTopMenu::getButton(int tag) const {
    return buttonMenu ? dynamic_cast<MenuItemSprite*>(buttonMenu->getChildByTag(tag)) : nullptr;
}

// --- display -------------------------------------------------------------------------------------

void CollectionTopMenu::updateHintDisplay() {
    setStarScore(CollectionDB::sharedDB()->getHintNumber());
}

// Changes only the number shown beside the hint icon; the stored hint count is untouched.
// updateHintDisplay is the way to show the stored count.
void CollectionTopMenu::setStarScore(int n) {
    if (hintLabel) {
        hintLabel->setString(std::to_string(n));
    }
}

// Shows n as it is, while init adds one to the stored level. A caller that starts from the stored
// level has to add the one itself.
void CollectionTopMenu::setPlayerLevel(int n) {
    if (levelLabel) {
        levelLabel->setString(std::to_string(n));
    }
}

// Undo and restart are switched together.
void CollectionTopMenu::enableUndoButton(bool on) {
    if (undoButton) {
        undoButton->setEnabled(on);
    }
    if (restartButton) {
        restartButton->setEnabled(on);
    }
}

// Closes the whole bar while a dialog is open and opens it again afterwards. It sets all six
// buttons to the same state, including the gift button while that is hidden.
void CollectionTopMenu::setMenuEnabled(bool on) {
    for (MenuItemSprite* button :
         {menuButton, undoButton, restartButton, hintButton, magnetButton, freeHintsButton}) {
        if (button) {
            button->setEnabled(on);
        }
    }
}

void CollectionTopMenu::setMapStats(const std::string& first, const std::string& second) {
    const float width = Director::getInstance()->getVisibleSize().width;
    // The pairs hold pointers, so the strings are not copied; both outlive the loop because they
    // are the caller's arguments.
    for (const auto& [label, s] :
         {std::pair{mapTitleLabel, &first}, std::pair{mapSubtitleLabel, &second}}) {
        if (!label) {
            continue;
        }
        label->setString(*s);
        // Runs after the new text is set, so the fit is made for that text. The limits are in the
        // bar's coordinates: on a 1080 wide screen the right limit is 1064 and the wanted centre
        // 955.
        tangram_top_bar::fitCaption(label, captionLeft(), width - CAPTION_EDGE,
                                    width - CAPTION_FROM_RIGHT);
    }
}

// The right edge of the hint button plus the gap, worked out from its anchor so that it holds for
// any anchor. A button at 756, 120 wide and anchored in the middle, gives 756 + 60 + 10 = 826.
// Without buttons the whole width from 0 is free.
float CollectionTopMenu::captionLeft() const {
    if (!hintButton || !buttonMenu) return 0;
    return buttonMenu->getPositionX() + hintButton->getPositionX() +
           hintButton->getContentSize().width * (1 - hintButton->getAnchorPoint().x) +
           CAPTION_BUTTON_GAP;
}

// --- buttons and dialogs
// ---------------------------------------------------------------------------

void CollectionTopMenu::onMenuButton() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    GameInProgress::clear();  // leaving through the menu abandons the map
    // Leaves at once, without a dialog. If no transition could be made, the current scene stays.
    if (Scene* next = TransitionFade::create(
            SCENE_FADE, SceneFlow::create(SceneFlow::Screen::TITLE_GAME_LIST))) {
        Director::getInstance()->replaceScene(next);
    }
}

// Plays no sound of its own because openDialog does. The reset runs only after Yes, once the
// dialog is gone and the game has resumed.
void CollectionTopMenu::onRestartButton() {
    openDialog(text("Restart?"), text("Yes"), text("No"), [this](Node* sender) {
        if (onResetAll) {
            onResetAll(sender);
        }
    });
}

void CollectionTopMenu::onHintButton() {
    // The count is only read here; nothing is deducted before the player confirms and onUseHint
    // runs. With no hint left the dialog has no action to run, so closing it just resumes the
    // game.
    if (CollectionDB::sharedDB()->getHintNumber() >= 1) {
        openDialog(text("Use Hint?"), text("Yes"), text("No"), [this](Node* sender) {
            if (onUseHint) {
                onUseHint(sender);
            }
        });
    } else {
        openDialog(text("No Hints Left"), "", text("Back"), nullptr);
    }
}

void CollectionTopMenu::onMagnetButton() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    TangramDB* reg = TangramDB::getInstance();
    reg->enableMagnetFunc(!reg->isMagnetOn());
    // Reads the state back after the switch, so the icon shows what the register now holds.
    const char* frame = reg->isMagnetOn() ? MAGNET_ON_FRAME : MAGNET_OFF_FRAME;
    for (Sprite* icon : {magnetIcon, magnetIconPressed}) {
        if (icon) {
            icon->setSpriteFrame(frame);
        }
    }
}

void CollectionTopMenu::openDialog(const std::string& title, const std::string& confirm,
                                   const std::string& cancel, DialogCallback afterConfirm) {
    // The dialog becomes a child of the bar's parent, not of the bar. This is tested before the
    // sound and the pause, so a bar outside a scene leaves the game running and its buttons on.
    Node* parent = getParent();
    if (!parent) {
        logOnce("top-bar-dialog-without-parent",
                "CollectionTopMenu: a dialog needs the bar in a scene");
        return;
    }
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    if (onPause) {
        onPause(nullptr);
    }
    // Keeps a second dialog from being opened from the bar. The dialog is found and removed by one
    // tag, so only one may be up at a time.
    setMenuEnabled(false);
    // The confirm callback owns the follow-up action for as long as the dialog lives. Cancelling
    // goes through the same closeDialog with an empty action.
    Node* dialog = CollectionDialog::getDialogBox(
        title, confirm, cancel, DIALOG_SIZE, DIALOG_ENDS, DIALOG_MIDDLE,
        [this, then = std::move(afterConfirm)](Node* sender) { closeDialog(true, then, sender); },
        [this](Node* sender) { closeDialog(false, nullptr, sender); });
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 centre = director->getVisibleOrigin() + Vec2(visible.width / 2, visible.height / 2);
    // The centre of the visible area is converted into the parent's coordinates, so the dialog is
    // centred on the screen even when the parent is moved.
    dialog->setPosition(parent->convertToNodeSpace(centre));
    parent->addChild(dialog, CollectionDialog::DIALOG_Z, CollectionDialog::DIALOG_TAG);
}

// Takes the same steps as openDialog, but with the gift box's own dialog and without a log line
// when there is no parent. Confirming asks the host for a video and grants nothing here;
// pollVideoRewards notices the reward later and refreshes the counter.
void CollectionTopMenu::openLuckyBox() {
    Node* parent = getParent();
    if (!parent) {
        return;
    }
    CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
    if (onPause) {
        onPause(nullptr);
    }
    setMenuEnabled(false);

    Node* dialog = LuckyBox::createDialog(
        [this](Node* sender) {
            closeDialog(
                true, [](Node*) { ZelInterface::callShowVideo(VIDEO_PLACEMENT); }, sender);
        },
        [this](Node* sender) { closeDialog(false, nullptr, sender); });
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 centre = director->getVisibleOrigin() + Vec2(visible.width / 2, visible.height / 2);
    dialog->setPosition(parent->convertToNodeSpace(centre));
    parent->addChild(dialog, CollectionDialog::DIALOG_Z, CollectionDialog::DIALOG_TAG);
}

// The shared way out of both kinds of dialog: remove it, enable the bar, resume the game, then run
// the action if there is one.
void CollectionTopMenu::closeDialog(bool confirmed, const DialogCallback& then, Node* sender) {
    CollectionDB::sharedDB()->playSE(confirmed ? SE_BUTTON_PRESS : SE_BUTTON_BACK);
    // Held: removing the dialog frees the callback this runs from.
    const DialogCallback action = then;
    // Keeps the bar alive to the end of this method, as the callbacks below run foreign code that
    // may remove it from its scene.
    RefPtr<CollectionTopMenu> keep(this);
    if (Node* parent = getParent()) {
        parent->removeChildByTag(CollectionDialog::DIALOG_TAG);
    }
    setMenuEnabled(true);
    if (onResume) {
        onResume(nullptr);
    }
    // Runs last, so an action that opens another dialog or changes the scene is not undone by the
    // clean-up above.
    if (action) {
        action(sender);
    }
}

// Returns true when the key closed a dialog, and false when none was open, so the caller can
// handle the key itself. It counts as a cancel: the confirm action does not run, and the game
// resumes. No sound is played.
bool CollectionTopMenu::deviceBackPressed() {
    Node* parent = getParent();
    if (!parent || !parent->getChildByTag(CollectionDialog::DIALOG_TAG)) {
        return false;
    }
    parent->removeChildByTag(CollectionDialog::DIALOG_TAG);
    setMenuEnabled(true);
    if (onResume) {
        onResume(nullptr);
    }
    return true;
}

// --- schedules
// -------------------------------------------------------------------------------------

void CollectionTopMenu::checkFreeHints() {
    if (!freeHintsButton) {
        return;
    }
    if (!ZelInterface::canShowVideoAdsOnBoard()) {
        freeHintsButton->setVisible(false);
        return;
    }
    freeHintsButton->setVisible(true);
    // Checks come once a second; without the flag each one would add the animations again on top
    // of those already running.
    if (!freeHintsAnimated) {
        startGiftAnimations();
        freeHintsAnimated = true;
    }
}

void CollectionTopMenu::startGiftAnimations() {
    if (giftBox) {
        LuckyBox::animateGift(giftBox);
    }
}

void CollectionTopMenu::pollVideoRewards() {
    // The counter is rewritten only when the poll reports something, not on every frame.
    if (VideoRewardPoll::poll(VideoRewardPoll::Popups::ALL).any()) {
        updateHintDisplay();
    }
}
