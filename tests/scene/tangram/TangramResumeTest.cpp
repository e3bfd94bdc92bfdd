// A Tangram map in progress is stored after every move and comes back with its pieces, hints
// and undo order; a solved or abandoned map, or one whose file changed, leaves nothing.
#include <algorithm>
#include <cmath>
#include <ostream>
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

// What the player sees of the pieces apart from where they lie: the tray order, and each
// piece's slot, palette colour and decoration.
struct PieceLook {
    int id = 0;
    int colour = 0;
    int seed = 0;
    engine::Rect slot;
    bool operator==(const PieceLook&) const = default;
};
std::vector<PieceLook> looksOf(const TangramMap* map) {
    std::vector<PieceLook> looks;
    for (const TangramTile* t : map->tiles) {
        looks.push_back({t->getTileId(), t->getColourIndex(), t->getLookSeed(), t->getTraySlot()});
    }
    return looks;
}
void PrintTo(const PieceLook& l, std::ostream* os) {
    *os << "{id " << l.id << " colour " << l.colour << " seed " << l.seed << " slot "
        << l.slot.origin.x << "," << l.slot.origin.y << "}";
}
}  // namespace

TEST_F(TangramSceneTest, PlacementsHintAndUndoOrderComeBackAfterARestart) {
    db()->setHintNumber(2);
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(3));
    scene->useHint();
    frames(1);
    // Pieces the drawn hint left in the tray: one goes onto another's spot, not its own.
    std::vector<int> waiting;
    for (const TangramTile* t : map->tiles) {
        if (!t->isPlaced()) waiting.push_back(t->getTileId());
    }
    std::sort(waiting.begin(), waiting.end());
    ASSERT_GE(waiting.size(), 3u);
    const int astray = waiting[0];
    const TangramGridPoint foreign = piece(waiting[1])->getSolutionPos();
    ASSERT_TRUE(
        piece(astray)->dropAt(static_cast<int>(foreign.x), static_cast<int>(foreign.y), true));
    ASSERT_TRUE(place(waiting[2]));
    scene->persistMap();  // as the end of a drag does; these drops were made without one
    frames(1);
    const StoredMap shown = scene->currentMap();
    const std::vector<PieceLook> looked = looksOf(map);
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
    EXPECT_EQ(looksOf(map), looked);  // the same colours and decorations, in the same tray order
    EXPECT_EQ(piece(astray)->getPlacedPos(),
              engine::Vec2(std::trunc(foreign.x), std::trunc(foreign.y)));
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

TEST_F(TangramSceneTest, AMapStoredWithoutItsLooksResumesAndKeepsTheLooksItDrawsThen) {
    open(ENTRY_FX, 0);
    ASSERT_TRUE(place(3));
    frames(1);
    StoredMap older = scene->currentMap();
    for (auto& p : older.pieces) {
        p.colour = -1;
        p.lookSeed = 0;
    }
    older.tray.clear();
    GameInProgress::saveTangram(older);  // as a version that kept no looks left it
    ASSERT_EQ(GameInProgress::loadTangram(), older);

    restartProcess(director);
    buildRegister();
    scene = dynamic_cast<TangramScene*>(TangramScene::createResumed(older));
    ASSERT_NE(scene, nullptr);
    director->runWithScene(scene);
    frames(1);
    map = scene->getMap();
    const StoredMap resumed = scene->currentMap();
    ASSERT_EQ(resumed.pieces.size(), older.pieces.size());
    for (std::size_t i = 0; i < older.pieces.size(); ++i) {
        EXPECT_EQ(resumed.pieces[i].placed, older.pieces[i].placed);
        EXPECT_EQ(resumed.pieces[i].x, older.pieces[i].x);
        EXPECT_GE(resumed.pieces[i].colour, 0);
        EXPECT_GT(resumed.pieces[i].lookSeed, 0);
    }
    EXPECT_EQ(resumed.undo, older.undo);
    EXPECT_EQ(resumed.tray.size(), older.pieces.size());
    EXPECT_EQ(GameInProgress::loadTangram(), resumed);  // the next kill shows these looks again
}
