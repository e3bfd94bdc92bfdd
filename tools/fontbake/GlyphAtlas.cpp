/*
 * Turns a set of characters into a white-on-transparent glyph page and the text that describes it.
 * bakeFont renders each character with FreeType, keeps a copy of its coverage, and then tries
 * growing pages with layoutRows until the glyphs fit. Only then are the pixels copied to the page,
 * at the positions layoutRows stored in the glyphs. fntText reads the finished font and changes
 * nothing, so it must run after a successful bakeFont.
 */
#include "GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <sstream>

namespace fontbake {

namespace {

// Both bounds are powers of two, and bakeFont doubles the side from one to the other.
constexpr int MIN_PAGE_SIDE = 64;
constexpr int MAX_PAGE_SIDE = 2048;

// Own copy of one glyph's pixels, a byte each, rows packed without padding. It is needed because
// FreeType reuses the face's glyph slot on the next load.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

// Simple rows, left to right; returns false when the glyphs do not fit on a page of that size.
bool layoutRows(std::vector<Glyph>& glyphs, int side, int height) {
    // Starting one spacing in keeps glyphs clear of the page's top and left edges.
    int x = GLYPH_SPACING, y = GLYPH_SPACING, rowH = 0;
    for (Glyph& g : glyphs) {
        if (x + g.width + GLYPH_SPACING > side) {
            x = GLYPH_SPACING;
            y += rowH + GLYPH_SPACING;
            rowH = 0;
        }
        // The width test catches a glyph too wide even for a fresh row. On failure the earlier
        // glyphs already hold positions, which is harmless because the next try sets them again
        // from the first glyph.
        if (g.width + 2 * GLYPH_SPACING > side || y + g.height + GLYPH_SPACING > height) {
            return false;
        }
        g.x = x;
        g.y = y;
        x += g.width + GLYPH_SPACING;
        rowH = std::max(rowH, g.height);
    }
    return true;
}

}  // namespace

// Appends to out.glyphs without clearing it, so `out` must arrive with no glyphs; otherwise
// bitmaps[i] would no longer belong to glyphs[i]. On failure `out` may be partly filled.
bool bakeFont(const std::string& ttfPath, int pixelSize, const std::u32string& chars,
              BakedFont& out, std::string& error) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        error = "freetype did not start";
        return false;
    }
    FT_Face face;
    // The size is set only if the face opened. A width of 0 means the same as the height. Closing
    // the library also frees a face that opened but refused the size.
    if (FT_New_Face(lib, ttfPath.c_str(), 0, &face) ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) {
        error = "cannot open the font at that size";
        FT_Done_FreeType(lib);
        return false;
    }
    out.family = face->family_name ? face->family_name : "";
    out.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    out.size = pixelSize;
    // FreeType gives these metrics in 1/64 pixel, so the shift keeps whole pixels: 1184 is 18.5
    // and becomes 18.
    out.lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    out.base = static_cast<int>(face->size->metrics.ascender >> 6);

    std::vector<Bitmap> bitmaps;
    for (char32_t c : chars) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) {
            error = "a character is missing from the font";
            FT_Done_Face(face);
            FT_Done_FreeType(lib);
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        Glyph g;
        g.codepoint = static_cast<unsigned>(c);
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.xoffset = slot->bitmap_left;
        // bitmap_top counts upwards from the baseline, yoffset downwards from the top line. With a
        // base of 18 and a top of 14 the bitmap starts 4 pixels down.
        g.yoffset = out.base - slot->bitmap_top;
        g.xadvance = static_cast<int>(slot->advance.x >> 6);
        Bitmap bm{g.width, g.height, {}};
        for (int y = 0; y < g.height; ++y) {
            // Rows in the buffer are pitch bytes apart, which can be more than the width, so each
            // row is located by pitch and only its width is copied.
            const unsigned char* row =
                slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch;
            bm.coverage.insert(bm.coverage.end(), row, row + g.width);
        }
        out.glyphs.push_back(g);
        bitmaps.push_back(std::move(bm));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    // power-of-two pages, square or half as high, smallest first
    int side = MIN_PAGE_SIDE, height = MIN_PAGE_SIDE / 2;
    // The sizes tried are 64x32, 64x64, 128x64, 128x128 and so on up to 2048x2048. If that last
    // one fails, side becomes 4096, which is how the test below recognises failure.
    while (side <= MAX_PAGE_SIDE && !layoutRows(out.glyphs, side, height)) {
        if (height < side) {
            height = side;
        } else {
            side *= 2;
            height = side / 2;
        }
    }
    if (side > MAX_PAGE_SIDE) {
        error = "the glyphs do not fit on one page";
        return false;
    }
    out.page = artpack::Image(side, height);
    for (size_t i = 0; i < out.glyphs.size(); ++i) {
        const Glyph& g = out.glyphs[i];
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                uint8_t* p = out.page.at(g.x + x, g.y + y);
                p[0] = p[1] = p[2] = 255;
                // Coverage goes into alpha alone, so a tint can colour the white without changing
                // the glyph's shape.
                p[3] = bitmaps[i].coverage[static_cast<size_t>(y) * g.width + x];
            }
        }
    }
    // Transparent pixels are white too, so filtering at glyph edges never darkens a tint.
    for (size_t i = 0; i < out.page.rgba.size(); i += 4) {
        // Alpha is left alone here, because it already holds the glyph coverage.
        out.page.rgba[i] = out.page.rgba[i + 1] = out.page.rgba[i + 2] = 255;
    }
    return true;
}

std::string fntText(const BakedFont& font, const std::string& pageFile) {
    std::ostringstream s;
    s << "info face=\"" << font.family << "\" size=" << font.size << " bold=" << (font.bold ? 1 : 0)
      << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
      << GLYPH_SPACING << "," << GLYPH_SPACING << "\n";
    s << "common lineHeight=" << font.lineHeight << " base=" << font.base
      << " scaleW=" << font.page.width << " scaleH=" << font.page.height << " pages=1 packed=0\n";
    s << "page id=0 file=\"" << pageFile << "\"\n";
    s << "chars count=" << font.glyphs.size() << "\n";
    for (const Glyph& g : font.glyphs) {
        // page=0 refers to the single "page id=0" line above; the positions are the ones
        // layoutRows settled on.
        s << "char id=" << g.codepoint << " x=" << g.x << " y=" << g.y << " width=" << g.width
          << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
          << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
    }
    return s.str();
}

}  // namespace fontbake
