// A solved Tangram map: the solve sequence, the level-end panel, its countdown and level-up,
// the analytics counters and the ways on to the next map or the title.
#include "engine/render/Sprite.h"
#include "game/tangram/TangramSolveEffect.h"
#include "tests/scene/tangram/TangramSceneFixture.h"

namespace {

using Top = CollectionTopMenu;

// A label of the panel showing `text`, or null.
engine::Label* labelShowing(engine::Node* root, const std::string& text) {
    // Accepts null, so a lookup in a panel that is not there simply finds nothing.
    if (!root) return nullptr;
    // Searches depth first and returns the first label whose whole text matches. A child is tested
    // before its own children, and the root itself is not tested.
    for (engine::Node* child : root->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == text)
            return label;
        if (engine::Label* found = labelShowing(child, text)) return found;
    }
    return nullptr;
}

// Writes the flag of each map and the count of the world together, because the two must agree.
// Call it before open(), as the tests here do, so the world is opened with these values. The count
// is replaced, not added to: a second call for the same world would leave just the size of its own
// list.
void markDone(const std::string& world, std::initializer_list<const char*> maps) {
    for (const char* m : maps)
        engine::Settings::getInstance()->setBoolForKey(TangramMap::doneKey(world, m), true);
    engine::Settings::getInstance()->setIntegerForKey(TangramWorld::doneCountKey(world),
                                                      static_cast<int>(maps.size()));
}

TEST_F(TangramSceneTest, SolvingShowsTheSweepThenThePanelWithTheReward) {
    open(ENTRY_FXW, 0);
    solve();
    engine::Node* shine = scene->getChildByTag(TangramScene::SHINE_TAG);
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->getLocalZOrder(), TangramScene::SHINE_Z);
    // The effect lies over the map and has to share its scale to cover the same shape.
    EXPECT_FLOAT_EQ(shine->getScale(), map->getScale());
    frames(30);
    EXPECT_TRUE(shine->getChildByTag(TangramSolveEffect::SWEEP_TAG)->isVisible());
    EXPECT_EQ(levelEnd(), nullptr) << "the panel waits two seconds";

    // Bounded to 200 frames, about 3.3 seconds, so a panel that never comes fails the next check
    // instead of hanging the test.
    for (int i = 0; i < 200 && !levelEnd(); ++i) frames(1);
    ASSERT_NE(levelEnd(), nullptr);
    EXPECT_EQ(levelEnd()->getLocalZOrder(), TangramScene::LEVEL_END_Z);
    EXPECT_NE(labelShowing(levelEnd(), "Well Done!"), nullptr);
    EXPECT_EQ(textOf(panelChild(TangramLevelEnd::LEVEL_END_XP_LABEL_TAG)), "+2XP");
    EXPECT_EQ(db()->getPlayerExp(), 2);
    EXPECT_EQ(TangramDB::getInstance()->getActiveWorld()->getDoneCount(), 1);
    EXPECT_EQ(host->callCount("callShowInstertial"), 1);
    EXPECT_NE(labelShowing(nextButton(), "Next"), nullptr);
    EXPECT_TRUE(scene->isInputBlocked());

    // Nothing was solved before: the count starts at 99.99% and ends at two thirds.
    auto* percent = dynamic_cast<engine::Label*>(panelChild(TangramLevelEnd::PERCENT_LABEL_TAG));
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->getString(), "99.99%");
    // Long enough for the count to reach its end: one of three maps is done, which leaves 2/3 or
    // 66.67%.
    seconds(2.5f);
    EXPECT_EQ(percent->getString(), "66.67%");
    EXPECT_TRUE(bar->getCountdown().isFinished());

    // Next: the second map of the world, with the counter of the free button.
    tap(nextButton());
    // Going on must remove both the panel and the effect and release the input, or the next map
    // could not be played.
    EXPECT_EQ(levelEnd(), nullptr);
    EXPECT_EQ(scene->getChildByTag(TangramScene::SHINE_TAG), nullptr);
    ASSERT_NE(scene->getMap(), nullptr);
    EXPECT_EQ(scene->getMap()->getName(), "2");
    EXPECT_FALSE(scene->isInputBlocked());
    EXPECT_FALSE(scene->isLevelEnded());
    EXPECT_EQ(db()->getFreeButtonCounter(), 1);
    EXPECT_TRUE(button(Top::HINT_BUTTON_TAG)->isEnabled());
    EXPECT_EQ(textOf(bar->getMapSubtitleLabel()),
              db()->getPackage(0)->entries[ENTRY_FXW].name + " - 2");
}

TEST_F(TangramSceneTest, ThePulsingPercentageNeverRunsIntoTheTextBesideIt) {
    open(ENTRY_FXW, 0);
    solveAndWaitForPanel();
    engine::Node* percent = panelChild(TangramLevelEnd::PERCENT_LABEL_TAG);
    engine::Node* leftTo = panelChild(TangramLevelEnd::LEFT_TO_LABEL_TAG);
    ASSERT_NE(percent, nullptr);
    ASSERT_NE(leftTo, nullptr);
    // A panel that does not count would skip the loop below and check nothing.
    ASSERT_TRUE(bar->getCountdown().counts());
    float peak = 1;
    // Measured in each frame of the count, since the text and its scale both change on the way and
    // the tightest moment may lie anywhere.
    while (!bar->getCountdown().isFinished()) {
        // The bounding boxes include the current scale, so this is the gap as it appears on
        // screen.
        const float gap = leftTo->getBoundingBox().getMinX() - percent->getBoundingBox().getMaxX();
        // The hundredth allows for float rounding.
        EXPECT_GE(gap, 12 - 0.01f)
            << "at " << textOf(percent) << ", scale " << percent->getScaleX();
        peak = std::max(peak, percent->getScaleX());
        frames(1);
    }
    // Without a real pulse the gap would hold trivially, so the loop must have met a scale clearly
    // above 1.
    EXPECT_GT(peak, 1.1f) << "the pulse was seen at its peak";
}

TEST_F(TangramSceneTest, TheTenthLevelEndSendsItsEventOnce) {
    // The first solve raises the counter from 9 to 10 and sends the event; the second makes it 11
    // and must send nothing.
    settings()->setIntegerForKey("kv.p.tan.donelevelsfb", 9);
    open(ENTRY_FXW, 0);
    solveAndWaitForPanel();
    tap(nextButton());
    // open() had set this to the first map, which is gone after Next, so the second solve needs
    // the new one.
    map = scene->getMap();
    solveAndWaitForPanel();
    EXPECT_EQ(host->argumentsOf("sendFBEvent"), std::vector<std::string>{"tangram_10_lvlend"});
    EXPECT_EQ(settings()->getIntegerForKey("kv.p.tan.donelevelsfb", 0), 11);
}

TEST_F(TangramSceneTest, TwoHundredLevelsOfBothGamesSendTheirEventOnce) {
    settings()->setIntegerForKey("kv.p.tan.donelevelsfb", 99);
    settings()->setIntegerForKey("kv.p.1010.donelevelsfb", 50);
    open(ENTRY_FXW, 0);
    solve();
    // Checked right after the solve, without waiting for the panel.
    EXPECT_EQ(host->argumentsOf("sendFBEvent"), std::vector<std::string>{"total_level_end_200"});
    // The flag is kept in the settings, so the sending is remembered beyond this scene.
    EXPECT_TRUE(settings()->getBoolForKey("kv.p.stats.lvl200", false));
}

TEST_F(TangramSceneTest, AReplayedMapGivesNoExperienceAndNoCount) {
    // The map opened below is already done, which turns its solve into a replay.
    markDone("fxw", {"1"});
    db()->addExp(4);
    open(ENTRY_FXW, 0);
    solveAndWaitForPanel();
    ASSERT_NE(levelEnd(), nullptr);
    EXPECT_EQ(panelChild(TangramLevelEnd::LEVEL_END_XP_LABEL_TAG), nullptr);
    // A first solve would have added 2, making 6.
    EXPECT_EQ(db()->getPlayerExp(), 4);
    EXPECT_EQ(TangramDB::getInstance()->getActiveWorld()->getDoneCount(), 1);
    // No count: the share left is shown as it is.
    EXPECT_FALSE(bar->getCountdown().counts());
    EXPECT_EQ(textOf(panelChild(TangramLevelEnd::PERCENT_LABEL_TAG)), "66.67%");
    seconds(1);
    // By now the bar has stopped moving: 4 of the 10 experience the first level takes gives 0.4.
    EXPECT_FLOAT_EQ(panelChild(TangramLevelEnd::LEVEL_END_BAR_TAG)->getScaleX(), 0.4f);
}

TEST_F(TangramSceneTest, WithAnInterstitialTheShareLeftShowsAtOnce) {
    // The host reports that an interstitial was shown. The solve itself is an ordinary first one,
    // so this answer alone is what stops the count.
    host->setAnswers("callShowInstertial", {HostValue(true)});
    open(ENTRY_FXW, 0);
    solveAndWaitForPanel();
    EXPECT_FALSE(bar->getCountdown().counts());
    EXPECT_EQ(textOf(panelChild(TangramLevelEnd::PERCENT_LABEL_TAG)), "66.67%");
}

TEST_F(TangramSceneTest, AReplayInACompletedPackShowsTheCrownWon) {
    // All three maps are done beforehand, so the solve completes nothing and the panel starts in
    // its final state, without a percentage.
    markDone("fxw", {"1", "2", "3"});
    open(ENTRY_FXW, 0);
    solveAndWaitForPanel();
    engine::Label* completed = labelShowing(levelEnd(), "Level Pack Completed!");
    ASSERT_NE(completed, nullptr);
    EXPECT_TRUE(completed->isVisible());
    EXPECT_NE(labelShowing(levelEnd(), "You got the crown."), nullptr);
    EXPECT_EQ(panelChild(TangramLevelEnd::PERCENT_LABEL_TAG), nullptr);
    EXPECT_NE(labelShowing(nextButton(), "Next"), nullptr) << "nothing new was completed";
}

// Starts its tests at the panel of the solve that completes the pack: maps 2 and 3 are marked done
// and map 1 is solved here. A failed ASSERT in SetUp keeps the test body from running.
class WorldCompletingMap : public TangramSceneTest {
protected:
    void SetUp() override {
        TangramSceneTest::SetUp();
        markDone("fxw", {"2", "3"});
        open(ENTRY_FXW, 0);
        solveAndWaitForPanel();
        ASSERT_NE(levelEnd(), nullptr);
    }
};

TEST_F(WorldCompletingMap, ThePanelButtonLeadsToThePackPages) {
    // The completing solve changes the button from Next to Title, since it leads out of the pack.
    EXPECT_NE(labelShowing(nextButton(), "Title"), nullptr);
    // Before the count ends the text still speaks of a crown to get; afterwards the labels for the
    // won crown take its place.
    EXPECT_NE(labelShowing(levelEnd(), "get the crown."), nullptr);
    seconds(2.5f);
    // Counted down to nothing: the pack's crown is won.
    EXPECT_EQ(panelChild(TangramLevelEnd::PERCENT_LABEL_TAG), nullptr);
    EXPECT_EQ(panelChild(TangramLevelEnd::GET_CROWN_LABEL_TAG), nullptr);
    EXPECT_TRUE(panelChild(TangramLevelEnd::COMPLETED_LABEL_TAG)->isVisible());
    engine::Node* gotIt = panelChild(TangramLevelEnd::GOT_CROWN_LABEL_TAG);
    EXPECT_TRUE(gotIt->isVisible());
    // The crown is placed from the width of the text, 8 units past its end, so it follows a text
    // of any length.
    EXPECT_FLOAT_EQ(panelChild(TangramLevelEnd::CROWN_TAG)->getPositionX(),
                    gotIt->getPositionX() + gotIt->getContentSize().width + 8);
    tap(nextButton());
    EXPECT_EQ(levelEnd(), nullptr);
    EXPECT_TRUE(leftForTitle());
    // The choice of map starts over at the first one.
    EXPECT_EQ(TangramDB::getInstance()->getActiveMapIndex(), 0);
}

TEST_F(WorldCompletingMap, TheBackKeyLoadsTheNextMapInstead) {
    // Unlike the panel's button, the key stays in the pack and goes to map 2, although that map is
    // already done.
    backKey();
    EXPECT_EQ(levelEnd(), nullptr);
    EXPECT_FALSE(leftForTitle());
    ASSERT_NE(scene->getMap(), nullptr);
    EXPECT_EQ(scene->getMap()->getName(), "2");
    EXPECT_FALSE(scene->isInputBlocked());
}

TEST_F(TangramSceneTest, ALevelRiseShowsLevelUpAndOkayBringsThePanelBack) {
    // The solve adds 2 to these 9, and 11 is past the first level's 10.
    db()->addExp(9);
    open(ENTRY_FXW, 0);
    solveAndWaitForPanel();
    ASSERT_NE(levelEnd(), nullptr);
    // The panel's buttons are held back while a level-up is due, so the player cannot move on
    // before the dialog has come.
    EXPECT_FALSE(panelChild(TangramLevelEnd::LEVEL_END_MENU_TAG)->isVisible());
    seconds(0.6f);
    engine::Node* levelUp = scene->getChildByTag(TangramScene::LEVEL_UP_DIALOG_TAG);
    ASSERT_NE(levelUp, nullptr);
    EXPECT_FALSE(levelEnd()->isVisible());
    EXPECT_EQ(db()->getPlayerLevel(), 1);
    // Levels are counted from 0 and shown from 1, so level 1 reads as 2.
    EXPECT_EQ(textOf(bar->getLevelLabel()), "2");
    // Gives the dialog a second to settle before its button is tapped.
    frames(60);
    tap(levelUp->getChildByTag(CollectionDialog::DIALOG_MENU_TAG)
            ->getChildByTag(CollectionDialog::DIALOG_CONFIRM_TAG));
    EXPECT_EQ(scene->getChildByTag(TangramScene::LEVEL_UP_DIALOG_TAG), nullptr);
    EXPECT_TRUE(levelEnd()->isVisible());
    EXPECT_TRUE(panelChild(TangramLevelEnd::LEVEL_END_MENU_TAG)->isVisible());
}

TEST_F(TangramSceneTest, TheBackKeyClosesTheLevelUpDialogFirst) {
    db()->addExp(9);
    open(ENTRY_FXW, 0);
    solveAndWaitForPanel();
    seconds(0.6f);
    ASSERT_NE(scene->getChildByTag(TangramScene::LEVEL_UP_DIALOG_TAG), nullptr);
    backKey();
    EXPECT_EQ(scene->getChildByTag(TangramScene::LEVEL_UP_DIALOG_TAG), nullptr);
    // The key was used up by the dialog. On the bare panel the same key would have closed the
    // panel and loaded the next map.
    ASSERT_NE(levelEnd(), nullptr);
    EXPECT_TRUE(levelEnd()->isVisible());
    EXPECT_TRUE(panelChild(TangramLevelEnd::LEVEL_END_MENU_TAG)->isVisible());
}

TEST_F(TangramSceneTest, TheEyeHidesThePanelUntilTappedAgain) {
    open(ENTRY_FXW, 0);
    solveAndWaitForPanel();
    // Gives the panel a second to settle before the eye is tapped.
    frames(60);
    // Kept because hiding does not remove anything: the panel, its ribbon and the overlay are all
    // still found under this node.
    engine::Node* root = levelEnd();
    engine::Node* eye = panelChild(TangramLevelEnd::LEVEL_END_MENU_TAG)
                            ->getChildByTag(TangramLevelEnd::LEVEL_END_EYE_TAG);
    tap(eye);
    engine::Node* overlay = root->getChildByTag(TangramLevelEnd::EYE_OVERLAY_TAG);
    EXPECT_FALSE(root->getChildByTag(TangramLevelEnd::LEVEL_END_PANEL_TAG)->isVisible());
    EXPECT_FALSE(root->getChildByTag(TangramLevelEnd::LEVEL_END_RIBBON_TAG)->isVisible());
    ASSERT_TRUE(overlay->isVisible());
    // The overlay's first child is the button that brings the panel back.
    tap(overlay->getChildren().front());
    EXPECT_TRUE(root->getChildByTag(TangramLevelEnd::LEVEL_END_PANEL_TAG)->isVisible());
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(TangramSceneTest, TheBackKeyWaitsWhileTheSolvedMapAwaitsItsPanel) {
    open(ENTRY_FXW, 0);
    solve();
    // Pressed between the solve and the panel. It must neither take the pieces off the map nor
    // leave for the title.
    backKey();
    EXPECT_TRUE(piece(0)->isPlaced());
    EXPECT_TRUE(piece(1)->isPlaced());
    EXPECT_FALSE(leftForTitle());
    // The key must not cancel the pending panel either: it still comes within the full delay.
    seconds(TangramScene::LEVEL_END_DELAY);
    EXPECT_NE(levelEnd(), nullptr);
}

}  // namespace
