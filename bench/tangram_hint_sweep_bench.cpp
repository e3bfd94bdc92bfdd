// Hints on random part-solved boards of the shipped maps: the cost of one board (load, random
// drops, two hints, the overlap check of every piece left), and the sweep of every shipped
// map, whose counters report how many boards and hints were checked and how many faults
// (a piece left on another) were found.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "tests/support/TangramHintSweep.h"

namespace {

constexpr unsigned kSeed = 2107;
constexpr int BOARDS_PER_MAP_IN_SWEEP = 8;

const std::vector<testsupport::ShippedMap>& maps() {
    static const std::vector<testsupport::ShippedMap> all = testsupport::shippedMaps(TC_ASSET_DIR);
    return all;
}

void report(benchmark::State& state, const testsupport::HintSweepFigures& figures) {
    state.counters["maps"] = figures.maps;
    state.counters["boards"] = figures.boards;
    state.counters["hints"] = figures.hints;
    state.counters["faults"] = static_cast<double>(figures.faults.size());
    for (const std::string& fault : figures.faults) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!figures.faults.empty()) state.SkipWithError("a hint left a piece on another");
}

void BM_TangramHintBoard(benchmark::State& state) {
    if (maps().empty()) {
        state.SkipWithError("no built maps");
        return;
    }
    testsupport::TangramHintSweep sweep(kSeed);
    testsupport::HintSweepFigures figures;
    std::size_t next = 0;
    for (auto _ : state) {
        sweep.sweep(maps()[next], 1, figures);
        next = (next + 1) % maps().size();
    }
    report(state, figures);
}
BENCHMARK(BM_TangramHintBoard)->Unit(benchmark::kMicrosecond);

void BM_TangramHintSweepEveryMap(benchmark::State& state) {
    if (maps().empty()) {
        state.SkipWithError("no built maps");
        return;
    }
    testsupport::HintSweepFigures figures;
    for (auto _ : state) {
        testsupport::TangramHintSweep sweep(kSeed);
        for (const testsupport::ShippedMap& map : maps()) {
            sweep.sweep(map, BOARDS_PER_MAP_IN_SWEEP, figures);
        }
    }
    report(state, figures);
}
// One pass is the whole sweep; repeating it would only repeat the same boards.
BENCHMARK(BM_TangramHintSweepEveryMap)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
