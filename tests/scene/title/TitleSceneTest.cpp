// The title scene: host calls at build, banner reserve, bottom row, rewards, navigation and
// the "Close App?" dialog.
#include "TitleFixture.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/Menu.h"
#include "game/tangram/CollectionTopMenu.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/TitleRules.h"
#include "tests/support/RewardPopups.h"

namespace {

// Opens the title scene over a fake host and checks the calls it makes, where it lays out its
// parts and how its menu states change. Host answers and the ads switch are set before opening
// when the build should see them, and afterwards when a later frame should. Host call counts add
// up over a whole test, so a second opening is judged against the first. Navigation tests mix real
// touches and keys with direct calls on the title, and read the state straight after a direct
// call, since it changes without a frame.
TEST_F(TitleTest, FirstBuildStartsTheBannerLaterBuildsSendHome) {
    open();
    EXPECT_EQ(host->callCount(host_method::START_BANNER), 1);
    EXPECT_TRUE(host->argumentsOf(host_method::SEND_EVENT).empty());
    EXPECT_EQ(settings()->getIntegerForKey("c.kv.tangram.version"), 2);
    open();
    EXPECT_EQ(host->callCount(host_method::START_BANNER), 1);
    EXPECT_EQ(host->argumentsOf(host_method::SEND_EVENT), std::vector<std::string>{"Tangram.Home"});
}

TEST_F(TitleTest, BannerReservesNothingForZeroAndSixMoreOtherwise) {
    // A height of 0 stays 0, while 150 becomes 150 + 6 = 156.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {150.0f, 156}};
    for (const auto& [ratio, reserved] : cases) {
        // Set before opening so that the new title is built with this height.
        host->setAnswers(host_method::BANNER_RATIO, {HostValue(ratio)});
        open();
        frames(1);
        EXPECT_EQ(title->getBannerHeightReserved(), reserved) << ratio;
        EXPECT_FLOAT_EQ(title->getBottomBar()->getPositionY(), static_cast<float>(reserved));
        // With the banner the menu's foot is at 248 + 156 = 404.
        EXPECT_FLOAT_EQ(title->getMapMenu()->getPositionY(), 248.0f + static_cast<float>(reserved));
        // The view reaches over the banner by the host's raw height, above its foot by the inset.
        EXPECT_FLOAT_EQ(title->getSuperMenu()->getViewSize().height,
                        1920 - (248.0f + static_cast<float>(reserved)) + 180 + ratio);
        const engine::Node* backdrop = title->getChildByTag(CollectionTitle::BANNER_BACKDROP_TAG);
        // The backdrop has to exist in both cases; without a banner it is merely 0 high.
        ASSERT_NE(backdrop, nullptr);
        EXPECT_FLOAT_EQ(backdrop->getContentSize().height, static_cast<float>(reserved));
    }
}

TEST_F(TitleTest, WithoutAdsTheRowHasThreeSlotsAndTheSoundButtonIsThird) {
    // Must precede open(), as the fixture's set-up has switched ads on.
    ZelInterface::setCanShowAds(false);
    open();
    EXPECT_FALSE(title->areAdsAllowed());
    const title_rules::BottomRow row = title_rules::bottomRow(false, 1080);
    // Slots count from 0, so slotX(2) is the third. The row is worked out by the same rule
    // function for a width of 1080, which keeps pixel positions out of the test.
    EXPECT_FLOAT_EQ(title->getBottomButton(CollectionTitle::SOUND_BUTTON_TAG)->getPositionX(),
                    static_cast<float>(row.slotX(2)));
    EXPECT_FLOAT_EQ(title->getBottomButton(CollectionTitle::LEADERBOARD_BUTTON_TAG)->getPositionX(),
                    static_cast<float>(row.slotX(0)));
    EXPECT_FALSE(title->isScheduled(CollectionTitle::BANNER_TIMER_KEY));
    EXPECT_EQ(host->callCount(host_method::START_BANNER), 0);
}

TEST_F(TitleTest, AdsTurningOffRelaysTheRowAndHidesAShowingBanner) {
    host->setAnswers(host_method::IS_BANNER_SHOWING, {HostValue(true)});
    open();
    // The button keeps slot index 2 in both rows; what changes is the x position that the row with
    // or without ads gives that slot.
    EXPECT_FLOAT_EQ(title->getBottomButton(CollectionTitle::SOUND_BUTTON_TAG)->getPositionX(),
                    static_cast<float>(title_rules::bottomRow(true, 1080).slotX(2)));
    ZelInterface::setCanShowAds(false);
    frames(1);
    EXPECT_FLOAT_EQ(title->getBottomButton(CollectionTitle::SOUND_BUTTON_TAG)->getPositionX(),
                    static_cast<float>(title_rules::bottomRow(false, 1080).slotX(2)));
    // The row is laid out again within one frame, but hiding the banner comes later.
    EXPECT_EQ(host->callCount(host_method::HIDE_BANNER), 0);
    // 190 frames are about 3.2 seconds. The count of exactly 1 also shows that the hide is not
    // sent again within that time.
    frames(190);
    EXPECT_EQ(host->callCount(host_method::HIDE_BANNER), 1);
}

TEST_F(TitleTest, RewardsOfOneFrameAddTwoThenThePendingHints) {
    struct Case {
        int pending;
        int expectedGain;
    };
    // Pending 3 gives 2 + 3 = 5. Pending 0 still gives 2 + 1 = 3, so an empty pending count is
    // worth one hint.
    for (const Case c : {Case{3, 5}, Case{0, 3}}) {
        open();
        // Both videos report their reward for the same frame. The answers are set after open(),
        // which steps a frame of its own and could use them up before the hint count is read.
        host->setAnswers(host_method::VIDEO_REWARD_STATUS_ON_BOARD,
                         {HostValue(true), HostValue(false)});
        host->setAnswers(host_method::VIDEO_REWARD_STATUS, {HostValue(true), HostValue(false)});
        db()->pendingHints = c.pending;
        const int before = db()->getHintNumber();
        frames(1);
        EXPECT_EQ(db()->getHintNumber(), before + c.expectedGain) << c.pending;
        // The pending count is cleared with the payout, so it cannot be added to a later reward.
        EXPECT_EQ(db()->pendingHints, 0);
        // Only the in-game offer's video gets a pop-up on the title.
        EXPECT_EQ(testsupport::rewardPopupLines(title, CollectionDialog::POPUP_TAG),
                  std::vector<std::string>{"+2"});
        // Further frames must not pay the same reward again.
        frames(3);
        EXPECT_EQ(db()->getHintNumber(), before + c.expectedGain);
    }
}

TEST_F(TitleTest, BackTwiceOnTheGameListOpensAndClosesTheDialog) {
    open();
    // Key down and key up together make one press, which must open the dialog only once.
    dispatcher()->dispatchKey(engine::KeyCode::BACK, true);
    dispatcher()->dispatchKey(engine::KeyCode::BACK, false);
    engine::Node* dialog = title->getChildByTag(CollectionTitle::DIALOG_TAG);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), CollectionTitle::CLOSE_DIALOG_Z);
    // Both menus under the dialog are switched off, and closing it has to switch both on again, or
    // the title would stay dead to touches.
    EXPECT_FALSE(title->getSuperMenu()->touchEnabled);
    EXPECT_FALSE(title->getBottomMenu()->isEnabled());
    // The second press goes straight to the title's handler and removes the dialog at once,
    // without a frame.
    title->deviceBackPressed();
    EXPECT_EQ(title->getChildByTag(CollectionTitle::DIALOG_TAG), nullptr);
    EXPECT_TRUE(title->getSuperMenu()->touchEnabled);
    EXPECT_TRUE(title->getBottomMenu()->isEnabled());
    EXPECT_FALSE(director->isEndRequested());
}

// Finds a dialog button by tag anywhere under `node`.
engine::MenuItem* dialogButton(engine::Node* node, int tag) {
    // The node itself is checked before its children, depth first. A matching tag is not enough,
    // it must also be a menu item. The node must not be null, as its children are read next.
    if (auto* b = dynamic_cast<engine::MenuItem*>(node); b && b->getTag() == tag) return b;
    for (engine::Node* child : node->getChildren()) {
        if (engine::MenuItem* found = dialogButton(child, tag)) return found;
    }
    return nullptr;
}

TEST_F(TitleTest, CloseAppYesEndsTheProgramNoKeepsItRunning) {
    open();
    title->deviceBackPressed();
    engine::MenuItem* no = dialogButton(title->getChildByTag(CollectionTitle::DIALOG_TAG),
                                        CollectionDialog::DIALOG_CANCEL_TAG);
    ASSERT_NE(no, nullptr);
    // Activating the item directly skips the touch path, so the result does not depend on where
    // the button lies.
    no->activate();
    EXPECT_EQ(title->getChildByTag(CollectionTitle::DIALOG_TAG), nullptr);
    EXPECT_TRUE(title->getSuperMenu()->touchEnabled);
    EXPECT_FALSE(director->isEndRequested());
    title->deviceBackPressed();
    // Looked up afresh, because the first dialog was removed along with its buttons.
    engine::MenuItem* yes = dialogButton(title->getChildByTag(CollectionTitle::DIALOG_TAG),
                                         CollectionDialog::DIALOG_CONFIRM_TAG);
    ASSERT_NE(yes, nullptr);
    yes->activate();
    EXPECT_TRUE(director->isEndRequested());
}

TEST_F(TitleTest, TangramCardOpensThePackListWithTheFirstPackOnTopAndBackReturns) {
    open();
    EXPECT_TRUE(title->getPrivacyMenu()->isVisible());
    engine::Node* tangram =
        title->getSuperMenu()->getItemLayer()->getChildByTag(CollectionTitle::TANGRAM_CARD_TAG);
    ASSERT_NE(tangram, nullptr);
    tap(tangram);
    EXPECT_EQ(title->getMenuState(), CollectionTitle::STATE_PACK_LIST);
    EXPECT_TRUE(title->getGameMenu()->isVisible());
    EXPECT_FALSE(title->getSuperMenu()->isVisible());
    EXPECT_FALSE(title->getPrivacyMenu()->isVisible());
    EXPECT_TRUE(title->getBackButton()->isVisible());
    // The first pack is the topmost card.
    const auto& cards = title->getGameMenu()->getItemLayer()->getChildren();
    // Starts from the first child, so the list must hold at least one card; the loop then keeps
    // the card with the greatest y.
    const engine::Node* top = cards.front();
    for (const engine::Node* c : cards) {
        if (c->getPositionY() > top->getPositionY()) top = c;
    }
    EXPECT_EQ(top->getTag(), 0);
    EXPECT_EQ(title->getGameMenu()->getContentOffset(), title->getGameMenu()->minContainerOffset());

    tap(title->getBackButton());
    EXPECT_EQ(title->getMenuState(), CollectionTitle::STATE_GAME_LIST);
    EXPECT_TRUE(title->getSuperMenu()->isVisible());
    EXPECT_TRUE(title->getPrivacyMenu()->isVisible());
    EXPECT_FALSE(title->getBackButton()->isVisible());
    EXPECT_EQ(soundsPlayed("buttonBack.mp3"), 1);
}

TEST_F(TitleTest, BackKeyClimbsFromTheMapGridToTheGameList) {
    open();
    // Direct calls take the title down to the map grid without tapping through each level.
    title->enterPackageMenu(1, 0);
    title->enterMapMenu(1, db()->getPackage(0)->entries[0]);
    ASSERT_EQ(title->getMenuState(), CollectionTitle::STATE_MAP_GRID);
    const int expected[] = {CollectionTitle::STATE_ENTRY_PAGES, CollectionTitle::STATE_PACK_LIST,
                            CollectionTitle::STATE_GAME_LIST};
    // Each press climbs exactly one level: grid, entry pages, pack list, game list.
    for (int state : expected) {
        title->deviceBackPressed();
        EXPECT_EQ(title->getMenuState(), state);
    }
    EXPECT_FALSE(title->getMapMenu()->isVisible());
    EXPECT_FALSE(title->getTabBar()->isVisible());
    // Reaching the game list must not open the close dialog as well; that takes another press
    // there.
    EXPECT_EQ(title->getChildByTag(CollectionTitle::DIALOG_TAG), nullptr);
}

TEST_F(TitleTest, SoundButtonFlipsTheSwitchAndIsHeardOnlyWhenTurnedOn) {
    open();
    engine::MenuItem* sound = title->getBottomButton(CollectionTitle::SOUND_BUTTON_TAG);
    sound->activate();
    // The first activation turns sound off, so the switch starts on with the cleared settings.
    EXPECT_FALSE(db()->getAudioState());
    // soundsPlayed gives -1 when no recording back end is present, so 0 proves silence and not a
    // missing recorder.
    EXPECT_EQ(soundsPlayed("buttonPress.mp3"), 0);
    sound->activate();
    EXPECT_TRUE(db()->getAudioState());
    // The click is heard on switching on, which means the new state already applies when it plays.
    EXPECT_EQ(soundsPlayed("buttonPress.mp3"), 1);
}

}  // namespace
