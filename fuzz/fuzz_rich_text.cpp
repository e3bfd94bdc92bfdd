// Rich-text markup from language files: the parser over any bytes, then the laid-out node
// (real TrueType fonts, wrapping on and off, glyphs drawn) over what it produced.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/RichText.h"
#include "engine/render/RichTextMarkup.h"
#include "engine/render/TrueTypeFont.h"

namespace {
constexpr float kDefaultSize = 40.0f;
constexpr float kWrapWidth = 600.0f;
constexpr const char* kDefaultFace = "fonts/Quicksand_Bold.ttf";
// Each font size opens its own font; the game uses a handful, fuzzed markup asks for thousands.
constexpr int kRunsPerFontCache = 256;

void useShippedFonts() {
    static const bool once = [] {
        engine::FileUtils::getInstance()->setSearchPaths({std::string(TC_SOURCE_DIR) + "/assets"});
        engine::setLogFile("/dev/null");  // unknown faces are reported; nobody reads it here
        return true;
    }();
    (void)once;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    useShippedFonts();
    const std::string markup(reinterpret_cast<const char*>(data), size);
    engine::RichTextStyle defaults;
    defaults.face = kDefaultFace;
    defaults.size = kDefaultSize;
    for (const engine::RichTextRun& run : engine::parseRichTextMarkup(markup, defaults)) {
        if (!run.lineBreak && run.text.empty()) {
            __builtin_trap();  // runs carry text or a break
        }
    }
    for (const float width : {0.0f, kWrapWidth}) {
        engine::RichText* text = engine::RichText::create(markup, kDefaultFace, kDefaultSize,
                                                          engine::Color4B(255, 255, 255, 255),
                                                          width, engine::TextHAlignment::CENTER);
        if (!text) {
            continue;
        }
        text->getPlainText();
        // The glyphs are drawn into each piece's texture on the CPU, as the first frame would.
        for (engine::Label* piece : text->getPieces()) {
            piece->getTexture();
        }
    }
    engine::AutoreleasePool::instance().drain();
    static int runs = 0;
    if (++runs % kRunsPerFontCache == 0) {
        engine::TrueTypeFont::clearCache();
    }
    return 0;
}
