/*
 * Checks what follows the end of a block-puzzle run: experience earned from the score, the crown
 * hint, milestone events, the Continue offer, the level-up dialog and the way back to the title.
 * The tests open the scene through the shared fixture, call gameOver() directly instead of playing
 * until no piece fits, and then read the panel's nodes by tag together with the database, the
 * settings and the recorded host calls. Stored values that the scene starts from are written
 * before open(), and frames() moves time on where a panel or dialog has to finish appearing.
 */
#include <string>
#include <vector>

#include "TenTenSceneFixture.h"
#include "engine/core/TransitionScene.h"
#include "engine/render/Label.h"
#include "engine/render/RichText.h"
#include "engine/ui/Menu.h"
#include "game/host/HostMethods.h"
#include "game/i18n/LanguageManager.h"

namespace {
// Gives "" both for a null node and for a node that is not a Label, because dynamic_cast of null
// yields null. A missing label therefore fails the text comparison instead of crashing the test.
std::string labelText(const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    return label ? label->getString() : "";
}
}  // namespace

// Experience is one point per full hundred of score with the rest dropped, so 1234 gives 12.
TEST_F(TenTenSceneTest, GameOverWith1234PointsEarnsTwelveExperience) {
    open();
    const int levelBefore = db()->getPlayerLevel();
    const int expBefore = db()->getPlayerExp();
    game->addToScore(1234);
    game->gameOver();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(labelText(panelChild(TenTenScene::XP_LABEL_TAG)), "+12XP");
    EXPECT_EQ(labelText(panelChild(TenTenScene::PANEL_SCORE_TAG)), "1234");
    // 12 experience from level 0 (10 needed) rises one level with 2 left over.
    EXPECT_EQ(db()->getPlayerLevel(), levelBefore + 1);
    EXPECT_EQ(db()->getPlayerExp(), expBefore + 12 - CollectionDB::expForLevel(levelBefore));
    EXPECT_EQ(host->argumentsOf(host_method::SEND_EVENT).back(), "com.kv.tten.on_map");
}

// 99 points are less than one experience. The label is then absent altogether, not shown as
// "+0XP", and the button menu appears without a level-up dialog before it.
TEST_F(TenTenSceneTest, RunUnderHundredPointsShowsNoExperienceLabel) {
    open();
    game->addToScore(99);
    game->gameOver();
    EXPECT_EQ(panelChild(TenTenScene::XP_LABEL_TAG), nullptr);
    EXPECT_EQ(db()->getPlayerExp(), 0);
    EXPECT_EQ(db()->getPlayerLevel(), 0);
    frames(60);
    EXPECT_TRUE(panelChild(TenTenScene::PANEL_MENU_TAG)->isVisible());
}

TEST_F(TenTenSceneTest, CrownHintNamesTheNextThreshold) {
    struct Case {
        int best;
        int target;  // 0: no hint
    };
    // A best equal to a threshold counts as reached: 499 still aims at 500, but 500 already aims
    // at 1000. From 4000 on there is no further crown, so no hint node is made.
    for (const Case k :
         {Case{499, 500}, Case{500, 1000}, Case{3999, 4000}, Case{4000, 0}, Case{0, 500}}) {
        // The best is written straight into the settings, past the store, which is why the store
        // is restarted before the scene opens.
        settings()->setIntegerForKey("com.kv.tten.hscore", k.best);
        restartStore();
        open();
        game->gameOver();
        const auto* crown =
            dynamic_cast<const engine::RichText*>(panelChild(TenTenScene::CROWN_HINT_TAG));
        if (k.target == 0) {
            EXPECT_EQ(crown, nullptr) << k.best;
        } else {
            ASSERT_NE(crown, nullptr) << k.best;
            EXPECT_EQ(crown->getPlainText(),
                      "Next crown at " + std::to_string(k.target) + " points");
        }
        director->reset();
    }
}

TEST_F(TenTenSceneTest, ALongCrownLineStaysBetweenTheScoreAndTheButtons) {
    for (const char* language : {"en", "de", "es", "fr", "pl"}) {
        LanguageManager::getInstance()->loadForLanguage(language);
        // 1500 lies below the last threshold of 4000, so a crown line exists to be measured in
        // every language.
        settings()->setIntegerForKey("com.kv.tten.hscore", 1500);
        restartStore();
        open();
        game->gameOver();
        frames(60);
        const engine::Rect crown = panelChild(TenTenScene::CROWN_HINT_TAG)->getBoundingBox();
        const engine::Rect score = panelChild(TenTenScene::PANEL_SCORE_TAG)->getBoundingBox();
        const engine::Rect repeat = panelButton(TenTenScene::REPEAT_BUTTON_TAG)->getBoundingBox();
        // The y axis points up, so the line lies below the score when its top edge is under the
        // score's bottom edge, and above the buttons when its bottom edge is over their top.
        EXPECT_LT(crown.getMaxY(), score.getMinY()) << language;
        EXPECT_GT(crown.getMinY(), repeat.getMaxY()) << language;
        director->reset();
    }
    // The language manager is a shared singleton, so English is put back for tests that compare
    // English text, such as the crown hint above.
    LanguageManager::getInstance()->loadForLanguage("en");
}

TEST_F(TenTenSceneTest, FinishedRunsSendTheirMilestones) {
    settings()->setIntegerForKey("kv.p.1010.donelevelsfb", 2);
    settings()->setIntegerForKey("kv.p.tan.donelevelsfb", 193);
    open();
    game->gameOver();  // third run: 193 + 2 x 3 reaches 199, not yet 200
    EXPECT_EQ(host->argumentsOf(host_method::SEND_FB_EVENT),
              std::vector<std::string>{"blocks_3_gameover"});
    tap(panelButton(TenTenScene::REPEAT_BUTTON_TAG));
    frames(60);
    // The total goes from 199 to 193 + 2 x 4 = 201 and never equals 200, so the event depends on
    // reaching or passing 200. The stored lvl200 flag records that it was sent.
    game->gameOver();  // fourth run: no milestone of its own, and the level-200 event once
    EXPECT_EQ(host->argumentsOf(host_method::SEND_FB_EVENT),
              (std::vector<std::string>{"blocks_3_gameover", "total_level_end_200"}));
    EXPECT_EQ(settings()->getIntegerForKey("kv.p.1010.donelevelsfb"), 4);
    EXPECT_TRUE(settings()->getBoolForKey("kv.p.stats.lvl200"));
}

TEST_F(TenTenSceneTest, ContinueSpendsAHintClearsFourLinesAndIsOfferedOncePerRun) {
    open();
    const int hints = db()->getHintNumber();
    ASSERT_GE(hints, 1);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) fill(c, r);
    game->addToScore(321);
    game->gameOver();
    frames(60);
    engine::Node* cont = panelButton(TenTenScene::CONTINUE_BUTTON_TAG);
    ASSERT_NE(cont, nullptr);
    tap(cont);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(game->isContinued());
    EXPECT_EQ(db()->getHintNumber(), hints - 1);
    // Four lines of ten leave the full board of 100 with 60 cells. That holds only for parallel
    // lines, since a crossing row and column would share a cell.
    EXPECT_EQ(board->filledCellCount(), 60);
    // The cleared lines earn nothing; the score carries over unchanged.
    EXPECT_EQ(game->getScore(), 321);
    EXPECT_TRUE(game->getTopMenu()->isVisible());
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(game->getOffered(slot), nullptr);

    game->gameOver();
    frames(60);
    EXPECT_EQ(panelButton(TenTenScene::CONTINUE_BUTTON_TAG), nullptr);
    EXPECT_NE(panelButton(TenTenScene::REPEAT_BUTTON_TAG), nullptr);
    tap(panelButton(TenTenScene::REPEAT_BUTTON_TAG));  // a new run may continue again
    EXPECT_FALSE(game->isContinued());
    EXPECT_EQ(game->getScore(), 0);
    game->gameOver();
    EXPECT_NE(panelButton(TenTenScene::CONTINUE_BUTTON_TAG), nullptr);
}

TEST_F(TenTenSceneTest, TheButtonRowStaysInsideTheBoxWithRoomBetweenTheButtons) {
    open();
    game->gameOver();
    frames(60);
    engine::Node* cont = panelButton(TenTenScene::CONTINUE_BUTTON_TAG);
    engine::Node* repeat = panelButton(TenTenScene::REPEAT_BUTTON_TAG);
    engine::Node* toMenu = panelButton(TenTenScene::PANEL_MENU_BUTTON_TAG);
    ASSERT_NE(cont, nullptr);
    // The button's scale may be animated and its bounding box follows the scale, so the action is
    // stopped and the scale set to 1 before the gaps are measured.
    cont->stopAllActions();
    cont->setScale(1);
    const engine::Rect c = cont->getBoundingBox();
    EXPECT_LE(c.getMaxX(),
              panelChild(TenTenScene::PANEL_MENU_TAG)->getParent()->getContentSize().width);
    EXPECT_FLOAT_EQ(c.getMinX() - repeat->getBoundingBox().getMaxX(),
                    repeat->getBoundingBox().getMinX() - toMenu->getBoundingBox().getMaxX())
        << "Continue sits beside Repeat as the menu button does on its other side";
}

TEST_F(TenTenSceneTest, NoHintsMeansNoContinue) {
    db()->setHintNumber(0);
    open();
    game->gameOver();
    EXPECT_EQ(panelButton(TenTenScene::CONTINUE_BUTTON_TAG), nullptr);
}

// Reaching the need exactly is enough to rise a level. The panel's buttons stay hidden from
// gameOver() until the dialog is confirmed, so the player cannot leave or repeat underneath it.
TEST_F(TenTenSceneTest, LevelUpOpensItsDialogAndOkayBringsThePanelBack) {
    open();
    game->addToScore(1000);  // 10 experience: exactly level 0's need
    game->gameOver();
    EXPECT_FALSE(panelChild(TenTenScene::PANEL_MENU_TAG)->isVisible());
    frames(45);
    engine::Node* dialog = game->getChildByTag(TenTenScene::LEVEL_UP_DIALOG_TAG);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(soundsPlayed("levelUp.mp3"), 1);
    frames(70);
    engine::Node* menu = dialog->getChildByTag(605);
    EXPECT_EQ(menu->getChildByTag(600), nullptr);  // no cancel button
    tap(menu->getChildByTag(601));
    EXPECT_EQ(game->getChildByTag(TenTenScene::LEVEL_UP_DIALOG_TAG), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(panelChild(TenTenScene::PANEL_MENU_TAG)->isVisible());
}

TEST_F(TenTenSceneTest, MenuButtonOfThePanelFadesToTheTitle) {
    open();
    game->gameOver();
    frames(60);
    // Kept only to compare addresses after the fade; it is not dereferenced once the scene has
    // been left.
    engine::Scene* blocktris = director->getRunningScene();
    tap(panelButton(TenTenScene::PANEL_MENU_BUTTON_TAG));
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(director->getRunningScene()), nullptr);
    frames(90);
    EXPECT_NE(director->getRunningScene(), blocktris);
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(director->getRunningScene()), nullptr);
}
