// Bitmap-font (.fnt) files: the parser over any bytes, then a real font load and labels laid
// out with it (wrapped and unwrapped), as a damaged font file would be used in the game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Label.h"
#include "fuzz/FuzzWorkFolder.h"

namespace {
constexpr int kPageSide = 64;  // the seeds' page "page.png"
constexpr float kWrapWidth = 200.0f;
constexpr const char* kFontName = "fuzz.fnt";
// Digits, letters with kerning pairs, a line break, a non-ASCII letter and a broken sequence.
constexpr const char* kSample = "0123 456789 AV To\nx\xc3\xa9y \xff!";

// The folder holding the font under test and its page image.
fuzzsupport::WorkFolder& workFolder() {
    static fuzzsupport::WorkFolder& folder = []() -> fuzzsupport::WorkFolder& {
        fuzzsupport::WorkFolder& made = fuzzsupport::WorkFolder::get("fuzz_bitmap_font");
        engine::Image page;
        page.width = page.height = kPageSide;
        page.rgba.assign(static_cast<std::size_t>(kPageSide) * kPageSide * 4, 255);
        engine::ImageDecoder::writePng(page, made.path() + "/page.png");
        made.adopt("page.png");
        return made;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::BitmapFontData parsed;
    std::string error;
    if (!engine::BitmapFontData::parse(text, parsed, error) && error.empty()) {
        __builtin_trap();
    }
    parsed.kerning('A', 'V');

    workFolder().write(kFontName, text);
    engine::BitmapFont::clearCache();
    if (const auto font = engine::BitmapFont::get(kFontName)) {
        font->measure(kSample);
        for (const float width : {0.0f, kWrapWidth}) {
            engine::Label* label = engine::Label::createWithBMFont(
                kFontName, kSample, engine::TextHAlignment::CENTER, width);
            if (label) {
                label->setString(std::string(kSample) + kSample);
            }
        }
    }
    engine::AutoreleasePool::instance().drain();
    return 0;
}
