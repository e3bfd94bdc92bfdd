#pragma once
// A Tangram play scene over a fresh settings store, the built art and English texts, a fake
// host recording every call and the recording audio back end. The register holds two small
// worlds of fixture maps under the catalogue's first two entries: "fx" (maps "seven": seven
// unit squares in a row, "fixed": three squares, the middle one fixed) and "fxw" (three maps
// of two squares). Frames are stepped at 1/60 s; touches go through the event dispatcher.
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
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/host/FakeHost.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/SceneFlowTable.h"
#include "game/shell/TangramRegisterView.h"
#include "game/tangram/CollectionTopMenu.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramScene.h"
#include "game/tangram/TangramTile.h"
#include "game/tangram/TangramWorld.h"

class TangramSceneTest : public ::testing::Test {
protected:
    static constexpr unsigned int SEED = 4242;
    static constexpr int ENTRY_FX = 0;   ///< catalogue entry (pack 0) playing world "fx"
    static constexpr int ENTRY_FXW = 1;  ///< ... and world "fxw"

    static std::string scratchDir() {
        return ::testing::TempDir() + "tangram_scene_" + std::to_string(getpid());
    }

    void SetUp() override {
        fillSceneFlow();  // the screens switch through the flow table
        connectPuzzleRegister();
        std::srand(SEED);
        std::filesystem::create_directories(scratchDir());
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(TC_TEST_DIR) + "/scene/tangram/fixtures", TC_ASSET_DIR});
        engine::setDeviceLanguageOverride("en");
        ASSERT_TRUE(engine::Settings::getInstance()->open(scratchDir() + "/settings.db"));
        engine::Settings::getInstance()->clear();
        auto* frames = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("interface-0001-default.plist"));
        ASSERT_TRUE(frames->addSpriteFramesWithFile("mtangram-0001-default.plist"));
        engine::Audio::getInstance()->setBackend(nullptr);
        ZelInterface::hostRegistry().clear();
        host = std::make_unique<FakeHost>();
        host->setAnswers("getBannerRatio", {HostValue(0.0f)});
        host->install(ZelInterface::hostRegistry());
        ZelInterface::setCanShowAds(true);
        director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(engine::Size(1080, 1920));
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH);
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        CollectionDB::sharedDB();
        buildRegister();
    }

    void TearDown() override {
        director->reset();
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        ZelInterface::hostRegistry().clear();
        engine::AutoreleasePool::instance().drain();
    }

    static CollectionDB* db() { return CollectionDB::sharedDB(); }
    static engine::Settings* settings() { return engine::Settings::getInstance(); }

    /// Replaces the shipped register by the fixture worlds, at the indexes the catalogue's
    /// first two entries point to.
    void buildRegister() {
        const CollectionPackage* pack = db()->getPackage(0);
        ASSERT_NE(pack, nullptr);
        ASSERT_GE(pack->entries.size(), 2u);
        const int fxIndex = pack->entries[ENTRY_FX].worldIndex;
        const int fxwIndex = pack->entries[ENTRY_FXW].worldIndex;
        TangramDB::destroyInstance();
        TangramDB* reg = TangramDB::getInstance();
        for (int i = 0; i <= std::max(fxIndex, fxwIndex); ++i) {
            const std::string name = i == fxIndex    ? "fx"
                                     : i == fxwIndex ? "fxw"
                                                     : "pad" + std::to_string(i);
            std::unique_ptr<TangramWorld> world = TangramWorld::createWorld(name);
            const std::vector<std::string> maps =
                name == "fx"    ? std::vector<std::string>{"seven", "fixed"}
                : name == "fxw" ? std::vector<std::string>{"1", "2", "3"}
                                : std::vector<std::string>{};
            for (const std::string& m : maps) {
                TangramMap* map = TangramMap::create();
                map->setName(m);
                world->addMap(map);
            }
            reg->appendWorld(std::move(world));
        }
        reg->enableMagnetFunc(true);
    }

    /// Opens map `mapIndex` of catalogue entry `entry` (pack 0) as the map menu would.
    void open(int entry, int mapIndex) {
        db()->setParcelID(0);
        db()->packEntryIndex = entry;
        db()->mapIndex = mapIndex;
        db()->transferStartData();
        scene = TangramScene::create();
        ASSERT_NE(scene, nullptr);
        director->runWithScene(scene);
        frames(1);
        bar = scene->getTopBar();
        map = scene->getMap();
        ASSERT_NE(map, nullptr);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) director->step(1.0f / 60.0f);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f) + 1); }

    /// The piece with map-file id `id`.
    TangramTile* piece(int id) const {
        for (TangramTile* t : map->tiles) {
            if (t->getTileId() == id) return t;
        }
        ADD_FAILURE() << "no piece " << id;
        return nullptr;
    }
    int indexOf(int id) const {
        for (std::size_t i = 0; i < map->tiles.size(); ++i) {
            if (map->tiles[i]->getTileId() == id) return static_cast<int>(i);
        }
        return -1;
    }
    /// Drops piece `id` at its solution through the placement tests.
    bool place(int id) {
        TangramTile* t = piece(id);
        return t->dropAt(static_cast<int>(t->getSolutionPos().x),
                         static_cast<int>(t->getSolutionPos().y), true);
    }
    /// Places every movable piece at its solution.
    void solve() {
        for (TangramTile* t : std::vector<TangramTile*>(map->tiles)) {
            if (t->isEnabled() && !t->isPlaced()) place(t->getTileId());
        }
    }

    /// World point where the finger must be for `t`'s held image to lie over grid (gx, gy).
    engine::Vec2 fingerFor(TangramTile* t, int gx, int gy) {
        const float h = t->getTileRect().size.height;
        const engine::Vec2 board(gx * 96.0f, (map->getMapHeight() - gy - h) * 96.0f);
        const engine::Vec2 corner =
            t->convertToNodeSpace(map->getBoardNode()->convertToWorldSpace(board));
        const float k = map->getScale() / t->getScale();
        const float lean = (t->getShape().centreOfGravity().x - 0.5f) * 0.5f + 0.5f;
        const float width = t->getGhostSprite()->getContentSize().width;
        return t->convertToWorldSpace(
            engine::Vec2(corner.x + lean * k * width, corner.y - k * 96.0f));
    }
    /// A finger down at `from`, moved to `to` in two steps, lifted.
    void drag(const engine::Vec2& from, const engine::Vec2& to) {
        engine::EventDispatcher* d = director->getEventDispatcher();
        engine::Touch touch(++touchId, from);
        d->dispatchTouchBegan(&touch);
        frames(30);  // the pick-up scales the image to the map
        touch.moveTo((from + to) * 0.5f);
        d->dispatchTouchMoved(&touch);
        touch.moveTo(to);
        d->dispatchTouchMoved(&touch);
        d->dispatchTouchEnded(&touch);
        frames(1);
    }

    /// Taps the centre of a node on screen.
    void tap(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre(size.width / 2, size.height / 2);
        engine::Touch touch(++touchId, node->convertToWorldSpace(centre));
        director->getEventDispatcher()->dispatchTouchBegan(&touch);
        director->getEventDispatcher()->dispatchTouchEnded(&touch);
        frames(1);
    }
    void backKey() {
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::BACK, true);
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::BACK, false);
        frames(1);
    }

    /// A scene change away from the play scene was asked for (or has begun).
    bool leftForTitle() const {
        return director->getNextScene() || director->getRunningScene() != scene;
    }

    engine::MenuItemSprite* button(int tag) const { return bar->getButton(tag); }
    engine::Node* dialog() const { return scene->getChildByTag(CollectionDialog::DIALOG_TAG); }
    engine::Node* dialogButton(int tag) const {
        engine::Node* d = dialog();
        engine::Node* menu = d ? d->getChildByTag(CollectionDialog::DIALOG_MENU_TAG) : nullptr;
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    static std::string textOf(const engine::Node* node) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        return label ? label->getString() : std::string();
    }
    engine::Node* levelEnd() const { return scene->getChildByTag(TangramScene::LEVEL_END_TAG); }
    engine::Node* panelChild(int tag) const {
        engine::Node* root = levelEnd();
        engine::Node* panel =
            root ? root->getChildByTag(TangramLevelEnd::LEVEL_END_PANEL_TAG) : nullptr;
        return panel ? panel->getChildByTag(tag) : nullptr;
    }
    engine::Node* nextButton() const {
        engine::Node* menu = panelChild(TangramLevelEnd::LEVEL_END_MENU_TAG);
        return menu ? menu->getChildByTag(TangramLevelEnd::LEVEL_END_NEXT_TAG) : nullptr;
    }
    /// Solves the map and waits for the level-end panel.
    void solveAndWaitForPanel() {
        solve();
        seconds(TangramScene::LEVEL_END_DELAY + 0.1f);
    }

    engine::Director* director = nullptr;
    TangramScene* scene = nullptr;
    CollectionTopMenu* bar = nullptr;
    TangramMap* map = nullptr;
    std::unique_ptr<FakeHost> host;
    int touchId = 0;
};
