// TrueType font files: any bytes loaded as a font at two sizes, with and without an outline,
// then measured, drawn and laid out in labels, as a damaged font file would be used in the game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/TrueTypeFont.h"
#include "fuzz/FuzzWorkFolder.h"

namespace {
constexpr const char* kFontName = "fuzz.ttf";
constexpr int kSizes[] = {12, 60};
constexpr int kOutline = 2;
constexpr float kWrapWidth = 200.0f;
// Latin letters, kerning pairs, a line break, a non-ASCII letter and a broken sequence.
constexpr const char* kSample = "AV To 0123\nx\xc3\xa9y \xff!";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::WorkFolder& folder = fuzzsupport::WorkFolder::get("fuzz_font_file");
    folder.write(kFontName, std::string(reinterpret_cast<const char*>(data), size));
    engine::TrueTypeFont::clearCache();
    for (const int fontSize : kSizes) {
        for (const int outline : {0, kOutline}) {
            if (const auto font = engine::TrueTypeFont::get(kFontName, fontSize, outline)) {
                font->measure(kSample);
                font->renderLine(kSample, 255, 255, 255);
            }
        }
    }
    for (const float width : {0.0f, kWrapWidth}) {
        engine::Label::createWithTTF(kSample, kFontName, static_cast<float>(kSizes[1]),
                                     engine::Size(width, 0));
    }
    engine::AutoreleasePool::instance().drain();
    engine::TrueTypeFont::clearCache();
    return 0;
}
