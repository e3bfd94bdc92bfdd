// A Blocktris run stored after every move comes back exactly as it was; a run that ended, or a
// stored state that does not fit the game, leaves nothing to resume.
#include <vector>

#include "TenTenSceneFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "game/progress/GameInProgress.h"

using StoredRun = GameInProgress::BlocktrisRun;

namespace {
// A refused run yields a null scene, so null is passed on instead of being dereferenced. For a
// real scene the game layer has to be its first child, since front() is what gets cast.
TenTenScene* layerOf(engine::Scene* scene) {
    return scene ? dynamic_cast<TenTenScene*>(scene->getChildren().front()) : nullptr;
}
}  // namespace

TEST_F(TenTenSceneTest, EveryPlacementStoresTheRunAndAResumedSceneShowsItExactly) {
    db()->set1010Highscore(10);
    open();
    board->clearMap();
    // Columns 5 to 9 of row 0 are taken, so the piece dropped at column 0 has to cover columns 0
    // to 4 to close the row. The line alone is worth 10 points, and the cells placed lift the
    // score over the best of 10.
    for (int c = 5; c < 10; ++c) fill(c, 0);
    game->addSeq(5, 1, 0);  // clears row 0 and passes the best
    game->addSeq(7, 2, 1);
    frames(30);
    ASSERT_TRUE(drag(0, 0, 0));
    ASSERT_TRUE(drag(1, 3, 4));
    // Two of the three offers are used here. The third must stay, because the checks below need a
    // slot that is still filled next to two that are empty.
    const StoredRun shown = game->currentRun();
    ASSERT_EQ(GameInProgress::stored(), GameInProgress::Game::BLOCKTRIS);
    const auto loaded = GameInProgress::loadBlocktris();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, shown);
    EXPECT_TRUE(loaded->offers[0].used && loaded->offers[1].used && !loaded->offers[2].used);
    EXPECT_TRUE(loaded->highscoreBeaten);
    EXPECT_EQ(loaded->score, game->getScore());

    // The next process: a fresh store over the same file.
    director->reset();
    restartStore();
    engine::Scene* scene = TenTenScene::createResumedScene(*GameInProgress::loadBlocktris());
    TenTenScene* resumed = layerOf(scene);
    ASSERT_NE(resumed, nullptr);
    director->runWithScene(scene);
    // No frame has been stepped since the scene was started, so the resumed state has to be
    // complete at once and not after a deal animation.
    EXPECT_EQ(resumed->currentRun(), shown);
    EXPECT_EQ(resumed->getScoreLabel()->getString(), std::to_string(shown.score));
    EXPECT_EQ(resumed->getOffered(0), nullptr);
    ASSERT_NE(resumed->getOffered(2), nullptr);
    EXPECT_EQ(resumed->getOffered(2)->look, shown.offers[2].look);
}

// Opening the scene already stores a run, so each half first sees BLOCKTRIS and then NONE. Without
// that first check, a store that was empty from the start would pass too.
TEST_F(TenTenSceneTest, TheRunEndsForGoodAtGameOverRestartAndMenu) {
    open();
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::BLOCKTRIS);  // the deal is stored
    game->gameOver();
    frames(1);
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::NONE);

    open();
    ASSERT_EQ(GameInProgress::stored(), GameInProgress::Game::BLOCKTRIS);
    game->onBackKey();  // leaves for the title: the run is abandoned
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::NONE);
}

TEST_F(TenTenSceneTest, APreparedScreenNeverTouchesTheStoredRun) {
    open();
    // Taken as a copy before the prepared scene runs, so the later load is compared with the old
    // state. Dereferencing the optional relies on open() having stored its deal.
    const StoredRun stored = *GameInProgress::loadBlocktris();
    director->runWithScene(TenTenScene::createPreparedScene({{{0, 0, 0}}, {{2, 0}}}));
    frames(2);
    EXPECT_EQ(*GameInProgress::loadBlocktris(), stored);
}

TEST_F(TenTenSceneTest, AStoredRunOutsideTheGamesRangesIsRefused) {
    StoredRun good;
    // The unspoiled run has to be accepted first, otherwise the refusals below could come from the
    // base values.
    good.looks.fill(-1);
    good.offers[0] = {false, 4, 1, 3};
    ASSERT_TRUE(TenTenScene::runFits(good));
    struct Case {
        const char* what;
        void (*spoil)(StoredRun&);
    };
    // Each entry damages a single value. Tutorial step 4 is past the end because a running scene
    // knows steps 1 to 3 and uses 0 for a free run; 4 occurs just in the settings, for a finished
    // tutorial.
    const std::vector<Case> cases = {
        {"unknown piece type", [](StoredRun& r) { r.offers[0].type = 21; }},
        {"unknown piece look", [](StoredRun& r) { r.offers[0].look = 9; }},
        {"unknown tile look", [](StoredRun& r) { r.looks[17] = 7 * 256; }},
        {"negative score", [](StoredRun& r) { r.score = -1; }},
        {"tutorial step past the end", [](StoredRun& r) { r.tutorialStep = 4; }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one case's damage out of the next.
        StoredRun bad = good;
        c.spoil(bad);
        EXPECT_FALSE(TenTenScene::runFits(bad)) << c.what;
        EXPECT_EQ(TenTenScene::createResumedScene(bad), nullptr) << c.what;
    }
}

TEST_F(TenTenSceneTest, AStoredRunOfAnotherVersionOrWithADamagedValueIsDropped) {
    open();
    settings()->setIntegerForKey("resume.version", GameInProgress::VERSION + 1);
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::NONE);
    EXPECT_FALSE(GameInProgress::loadBlocktris().has_value());

    // The version is put back so that the load gets as far as the damaged rotation; with the wrong
    // version it would be refused before that.
    settings()->setIntegerForKey("resume.version", GameInProgress::VERSION);
    settings()->setIntegerForKey("resume.tten.offer.1.rotation", 9);
    // Counted right before the load, so the one extra line below is the load's own report.
    const int lines = engine::logLineCount();
    EXPECT_FALSE(GameInProgress::loadBlocktris().has_value());
    EXPECT_EQ(engine::logLineCount(), lines + 1);
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::NONE);  // dropped, not kept
}
