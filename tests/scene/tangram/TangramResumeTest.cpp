// A Tangram map in progress is stored after every move and comes back with its pieces, hints
// and undo order; a solved or abandoned map, or one whose file changed, leaves nothing.
#include <vector>

#include "TangramSceneFixture.h"
#include "game/progress/GameInProgress.h"

using StoredMap = GameInProgress::TangramRun;

namespace {
// The next process: the scene gone, the store read afresh from the same file.
void restartProcess(engine::Director* director) {
    director->reset();
    engine::AutoreleasePool::instance().drain();
    CollectionDB::destroyInstance();
    CollectionDB::sharedDB();
}
}  // namespace

TEST_F(TangramSceneTest, PlacementsHintAndUndoOrderComeBackAfterARestart) {
    db()->setHintNumber(2);
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(3));
    ASSERT_TRUE(piece(0)->dropAt(6, 0, true));  // elsewhere than its own solution
    ASSERT_TRUE(place(1));
    scene->useHint();
    frames(1);
    const StoredMap shown = scene->currentMap();
    ASSERT_FALSE(shown.undo.empty());
    const auto loaded = GameInProgress::loadTangram();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, shown);

    int hinted = 0;
    for (const auto& p : shown.pieces) hinted += p.byHint ? 1 : 0;
    EXPECT_EQ(hinted, 1);

    restartProcess(director);
    buildRegister();
    engine::Scene* resumed = TangramScene::createResumed(*GameInProgress::loadTangram());
    scene = dynamic_cast<TangramScene*>(resumed);
    ASSERT_NE(scene, nullptr);
    director->runWithScene(scene);
    frames(1);
    map = scene->getMap();
    bar = scene->getTopBar();
    EXPECT_EQ(scene->currentMap(), shown);
    EXPECT_EQ(piece(0)->getPlacedPos(), engine::Vec2(6, 0));
    EXPECT_TRUE(button(CollectionTopMenu::UNDO_BUTTON_TAG)->isEnabled());
    tap(button(CollectionTopMenu::UNDO_BUTTON_TAG));  // undo works as before the kill
    EXPECT_FALSE(piece(shown.undo.back())->isPlaced());
    frames(1);
    const std::vector<int> afterUndo(shown.undo.begin(), shown.undo.end() - 1);
    EXPECT_EQ(GameInProgress::loadTangram()->undo, afterUndo);
}

TEST_F(TangramSceneTest, ASolvedMapAndOneLeftThroughTheBackKeyLeaveNothingToResume) {
    open(ENTRY_FXW, 0);
    ASSERT_TRUE(place(map->tiles.front()->getTileId()));
    frames(1);
    ASSERT_EQ(GameInProgress::stored(), GameInProgress::Game::TANGRAM);
    solveAndWaitForPanel();
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::NONE);

    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(2));
    frames(1);
    ASSERT_EQ(GameInProgress::stored(), GameInProgress::Game::TANGRAM);
    backKey();  // undoes the piece
    backKey();  // leaves for the map grid
    frames(2);
    EXPECT_TRUE(leftForTitle());
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::NONE);
}

TEST_F(TangramSceneTest, AStoredMapThatNoLongerFitsItsFileIsRefused) {
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(2));
    frames(1);
    const StoredMap good = scene->currentMap();
    struct Case {
        const char* what;
        void (*spoil)(StoredMap&);
    };
    const std::vector<Case> cases = {
        {"the map file changed", [](StoredMap& m) { m.fingerprint ^= 1; }},
        {"a piece more than the map has", [](StoredMap& m) { m.pieces.emplace_back(); }},
        {"a piece off the silhouette",
         [](StoredMap& m) {
             for (auto& p : m.pieces) {
                 if (p.placed) p.x = 40;
             }
         }},
        {"a map past the world's last", [](StoredMap& m) { m.map = 9; }},
        {"an entry past the pack's last", [](StoredMap& m) { m.entry = 999; }},
    };
    for (const Case& c : cases) {
        StoredMap bad = good;
        c.spoil(bad);
        restartProcess(director);
        buildRegister();
        EXPECT_EQ(TangramScene::createResumed(bad), nullptr) << c.what;
    }
}
