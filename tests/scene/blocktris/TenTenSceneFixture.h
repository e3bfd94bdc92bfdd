/*
 * Gives the Blocktris tests a common base class that starts from clean state, opens a scene and
 * plays it by touch. SetUp resets the process-wide singletons (settings, host registry, director,
 * stores), and TearDown drops the scene and the stores again. open() then builds the scene and
 * keeps its layer and board in game and board, which the input and lookup helpers use, so it has
 * to come before them unless a test sets game itself. Time moves only when frames() steps the
 * director; drag() and tap() step it on their own.
 */
#pragma once
// A Blocktris scene over a fresh settings store, the built art and English texts, with a fake
// host recording every call and the recording audio back end. Touches go through the event
// dispatcher exactly as a player's would; frames are stepped at 1/60 s.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenScene.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"
#include "game/host/FakeHost.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/SceneFlowTable.h"
#include "game/shell/TangramRegisterView.h"
#include "game/tangram/TangramDB.h"

class TenTenSceneTest : public ::testing::Test {
protected:
    // A fixed seed gives whatever draws on std::rand the same sequence in each test.
    static constexpr unsigned int SEED = 4242;
    static constexpr const char* TUTORIAL_KEY = "com.kv.tten.tutorial";

    // The process id keeps test processes that run side by side from sharing one settings file.
    // Tests within one process do share it, which is why SetUp clears it.
    static std::string scratchDir() {
        return ::testing::TempDir() + "blocktris_scene_" + std::to_string(getpid());
    }

    void SetUp() override {
        fillSceneFlow();  // the screens switch through the flow table
        connectPuzzleRegister();
        std::srand(SEED);
        // The directory must exist before the settings file is opened in it.
        std::filesystem::create_directories(scratchDir());
        engine::FileUtils::getInstance()->setSearchPaths({scratchDir(), TC_ASSET_DIR});
        engine::setDeviceLanguageOverride("en");
        ASSERT_TRUE(engine::Settings::getInstance()->open(scratchDir() + "/settings.db"));
        engine::Settings::getInstance()->clear();
        // The plists are named without a path and are found through the search paths set above, so
        // this cannot move ahead of them.
        auto* frames = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("interface-0001-default.plist"));
        ASSERT_TRUE(frames->addSpriteFramesWithFile("mtangram-0001-default.plist"));
        engine::Audio::getInstance()->setBackend(nullptr);
        ZelInterface::hostRegistry().clear();
        host = std::make_unique<FakeHost>();
        host->install(ZelInterface::hostRegistry());
        director = engine::Director::getInstance();
        director->reset();
        // Frame and design size are equal, so the scale is 1 and a design unit is one pixel.
        director->setFrameSize(engine::Size(1080, 1920));
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH);
        // Comes after the settings were cleared, so the stores start without anything left by an
        // earlier test.
        restartStore();
    }

    void TearDown() override {
        // The scene goes first, while the stores and the host it may still use exist. The registry
        // is cleared last, but before the fixture destroys the host, so it keeps no reference to a
        // dead one.
        director->reset();
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        ZelInterface::hostRegistry().clear();
    }

    // Throws away what the stores hold in memory and creates the collection store anew. The
    // settings stay open and untouched, so a value survives this call only if it was written
    // there.
    static void restartStore() {
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        CollectionDB::sharedDB();
    }
    static CollectionDB* db() { return CollectionDB::sharedDB(); }
    static engine::Settings* settings() { return engine::Settings::getInstance(); }

    /// Opens the Blocktris scene with the stored tutorial step (4: a free run).
    void open(int storedTutorialStep = 4) {
        // Written before the scene is created, because the scene takes its starting step from the
        // settings.
        settings()->setIntegerForKey(TUTORIAL_KEY, storedTutorialStep);
        engine::Scene* scene = TenTenScene::createScene();
        director->runWithScene(scene);
        game = dynamic_cast<TenTenScene*>(scene->getChildren().front());
        // A failed ASSERT leaves open() and not the calling test; it also requires the function to
        // return void.
        ASSERT_NE(game, nullptr);
        board = game->getBoard();
        frames(30);  // the deal flies in
    }

    void frames(int count) {
        // Steps of fixed length make time independent of the machine: 60 frames are one second of
        // game time.
        for (int i = 0; i < count; ++i) director->step(1.0f / 60.0f);
    }

    engine::EventDispatcher* dispatcher() { return director->getEventDispatcher(); }

    engine::Vec2 slotCentre(int slot) const {
        const engine::Sprite* frame = game->getSlotFrame(slot);
        const engine::Size size = frame->getContentSize();
        return frame->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    /// Grabs the piece of `slot`, carries it so its box's lower-left cell is over (column, row)
    /// and lets go. Returns whether the piece left its slot (was placed).
    bool drag(int slot, int column, int row) {
        TenTenTileSeq* piece = game->getOffered(slot);
        // An empty slot counts as a drag that placed nothing.
        if (!piece) return false;
        // Holds a reference through the whole drag. A placed piece could otherwise be freed and
        // its address reused by a newly dealt one, and the comparison at the end would take the
        // two for the same piece.
        engine::RefPtr<TenTenTileSeq> keep(piece);
        engine::Touch touch(++touchId, slotCentre(slot));
        dispatcher()->dispatchTouchBegan(&touch);
        frames(60);  // the grab animation settles at board scale
        // Asked for after the grab has settled, so the drop point fits the piece at its final
        // scale.
        touch.moveTo(game->dropPointFor(piece, column, row));
        dispatcher()->dispatchTouchMoved(&touch);
        dispatcher()->dispatchTouchEnded(&touch);
        frames(1);
        // A changed pointer means placed, whether the slot is now empty or already holds a piece
        // of the next deal.
        return game->getOffered(slot) != piece;
    }

    /// Taps the centre of a node on screen.
    void tap(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        engine::Touch touch(
            ++touchId, node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        dispatcher()->dispatchTouchBegan(&touch);
        dispatcher()->dispatchTouchEnded(&touch);
        frames(1);
    }

    void fill(int column, int row) {
        board->addTile(TenTenTile::create(0, TenTenTile::FADE_OPAQUE), column, row);
    }

    /// The board full except `holes`.
    template <typename Holes>
    void fillExcept(const Holes& holes) {
        board->clearMap();
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 10; ++r) {
                bool hole = false;
                // Holes can be any range of pairs with the column first and the row second. An
                // empty range fills all 100 cells.
                for (const auto& h : holes) hole = hole || (h.first == c && h.second == r);
                if (!hole) fill(c, r);
            }
        }
    }

    engine::Node* panel() const { return game->getChildByTag(TenTenScene::LEVEL_END_TAG); }
    // Walks from the panel to its box to the child and gives null as soon as one is absent, so a
    // test may ask before the panel is open.
    engine::Node* panelChild(int tag) const {
        engine::Node* p = panel();
        engine::Node* box = p ? p->getChildByTag(TenTenScene::PANEL_BOX_TAG) : nullptr;
        return box ? box->getChildByTag(tag) : nullptr;
    }
    engine::Node* panelButton(int tag) const {
        engine::Node* menu = panelChild(TenTenScene::PANEL_MENU_TAG);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }

    /// Sprites on the scene layer showing the frame `frameName`.
    int spritesShowing(const std::string& frameName) const {
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        int count = 0;
        // Looks at direct children of the layer; a sprite nested deeper is not counted.
        for (const engine::Node* child : game->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() == frame) ++count;
        }
        return count;
    }

    int soundsPlayed(const std::string& file) {
        auto* rec =
            dynamic_cast<engine::RecordingAudioBackend*>(engine::Audio::getInstance()->backend());
        // Without a recording back end the result is -1, which matches no expected count, not even
        // zero.
        return rec ? rec->countCalls("play", file) : -1;
    }

    engine::Director* director = nullptr;
    // Borrowed from the running scene. Both go stale when the director is reset or the scene
    // replaced, until open() sets them again.
    TenTenScene* game = nullptr;
    TenTenMap* board = nullptr;
    std::unique_ptr<FakeHost> host;
    // Raised before use, so the first touch has id 1 and no two touches of a test share an id.
    int touchId = 0;
};
