#pragma once
// The title scene (and the consent screen) over a fresh settings store, the built art, the
// shipped register and English texts, with a fake host recording every call and the recording
// audio back end. Touches go through the event dispatcher; frames are stepped at 1/60 s.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/host/FakeHost.h"
#include "game/host/HostMethods.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/SceneFlowTable.h"
#include "game/shell/TangramRegisterView.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramWorld.h"
#include "game/ui/CollectionTitle.h"
#include "game/ui/ZelCrossPromoData.h"

class TitleTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    static std::string scratchDir() {
        return ::testing::TempDir() + "title_scene_" + std::to_string(getpid());
    }

    void SetUp() override {
        fillSceneFlow();  // the screens switch through the flow table
        connectPuzzleRegister();
        std::srand(7);
        std::filesystem::create_directories(scratchDir());
        engine::FileUtils::getInstance()->setSearchPaths({scratchDir(), TC_ASSET_DIR});
        engine::setDeviceLanguageOverride("en");
        ASSERT_TRUE(engine::Settings::getInstance()->open(scratchDir() + "/settings.db"));
        engine::Settings::getInstance()->clear();
        auto* frames = engine::SpriteFrameCache::getInstance();
        for (const char* sheet : {"col_title-0001-default.plist", "interface-0001-default.plist",
                                  "mtangram-0001-default.plist", "sheet_priv.plist"})
            ASSERT_TRUE(frames->addSpriteFramesWithFile(sheet));
        engine::Audio::getInstance()->setBackend(nullptr);
        ZelInterface::hostRegistry().clear();
        ZelInterface::setCanShowAds(true);
        host = std::make_unique<FakeHost>();
        host->setAnswers(host_method::BANNER_RATIO, {HostValue(0.0f)});
        host->install(ZelInterface::hostRegistry());
        // Only the cross-promotion tests let a run ask for the overlay.
        ZelCrossPromoData::getInstance()->askedThisRun = true;
        director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(engine::Size(1080, 1920));
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH);
        restartStore();
    }

    void TearDown() override {
        director->reset();
        ZelInterface::setCanShowAds(true);
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        ZelInterface::hostRegistry().clear();
        engine::setDeviceLanguageOverride("en");
    }

    static void restartStore() {
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        CollectionDB::sharedDB();
    }
    static CollectionDB* db() { return CollectionDB::sharedDB(); }
    static engine::Settings* settings() { return engine::Settings::getInstance(); }

    /// Builds the title in `mode`, runs it and steps one frame so it is on screen.
    CollectionTitle* open(int mode = 0) {
        CollectionTitle* built = CollectionTitle::create(mode);
        EXPECT_NE(built, nullptr);
        director->runWithScene(built);
        frames(1);
        title = built;
        return built;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) director->step(FRAME);
    }

    engine::EventDispatcher* dispatcher() { return director->getEventDispatcher(); }

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
    }

    /// Presses and releases at a world point, then steps one frame.
    void tapAt(const engine::Vec2& point) {
        engine::Touch touch(++touchId, point);
        dispatcher()->dispatchTouchBegan(&touch);
        dispatcher()->dispatchTouchEnded(&touch);
        frames(1);
    }
    void tap(const engine::Node* node) { tapAt(centreOf(node)); }

    int soundsPlayed(const std::string& file) {
        auto* rec =
            dynamic_cast<engine::RecordingAudioBackend*>(engine::Audio::getInstance()->backend());
        return rec ? rec->countCalls("play", file) : -1;
    }

    /// Marks every map of register world `worldIndex` solved.
    static void solveWorld(int worldIndex) {
        TangramWorld* world = TangramDB::getInstance()->getWorld(worldIndex);
        ASSERT_NE(world, nullptr);
        // A solved map counts for the world being played.
        TangramDB::getInstance()->setActiveWorldIndex(worldIndex);
        for (int i = 0; i < world->getMapCount(); ++i) world->getMap(i)->setDone(world->getName());
    }

    engine::Director* director = nullptr;
    CollectionTitle* title = nullptr;
    std::unique_ptr<FakeHost> host;
    int touchId = 0;
};
