// Launch-path cost of the progress store: reading the register and building the catalogue,
// and the star and map totals that the menus ask for every time they are built.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/TangramRegisterView.h"
#include "game/tangram/TangramDB.h"

namespace {

constexpr int FIRST_FILE_WORLDS = 70;
constexpr int SECOND_FILE_WORLDS = 37;
constexpr int kMapsPerWorld = 12;  // about the size of the shipped register

/// A register of the catalogue's size and a settings store in a temporary folder.
class BenchStore {
public:
    BenchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tc-progress-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
        writeRegister("tangramReg", "w", FIRST_FILE_WORLDS);
        writeRegister("tangramReg2", "s", SECOND_FILE_WORLDS);
        engine::FileUtils::getInstance()->setSearchPaths({path_});
        engine::Settings::getInstance()->open(path_ + "/settings.db");
        connectPuzzleRegister();
    }
    ~BenchStore() {
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::Settings::getInstance()->close();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    void writeRegister(const std::string& file, const std::string& prefix, int worlds) const {
        std::ofstream out(path_ + "/" + file);
        out << "<register>\n";
        for (int w = 0; w < worlds; ++w) {
            out << "<world n=\"" << prefix << w << "\">";
            for (int m = 0; m < kMapsPerWorld; ++m) {
                out << "<map n=\"" << m + 1 << "\"/>";
            }
            out << "</world>\n";
        }
        out << "</register>\n";
    }

    std::string path_;
};

// Each iteration drops the progress store and opens it again, as a launch does.
void relaunchStoreEachIteration(benchmark::State& state) {
    for (auto _ : state) {
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        benchmark::DoNotOptimize(CollectionDB::sharedDB());
    }
}

void BM_ProgressStoreLaunch(benchmark::State& state) {
    BenchStore store;
    relaunchStoreEachIteration(state);
}
BENCHMARK(BM_ProgressStoreLaunch)->Unit(benchmark::kMillisecond);

// The same with the shipped register (107 worlds, 2,568 maps) and language file.
void BM_ProgressStoreLaunchShippedData(benchmark::State& state) {
    BenchStore store;
    engine::FileUtils::getInstance()->setSearchPaths({TC_ASSET_DIR});
    relaunchStoreEachIteration(state);
}
BENCHMARK(BM_ProgressStoreLaunchShippedData)->Unit(benchmark::kMillisecond);

void BM_MenuStarAndMapTotals(benchmark::State& state) {
    BenchStore store;
    CollectionDB* db = CollectionDB::sharedDB();
    for (auto _ : state) {
        benchmark::DoNotOptimize(db->getStarNum());
        benchmark::DoNotOptimize(db->getDoneNumberPuzzleMaps());
        benchmark::DoNotOptimize(db->getMaximumNumberPuzzleMaps());
    }
}
BENCHMARK(BM_MenuStarAndMapTotals)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
