#pragma once
// Renders glyphs of one TrueType face at one pixel size and lays them out on a single page.

#include <string>
#include <vector>

#include "Image.h"

namespace fontbake {

struct Glyph {
    unsigned codepoint = 0;
    int x = 0, y = 0, width = 0, height = 0;  ///< rectangle on the page, y down
    int xoffset = 0, yoffset = 0;  ///< from the pen position on the top line to the bitmap's corner
    int xadvance = 0;
};

struct BakedFont {
    std::string family;
    bool bold = false;
    int size = 0;
    int lineHeight = 0;
    int base = 0;         ///< distance from the top line to the baseline
    artpack::Image page;  ///< white glyphs; coverage in alpha
    std::vector<Glyph> glyphs;
};

constexpr int GLYPH_SPACING = 2;

/// Renders the code points of `chars` from the font file at `pixelSize`; false with `error` set on
/// failure.
bool bakeFont(const std::string& ttfPath, int pixelSize, const std::u32string& chars,
              BakedFont& out, std::string& error);
/// The font in the common text .fnt format, naming `pageFile` as its one page.
std::string fntText(const BakedFont& font, const std::string& pageFile);

}  // namespace fontbake
