// Blocktris hot paths: one drag movement over the board (cell under the piece, fit test and
// preview squares) and one placement that completes a row (tiles onto the board, line
// detection, scoring, the clearing animations set up, the next-move test of the other pieces),
// alone and with the durable write of the run in progress that follows every placement.
// Targets: under 5 us per movement, under 20 us per placement, plus one settings write (2 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenScene.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/TangramRegisterView.h"

namespace {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;

// A free run of the Blocktris scene over the built art and a scratch settings store.
TenTenScene* openScene() {
    const std::string scratch = std::filesystem::temp_directory_path().string() +
                                "/blocktris_bench_" + std::to_string(getpid());
    std::filesystem::create_directories(scratch);
    FileUtils::getInstance()->setSearchPaths({scratch, TC_ASSET_DIR});
    setDeviceLanguageOverride("en");
    Settings::getInstance()->open(scratch + "/settings.db");
    Settings::getInstance()->setIntegerForKey("com.kv.tten.tutorial", 4);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("interface-0001-default.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mtangram-0001-default.plist");
    connectPuzzleRegister();
    CollectionDB::sharedDB();
    Director* director = Director::getInstance();
    director->reset();
    director->setFrameDrawer(nullptr);
    director->setFrameSize(Size(1080, 1920));
    director->setDesignResolutionSize(1080, 1920, ResolutionPolicy::FIXED_WIDTH);
    Scene* scene = TenTenScene::createScene();
    director->runWithScene(scene);
    for (int i = 0; i < 30; ++i) director->step(FRAME);
    return dynamic_cast<TenTenScene*>(scene->getChildren().front());
}

Vec2 slotCentre(const TenTenScene* game, int slot) {
    const Sprite* frame = game->getSlotFrame(slot);
    return frame->convertToWorldSpace(
        Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
}

void fillHalf(TenTenMap* board) {
    board->clearMap();
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            if ((c + r) % 3 == 0 || r < 3)
                board->addTile(TenTenTile::create(0, TenTenTile::FADE_OPAQUE), c, r);
        }
    }
}

void BM_BlocktrisDragMove(benchmark::State& state) {
    TenTenScene* game = openScene();
    fillHalf(game->getBoard());
    game->addSeq(13, 0, 0);  // a five-tile corner
    Director* director = Director::getInstance();
    TenTenTileSeq* piece = game->getOffered(0);
    Touch touch(1, slotCentre(game, 0));
    director->getEventDispatcher()->dispatchTouchBegan(&touch);
    for (int i = 0; i < 60; ++i) director->step(FRAME);
    // Alternate between two cells so every movement computes a new preview.
    const Vec2 a = game->convertToNodeSpace(game->dropPointFor(piece, 4, 5) + piece->dragOffset);
    const Vec2 b = game->convertToNodeSpace(game->dropPointFor(piece, 5, 6) + piece->dragOffset);
    bool flip = false;
    // What the piece does on a finger movement: follow the finger, then the scene's preview.
    for (auto _ : state) {
        piece->setPosition(flip ? a : b);
        piece->moveCallback(piece);
        flip = !flip;
    }
    benchmark::DoNotOptimize(game->getBoard()->visiblePreviewCount());
    director->getEventDispatcher()->dispatchTouchCancelled(&touch);
    director->reset();
}
BENCHMARK(BM_BlocktrisDragMove);

// The same movement delivered through the engine's touch dispatch, for comparison.
void BM_BlocktrisDragMoveDispatched(benchmark::State& state) {
    TenTenScene* game = openScene();
    fillHalf(game->getBoard());
    game->addSeq(13, 0, 0);
    Director* director = Director::getInstance();
    TenTenTileSeq* piece = game->getOffered(0);
    Touch touch(1, slotCentre(game, 0));
    director->getEventDispatcher()->dispatchTouchBegan(&touch);
    for (int i = 0; i < 60; ++i) director->step(FRAME);
    const Vec2 a = game->dropPointFor(piece, 4, 5);
    const Vec2 b = game->dropPointFor(piece, 5, 6);
    bool flip = false;
    for (auto _ : state) {
        touch.moveTo(flip ? a : b);
        director->getEventDispatcher()->dispatchTouchMoved(&touch);
        flip = !flip;
    }
    director->getEventDispatcher()->dispatchTouchCancelled(&touch);
    director->reset();
}
BENCHMARK(BM_BlocktrisDragMoveDispatched);

// Drops a single tile that completes row 0, again and again; only the drop handler is timed.
void timeRowClearingPlacements(benchmark::State& state, TenTenScene* game) {
    // A typical placement keeps below the best score: no write of a new best.
    constexpr int UNREACHABLE_BEST = 1 << 30;
    CollectionDB::sharedDB()->set1010Highscore(UNREACHABLE_BEST);
    Director* director = Director::getInstance();
    TenTenMap* board = game->getBoard();
    for (auto _ : state) {
        board->clearMap();
        for (int c = 1; c < 10; ++c)
            board->addTile(TenTenTile::create(0, TenTenTile::FADE_OPAQUE), c, 0);
        game->addSeq(1, 0, 0);
        TenTenTileSeq* piece = game->getOffered(0);
        piece->stopAllActions();
        piece->setPosition(game->convertToNodeSpace(slotCentre(game, 0)));
        piece->setScale(game->getBoardScale());
        piece->setPosition(
            game->convertToNodeSpace(game->dropPointFor(piece, 0, 0) + piece->dragOffset));
        // What the piece does when the finger is lifted: the scene's drop handler. Timed by
        // hand so the set-up around it does not count.
        const auto start = std::chrono::steady_clock::now();
        piece->dropCallback(piece);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (board->filledCellCount() != 0 || game->getOffered(0) == piece)
            state.SkipWithError("the row did not clear");
        director->step(FRAME);  // frees the autoreleased piece
    }
    director->reset();
}

void BM_BlocktrisPlacementWithLineClear(benchmark::State& state) {
    TenTenScene* game = openScene();
    // The rules alone: the store keeps values in memory, so the run's durable write (measured
    // below and by the settings benchmark) does not count here.
    Settings::getInstance()->close();
    timeRowClearingPlacements(state, game);
}
BENCHMARK(BM_BlocktrisPlacementWithLineClear)->UseManualTime();

void BM_BlocktrisPlacementWithStoredRun(benchmark::State& state) {
    // As a player's placement: the run in progress is committed to the settings file (fsync)
    // before the drop handler returns.
    timeRowClearingPlacements(state, openScene());
}
BENCHMARK(BM_BlocktrisPlacementWithStoredRun)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
