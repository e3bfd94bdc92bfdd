// Bitmap-font (.fnt) files: the parser over any bytes, then a real font load and labels laid
// out with it (wrapped and unwrapped), as a damaged font file would be used in the game.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Label.h"

namespace {
constexpr int kPageSide = 64;  // the seeds' page "page.png"
constexpr float kWrapWidth = 200.0f;
constexpr const char* kFontName = "fuzz.fnt";
// Digits, letters with kerning pairs, a line break, a non-ASCII letter and a broken sequence.
constexpr const char* kSample = "0123 456789 AV To\nx\xc3\xa9y \xff!";

std::string& workFolderPath() {
    static std::string path;
    return path;
}

void removeWorkFolder() {
    for (const char* name : {"/page.png", "/fuzz.fnt"}) {
        std::remove((workFolderPath() + name).c_str());
    }
    rmdir(workFolderPath().c_str());
}

// A folder of this process holding the font under test and its page image.
const std::string& workFolder() {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string dir =
            std::string(tmp ? tmp : "/tmp") + "/fuzz_bitmap_font_" + std::to_string(getpid());
        mkdir(dir.c_str(), 0700);
        workFolderPath() = dir;
        engine::Image page;
        page.width = page.height = kPageSide;
        page.rgba.assign(static_cast<std::size_t>(kPageSide) * kPageSide * 4, 255);
        engine::ImageDecoder::writePng(page, dir + "/page.png");
        engine::FileUtils::getInstance()->setSearchPaths({dir});
        engine::setLogFile("/dev/null");  // every damaged font is reported; nobody reads it here
        std::atexit(removeWorkFolder);
        return dir;
    }();
    return folder;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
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

    writeFile(workFolder() + "/" + kFontName, text);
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
