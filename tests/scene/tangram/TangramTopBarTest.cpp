// The Tangram top bar over a running play scene: its dialogs, back key, rewards and captions.
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/scene/tangram/TangramSceneFixture.h"
#include "tests/support/RewardPopups.h"

namespace {

using Top = CollectionTopMenu;

// The buttons an open dialog has to switch off together. The hint test walks this list twice, once
// with the dialog up and once after it has closed, and streams the tag so that a failure names its
// button.
constexpr int BUTTONS[] = {Top::MENU_BUTTON_TAG,    Top::UNDO_BUTTON_TAG,
                           Top::RESTART_BUTTON_TAG, Top::HINT_BUTTON_TAG,
                           Top::MAGNET_BUTTON_TAG,  Top::FREE_HINTS_BUTTON_TAG};

TEST_F(TangramSceneTest, WithoutHintsTheHintButtonOffersOnlyBack) {
    db()->setHintNumber(0);
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(0));
    tap(button(Top::HINT_BUTTON_TAG));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(textOf(dialog()->getChildByTag(CollectionDialog::DIALOG_TITLE_TAG)), "No Hints Left");
    // With no hints there is nothing to confirm, so the confirm button must be absent rather than
    // disabled. The cancel button is asserted because the test taps it further down.
    EXPECT_EQ(dialogButton(CollectionDialog::DIALOG_CONFIRM_TAG), nullptr);
    ASSERT_NE(dialogButton(CollectionDialog::DIALOG_CANCEL_TAG), nullptr);
    for (int tag : BUTTONS) EXPECT_FALSE(button(tag)->isEnabled()) << tag;
    EXPECT_TRUE(scene->isInputBlocked());
    // The dialog runs for 60 frames before one of its buttons is tapped, as in the other tests
    // here that press one. The back key test does not wait.
    frames(60);
    tap(dialogButton(CollectionDialog::DIALOG_CANCEL_TAG));
    EXPECT_EQ(dialog(), nullptr);
    for (int tag : BUTTONS) EXPECT_TRUE(button(tag)->isEnabled()) << tag;
    EXPECT_FALSE(scene->isInputBlocked());
    // Opening and closing the offer neither grants a hint nor takes the count below zero.
    EXPECT_EQ(db()->getHintNumber(), 0);
}

TEST_F(TangramSceneTest, UseHintAsksFirstThenPlacesAPiece) {
    db()->setHintNumber(1);
    open(ENTRY_FX, 0);
    tap(button(Top::HINT_BUTTON_TAG));
    EXPECT_EQ(textOf(dialog()->getChildByTag(CollectionDialog::DIALOG_TITLE_TAG)), "Use Hint?");
    frames(60);
    tap(dialogButton(CollectionDialog::DIALOG_CONFIRM_TAG));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(db()->getHintNumber(), 0);
    // No piece was placed by the test itself, so a locked tile can only come from the hint.
    // Exactly one hint is spent for exactly one locked piece.
    int locked = 0;
    for (const TangramTile* t : map->tiles) locked += t->isLocked() ? 1 : 0;
    EXPECT_EQ(locked, 1);
}

TEST_F(TangramSceneTest, BackClosesAnOpenDialogAndResumesTheScene) {
    open(ENTRY_FX, 0);
    // False tells the caller that the bar had nothing to close.
    EXPECT_FALSE(bar->deviceBackPressed()) << "no dialog";
    // A placed piece gives the restart something to undo. Without it the later check on piece 2
    // could not tell a closed dialog from a confirmed restart.
    ASSERT_TRUE(place(2));
    tap(button(Top::RESTART_BUTTON_TAG));
    ASSERT_NE(dialog(), nullptr);
    backKey();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(scene->isInputBlocked());
    EXPECT_TRUE(button(Top::MENU_BUTTON_TAG)->isEnabled());
    EXPECT_TRUE(piece(2)->isPlaced()) << "closing the dialog undoes nothing";
    // The key press that closes the dialog is used up by it and must not also leave the scene.
    EXPECT_FALSE(leftForTitle());
    // Straight on the bar: true with a dialog, false without.
    tap(button(Top::RESTART_BUTTON_TAG));
    EXPECT_TRUE(bar->deviceBackPressed());
    EXPECT_FALSE(bar->deviceBackPressed());
}

TEST_F(TangramSceneTest, AVideoRewardOnBoardAddsTwoHintsOnce) {
    db()->setHintNumber(1);
    // The host says yes once and then no, so one reward is due: 1 + 2 = 3. The frames after the
    // first would reveal a second credit.
    host->setAnswers("getVideoRewardStatusOnBoard", {HostValue(true), HostValue(false)});
    open(ENTRY_FX, 0);
    frames(3);
    EXPECT_EQ(db()->getHintNumber(), 3);
    EXPECT_EQ(textOf(bar->getHintLabel()), "3");
    EXPECT_NE(scene->getChildByTag(CollectionDialog::POPUP_TAG), nullptr);
}

TEST_F(TangramSceneTest, AVideoRewardCreditsTheHintsWaitingOrOne) {
    // Two videos are reported. The first brings the 3 waiting hints and clears them, the second
    // finds none waiting and brings 1, so the count goes 0, 3, 4.
    host->setAnswers("getVideoRewardStatus", {HostValue(true), HostValue(true), HostValue(false)});
    db()->setHintNumber(0);
    db()->pendingHints = 3;
    open(ENTRY_FX, 0);
    frames(3);
    EXPECT_EQ(db()->getHintNumber(), 4);
    EXPECT_EQ(db()->pendingHints, 0);
    EXPECT_EQ(textOf(bar->getHintLabel()), "4");
    // Each video reads "+1", however many waiting hints it brought.
    EXPECT_EQ(testsupport::rewardPopupLines(scene, CollectionDialog::POPUP_TAG),
              (std::vector<std::string>{"+1", "+1"}));
}

TEST_F(TangramSceneTest, BothVideosInOneFrameShowTwoThenOne) {
    // Both questions get a yes on their first poll. The two rewards add up to 2 + 1 = 3, and the
    // popup lines are compared in order, so the on-board reward has to come first.
    host->setAnswers("getVideoRewardStatusOnBoard", {HostValue(true), HostValue(false)});
    host->setAnswers("getVideoRewardStatus", {HostValue(true), HostValue(false)});
    db()->setHintNumber(0);
    open(ENTRY_FX, 0);
    frames(2);
    EXPECT_EQ(db()->getHintNumber(), 3);
    EXPECT_EQ(testsupport::rewardPopupLines(scene, CollectionDialog::POPUP_TAG),
              (std::vector<std::string>{"+2", "+1"}));
}

TEST_F(TangramSceneTest, TheGiftBoxFollowsTheHostsVideoOfferAndAnimatesOnce) {
    host->setAnswers("canShowVideoRewardedAdOnBoard", {HostValue(true)});
    open(ENTRY_FX, 0);
    engine::MenuItemSprite* gift = button(Top::FREE_HINTS_BUTTON_TAG);
    // The host already offers a video, but the box stays hidden until the scene has run long
    // enough to ask.
    EXPECT_FALSE(gift->isVisible());
    seconds(1);
    EXPECT_TRUE(gift->isVisible());
    EXPECT_TRUE(bar->areFreeHintsAnimated());
    host->setAnswers("canShowVideoRewardedAdOnBoard", {HostValue(false)});
    seconds(1);
    EXPECT_FALSE(gift->isVisible());

    // The offer has to come back before the tap, because the box was hidden by the withdrawn one.
    host->setAnswers("canShowVideoRewardedAdOnBoard", {HostValue(true)});
    seconds(1);
    tap(gift);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(textOf(dialog()->getChildByTag(CollectionDialog::DIALOG_TITLE_TAG)), "Lucky Box");
    frames(60);
    tap(dialogButton(CollectionDialog::DIALOG_CONFIRM_TAG));
    // The expected list has a single entry, so a request sent twice would fail here too.
    EXPECT_EQ(host->argumentsOf("callShowRewardedVideo"), std::vector<std::string>{"1"});
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(TangramSceneTest, TheMagnetButtonSwitchesTheSettingAndItsIcon) {
    open(ENTRY_FX, 0);
    // The magnet must start switched on. Otherwise the tap would turn it on and the off icon below
    // would be the wrong one to expect.
    ASSERT_TRUE(TangramDB::getInstance()->isMagnetOn());
    tap(button(Top::MAGNET_BUTTON_TAG));
    EXPECT_FALSE(TangramDB::getInstance()->isMagnetOn());
    auto* shadow = button(Top::MAGNET_BUTTON_TAG)->getNormalImage();
    // The icon sits two levels below the button's normal image, as first child of the first child.
    // A change to that nesting has to be followed here; a node of another type gives null and
    // stops at the assert.
    auto* icon =
        dynamic_cast<engine::Sprite*>(shadow->getChildren().front()->getChildren().front());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                          "interfaceIconMagnetOff.png"));
}

TEST_F(TangramSceneTest, AMapTitleTooLongEvenAtTheSmallestSizeEndsInAnEllipsis) {
    open(ENTRY_FX, 0);
    bar->setMapStats(std::string(60, 'W'), "short");
    const std::string shown = textOf(bar->getMapTitleLabel());
    EXPECT_LT(shown.size(), 60u);
    // The ellipsis takes three bytes in UTF-8 and size() counts bytes, so the last three bytes are
    // that one character.
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
    // The two captions scale separately: a title at its smallest size leaves a short subtitle at
    // full size.
    EXPECT_FLOAT_EQ(bar->getMapSubtitleLabel()->getScaleX(), 1.0f);
    EXPECT_EQ(textOf(bar->getMapSubtitleLabel()), "short");
}

TEST_F(TangramSceneTest, TheMenuButtonGoesBackToTheTitle) {
    open(ENTRY_FX, 0);
    tap(button(Top::MENU_BUTTON_TAG));
    EXPECT_TRUE(leftForTitle());
}

}  // namespace

TEST_F(TangramSceneTest, TheTopBarDrawsOverEveryPiece) {
    open(ENTRY_FX, 0);
    const engine::Node* bar = scene->getChildByTag(TangramScene::TOP_BAR_TAG);
    const engine::Node* tray = scene->getChildByTag(TangramScene::TRAY_TAG);
    ASSERT_TRUE(bar && tray);
    // Placed and dragged pieces are children of the tray.
    EXPECT_GT(bar->getLocalZOrder(), tray->getLocalZOrder());
}

TEST_F(TangramSceneTest, MapCaptionsStayBetweenTheHintButtonAndTheEdgeUnsqueezed) {
    open(ENTRY_FX, 0);
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    engine::MenuItemSprite* hint = button(Top::HINT_BUTTON_TAG);
    // A bounding box is given in the parent's space, so the parent converts its origin to world
    // space. Adding the width gives the right edge that captions must not cross.
    const float hintRight =
        hint->getParent()->convertToWorldSpace(hint->getBoundingBox().origin).x +
        hint->getBoundingBox().size.width;
    struct Case {
        const char* title;
        const char* subtitle;
    };
    for (const Case k :
         {Case{"Kwadrat", "Początkujący - 24"}, Case{"Zwillingsquadrate", "Fortgeschritten - 108"},
          Case{"Fortgeschrittene Zwillingsquadrate", "Początkujący - 1"},
          Case{"Square", "Beginner - 1"}}) {
        bar->setMapStats(k.title, k.subtitle);
        for (int tag : {Top::MAP_TITLE_TAG, Top::MAP_SUBTITLE_TAG}) {
            const engine::Node* label = bar->getChildByTag(tag);
            ASSERT_NE(label, nullptr);
            // Equal scales mean the text was shrunk as a whole and not squeezed sideways. 0.75 is
            // the smallest size allowed.
            EXPECT_EQ(label->getScaleX(), label->getScaleY()) << k.subtitle;
            EXPECT_GE(label->getScaleX(), 0.75f) << k.subtitle;
            const engine::Rect box = label->getBoundingBox();
            const float left = bar->convertToWorldSpace(box.origin).x;
            // The captions keep 16 units from the screen edge, with half a unit for rounding. At a
            // visible width of 1080 the right edge may reach 1064.5.
            EXPECT_LE(left + box.size.width, width - 16 + 0.5f) << tag << " " << k.subtitle;
            EXPECT_GE(left, hintRight) << tag << " " << k.subtitle;
        }
    }
}
