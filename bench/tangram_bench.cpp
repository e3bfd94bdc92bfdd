// Tangram placement rules on an 18-piece map: one touch move's overlap and boundary tests with
// 17 pieces already placed, and loading the map without piece images.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/TangramRegisterView.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramMapFile.h"
#include "game/tangram/TangramTile.h"

namespace {

constexpr int PIECES = 18;

// The first shipped map with 18 movable pieces, as (world_map name, text); empty when none.
std::pair<std::string, std::string> findEighteenPieceMap() {
    const std::filesystem::path dir = std::filesystem::path(TC_ASSET_DIR) / "tangramaps";
    if (!std::filesystem::exists(dir)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string text;
        if (!engine::FileUtils::readWholeFile(entry.path().string(), text)) continue;
        const TangramMapFile file = TangramMapFile::parse(text);
        if (file.code != TangramMapFile::OK || static_cast<int>(file.pieces.size()) != PIECES)
            continue;
        bool anyFixed = false;
        for (const TangramPieceData& p : file.pieces) anyFixed = anyFixed || p.fixed;
        if (!anyFixed) return {entry.path().stem().string(), text};
    }
    return {};
}

// A 6 by 3 block of unit squares, used when no shipped map has 18 pieces.
std::string syntheticMap() {
    std::string s = "0 0 6 0 6 3 0 3 m";
    for (int id = 0; id < PIECES; ++id) {
        const int x = id % 6, y = id / 6;
        auto p = [](int a, int b) { return std::to_string(a) + " " + std::to_string(b) + " "; };
        s += "i" + std::to_string(id) + " " + p(x, y) + p(x + 1, y) + p(x + 1, y + 1) + p(x, y) +
             p(x + 1, y + 1) + p(x, y + 1) + "u0 0 1 0 1 1 0 1 ";
    }
    return s + "\n";
}

struct Fixture {
    Fixture() {
        connectPuzzleRegister();
        CollectionDB::sharedDB()->setAudioState(false);
        map = TangramMap::create();
        map->retain();
        map->setImagesEnabled(false);
        auto [name, found] = findEighteenPieceMap();
        text = found.empty() ? syntheticMap() : found;
        source = found.empty() ? "synthetic" : name;
    }
    ~Fixture() {
        map->cleanUpMap();
        map->release();
        engine::AutoreleasePool::instance().drain();
    }
    TangramMap* map = nullptr;
    std::string text;
    std::string source;
};

void BM_TangramTouchMoveTests(benchmark::State& state) {
    Fixture f;
    if (f.map->loadFromText(f.text) != 0) {
        state.SkipWithError("map did not load");
        return;
    }
    // The piece of the highest map-file id: the tray order is shuffled with rand(), so the last
    // tray piece changes whenever anything before the load draws a number.
    TangramTile* moving = *std::max_element(
        f.map->tiles.begin(), f.map->tiles.end(),
        [](const TangramTile* a, const TangramTile* b) { return a->getTileId() < b->getTileId(); });
    for (TangramTile* t : f.map->tiles) {
        if (t != moving)
            t->dropAt(static_cast<int>(t->getSolutionPos().x),
                      static_cast<int>(t->getSolutionPos().y), true);
    }
    const int sx = static_cast<int>(moving->getSolutionPos().x);
    const int sy = static_cast<int>(moving->getSolutionPos().y);
    TangramBoard& board = *f.map->getBoard();
    const int index = moving->getBoardIndex();
    // Alternate between the free solution cell and the cell beside it, as a finger does.
    int step = 0;
    for (auto _ : state) {
        const int x = sx + (step++ & 1);
        const bool free =
            !board.overlapsPlaced(index, static_cast<float>(x), static_cast<float>(sy)) &&
            board.insideOutline(index);
        benchmark::DoNotOptimize(free);
    }
    state.SetLabel(f.source);
}
BENCHMARK(BM_TangramTouchMoveTests)->Unit(benchmark::kMicrosecond);

void BM_TangramLoadMapWithoutImages(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        const int code = f.map->loadFromText(f.text);
        benchmark::DoNotOptimize(code);
        engine::AutoreleasePool::instance().drain();
    }
    state.SetLabel(f.source);
}
BENCHMARK(BM_TangramLoadMapWithoutImages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
