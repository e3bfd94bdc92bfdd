/*
 * Runs the application shell from launch to title scene against a temporary settings store, a
 * recording audio backend and a fake host, with time advanced by stepping the Director. The
 * fixture resets the singletons around each test, since the shell reaches its settings, audio and
 * databases through them. A stored version number decides the start: without one the assets load
 * during launch, with one a loader scene polls the host until it reports ready. Tests that need a
 * stored version write it, and install the host, before they launch the shell.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/host/FakeHost.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/AppShell.h"
#include "game/tangram/TangramDB.h"

namespace {

// Adds one for each recorded call whose op is "preload"; other ops do not count.
int playedOrPreloaded(const engine::RecordingAudioBackend& audio) {
    int n = 0;
    for (const auto& call : audio.calls()) n += call.op == "preload";
    return n;
}

class AppShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs running at the same time from sharing a
        // store. A file left by an earlier process with the same id is removed before opening.
        dbPath = std::filesystem::temp_directory_path() /
                 ("appshell-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(dbPath);
        engine::Settings::getInstance()->open(dbPath.string());
        engine::FileUtils::getInstance()->setSearchPaths({TC_ASSET_DIR});
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // The raw pointer has to be taken before the move, which empties backend. Audio owns the
        // object from then on, and the fixture only looks at its call list.
        audio = backend.get();
        engine::Audio::getInstance()->setBackend(std::move(backend));
        // Both databases are dropped after the new store is open, so the next use builds them
        // afresh and carries nothing over from an earlier test.
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setFrameSize({1080, 1920});
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        // The registry is shared by the whole process, so a host installed by one test must not
        // answer in the next.
        ZelInterface::hostRegistry().clear();
        // The store is closed before its file is removed.
        engine::Settings::getInstance()->close();
        std::filesystem::remove(dbPath);
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number
        // does not lose a step: 2.5 s gives 150.5, cut to 150 frames.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i)
            engine::Director::getInstance()->step(1.0f / 60.0f);
    }
    std::filesystem::path dbPath;
    engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace

TEST(AppShellRules, AspectRatioPicksTheLayoutRule) {
    struct Case {
        float w, h;
        engine::ResolutionPolicy policy;
    };
    // The rule turns on height divided by width. 2048/1536 is 1.33 and 1400/1000 is exactly 1.4,
    // and both fix the height, so the limit itself belongs to that side. 1920/1080 is 1.78 and
    // fixes the width, while a window wider than tall shows the whole design.
    const Case cases[] = {
        {1536, 2048, engine::ResolutionPolicy::FIXED_HEIGHT},  // 4:3
        {1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH},   // 16:9
        {1000, 1400, engine::ResolutionPolicy::FIXED_HEIGHT},  // exactly 1.4
        {1920, 1080, engine::ResolutionPolicy::SHOW_ALL},      // landscape window: whole design
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppShell::resolutionPolicyFor({c.w, c.h}), c.policy) << c.w << "x" << c.h;
}

TEST_F(AppShellTest, FirstStartLoadsAssetsBeforeTheConsentScene) {
    AppShell shell;
    ASSERT_TRUE(shell.applicationDidFinishLaunching());
    // No step has run since launch, so the load and the preloads must have happened inside
    // applicationDidFinishLaunching itself.
    EXPECT_EQ(shell.assetLoadCount(), 1);
    EXPECT_GT(playedOrPreloaded(*audio), 0);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    // The store is new and holds no version, which reads as 0.
    EXPECT_EQ(CollectionDB::sharedDB()->storedVersion, 0);
}

TEST_F(AppShellTest, ReturningStartWaitsForTheHostAndLoadsOnce) {
    // A stored version makes this a returning start, which goes through the loader scene.
    engine::Settings::getInstance()->setIntegerForKey(AppShell::VERSION_KEY, 2);
    FakeHost host;
    // One answer is used for each poll, so the host becomes ready on the fourth.
    host.setAnswers("finishedInit", {false, false, false, true});
    host.install(ZelInterface::hostRegistry());

    AppShell shell;
    shell.applicationDidFinishLaunching();
    engine::Scene* loader = engine::Director::getInstance()->getRunningScene();
    seconds(2.5f);  // polls in the first frame and a second and two seconds after it
    EXPECT_FALSE(shell.isLoaderDone());
    EXPECT_EQ(shell.assetLoadCount(), 0);
    EXPECT_EQ(host.callCount("finishedInit"), 3);
    // Three refusals so far, so the loader is still the running scene and nothing has been loaded.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), loader);
    // This brings the total to 3.5 s and takes in the poll at three seconds, which gets the answer
    // true.
    seconds(1.0f);  // the fourth poll
    EXPECT_TRUE(shell.isLoaderDone());
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), loader);
    // Running on shows that polling stops after the first true answer and that the assets are not
    // loaded a second time: the counts stay at four and one.
    seconds(3.0f);
    EXPECT_EQ(shell.assetLoadCount(), 1);
    EXPECT_EQ(host.callCount("finishedInit"), 4);
    EXPECT_EQ(CollectionDB::sharedDB()->storedVersion, 2);
}

TEST_F(AppShellTest, AReadyHostGetsTheTitleInTheFirstFrame) {
    engine::Settings::getInstance()->setIntegerForKey(AppShell::VERSION_KEY, 2);
    FakeHost host;
    host.setAnswers("finishedInit", {true});
    host.install(ZelInterface::hostRegistry());
    AppShell shell;
    shell.applicationDidFinishLaunching();
    engine::Scene* loader = engine::Director::getInstance()->getRunningScene();
    // A single frame is enough, because the first poll falls in the first frame and not a second
    // later.
    engine::Director::getInstance()->step(AppShell::FRAME_INTERVAL);
    EXPECT_TRUE(shell.isLoaderDone());
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), loader);
    seconds(2.0f);
    EXPECT_EQ(shell.assetLoadCount(), 1);
    EXPECT_EQ(host.callCount("finishedInit"), 1);
}

TEST_F(AppShellTest, WithoutDrawingNoSheetPixelsAreDecoded) {
    // Logic tests and headless scripts draw nothing: the sheets keep their pixels in the files.
    engine::Settings::getInstance()->setIntegerForKey(AppShell::VERSION_KEY, 2);
    FakeHost host;
    host.setAnswers("finishedInit", {true});
    host.install(ZelInterface::hostRegistry());
    AppShell shell;
    shell.applicationDidFinishLaunching();
    seconds(1.2f);
    ASSERT_TRUE(shell.isLoaderDone());
    for (const char* sheet : {"col_title-0001-default.png", "interface-0001-default.png",
                              "mtangram-0001-default.png"}) {
        // The texture is registered under its sheet name with the sprite frames, yet it is neither
        // being read ahead nor uploaded.
        engine::Texture* texture = engine::TextureCache::getInstance()->getTextureForKey(sheet);
        ASSERT_NE(texture, nullptr) << sheet;
        EXPECT_FALSE(texture->isPrefetching()) << sheet;
        EXPECT_FALSE(texture->isOnGpu()) << sheet;
    }
}

TEST_F(AppShellTest, BackgroundStopsFramesAndPausesAudio) {
    AppShell shell;
    shell.applicationDidFinishLaunching();
    // Launching has already recorded preload calls. Clearing them leaves just the pause and the
    // resume, so the exact count and order can be checked.
    audio->clearCalls();
    shell.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    shell.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    ASSERT_EQ(audio->calls().size(), 2u);
    EXPECT_EQ(audio->calls()[0].op, "pauseAll");
    EXPECT_EQ(audio->calls()[1].op, "resumeAll");
}

TEST_F(AppShellTest, BackgroundCancelsTheTouchInProgress) {
    AppShell shell;
    shell.applicationDidFinishLaunching();
    engine::Director* director = engine::Director::getInstance();
    engine::Node* holder = engine::Node::create();
    director->getRunningScene()->addChild(holder);
    int cancels = 0;
    int ends = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, which is what entitles this listener to its later end or
    // cancel.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [&ends](engine::Touch*, engine::Event*) { ++ends; };
    listener->onTouchCancelled = [&cancels](engine::Touch*, engine::Event*) { ++cancels; };
    // The listener is tied to holder, which therefore has to be in the running scene.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, holder);
    engine::Touch finger(1, {10, 10});
    director->getEventDispatcher()->dispatchTouchBegan(&finger);
    shell.applicationDidEnterBackground();
    shell.applicationWillEnterForeground();
    // The finger is lifted only after the app is back. Going to the background has already
    // cancelled the touch, so this release finds no claim and onTouchEnded stays silent.
    director->getEventDispatcher()->dispatchTouchEnded(&finger);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(ends, 0) << "the release after returning is not a drop";
}

TEST_F(AppShellTest, StoreInitialisationSeesNoVersionYet) {
    // The magnet would default to on for a stored version of 1, but the register is read while
    // the store initialises, before the shell hands it the version.
    engine::Settings::getInstance()->setIntegerForKey(AppShell::VERSION_KEY, 1);
    AppShell shell;
    shell.applicationDidFinishLaunching();
    // The magnet stays off although the version does arrive, as the next check shows. Handing the
    // version over before the store initialises would change this default.
    EXPECT_FALSE(TangramDB::getInstance()->isMagnetOn());
    EXPECT_EQ(CollectionDB::sharedDB()->storedVersion, 1);
}
