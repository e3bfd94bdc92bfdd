// Start-up cost of the sprite sheets' pixels: decoding one shipped 2048x1024 sheet, and all
// three sheets prefetched on worker threads as a start does (the wait for the slowest).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/Texture.h"

namespace {

// Bare file names: the decode benchmark puts the asset folder in front itself, while the prefetch
// benchmark relies on the search path.
constexpr const char* SHEETS[] = {"col_title-0001-default.png", "interface-0001-default.png",
                                  "mtangram-0001-default.png"};

void BM_DecodeSheetPng(benchmark::State& state) {
    // Read once, ahead of the loop, so disk time stays out of the decoding figure.
    std::string bytes;
    if (!engine::FileUtils::readWholeFile(std::string(TC_ASSET_DIR) + "/" + SHEETS[0], bytes)) {
        state.SkipWithError("no built sheet: build the assets first");
        return;
    }
    for (auto _ : state) {
        // A new Image each pass, so no decode can reuse the pixel buffer of the one before.
        engine::Image image;
        benchmark::DoNotOptimize(engine::ImageDecoder::decode(bytes, image));
        benchmark::DoNotOptimize(image.rgba.data());
    }
}
BENCHMARK(BM_DecodeSheetPng)->Unit(benchmark::kMillisecond);

void BM_PrefetchThreeSheets(benchmark::State& state) {
    engine::FileUtils::getInstance()->setSearchPaths({TC_ASSET_DIR});
    for (auto _ : state) {
        engine::RefPtr<engine::Texture> textures[3];
        for (int i = 0; i < 3; ++i) {
            textures[i] =
                engine::RefPtr<engine::Texture>(engine::Texture::createWithImageFile(SHEETS[i]));
            textures[i]->prefetchPixels();
        }
        // A separate loop, because asking for pixels right after each prefetch would wait for one
        // sheet before starting the next.
        for (auto& texture : textures) {
            benchmark::DoNotOptimize(texture->pendingPixels().data());
        }
        engine::AutoreleasePool::instance().drain();
    }
}
// Wall-clock time, since the decoding runs on workers and the main thread's CPU time would miss
// it.
BENCHMARK(BM_PrefetchThreeSheets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
