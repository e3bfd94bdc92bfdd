// Cost of the settings store: one durable write (commit plus disk sync), a cached read, and
// opening a store of a full game's keys. Writes are timed on the wall clock, because the disk
// sync is time spent waiting, not computing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"

namespace {

constexpr int REPETITIONS = 5;
constexpr int ROTATING_KEYS = 64;
constexpr int GAME_KEYS = 3000;  // about one solved flag per map, plus counters

/// A temporary folder that lives as long as the benchmark needs it.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tc-settings-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string mapKey(int i) {
    return "tangram.world" + std::to_string(i % 70) + ".m.d." + std::to_string(i);
}

/// Per-write percentiles as counters, so the report shows the spread and not just the mean.
void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) {
        return;
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<size_t>(q * (micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

void timedWrites(benchmark::State& state, bool newKeys) {
    ScratchDir dir;
    engine::Settings* settings = engine::Settings::getInstance();
    if (!settings->open(dir.file("settings.db"))) {
        state.SkipWithError("cannot open the settings store");
        return;
    }
    std::vector<double> micros;
    int i = 0;
    for (auto _ : state) {
        const std::string key = newKeys ? mapKey(i) : mapKey(i % ROTATING_KEYS);
        const auto start = std::chrono::steady_clock::now();
        settings->setIntegerForKey(key, i);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++i;
    }
    reportPercentiles(state, micros);
    settings->close();
}

void BM_SettingsWrite(benchmark::State& state) { timedWrites(state, false); }
BENCHMARK(BM_SettingsWrite)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS);

void BM_SettingsWriteNewKey(benchmark::State& state) { timedWrites(state, true); }
BENCHMARK(BM_SettingsWriteNewKey)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(REPETITIONS);

/// Fills a store with a full game's keys once; the path stays valid for the process.
const std::string& filledStore() {
    static ScratchDir dir;
    static const std::string PATH = [] {
        std::string p = dir.file("filled.db");
        engine::Settings* settings = engine::Settings::getInstance();
        settings->open(p);
        for (int i = 0; i < GAME_KEYS; ++i) {
            settings->setBoolForKey(mapKey(i), i % 2 == 0);
        }
        settings->close();
        return p;
    }();
    return PATH;
}

void BM_SettingsReadCached(benchmark::State& state) {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->open(filledStore());
    std::vector<std::string> keys;
    for (int i = 0; i < GAME_KEYS; i += 37) {
        keys.push_back(mapKey(i));
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings->getBoolForKey(keys[i++ % keys.size()], false));
    }
    settings->close();
}
BENCHMARK(BM_SettingsReadCached);

void BM_SettingsOpenFullStore(benchmark::State& state) {
    engine::Settings* settings = engine::Settings::getInstance();
    const std::string& path = filledStore();
    for (auto _ : state) {
        settings->open(path);
        state.PauseTiming();
        settings->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsOpenFullStore)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
