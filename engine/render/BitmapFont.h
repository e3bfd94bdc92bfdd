#pragma once
// A bitmap font in the common text ".fnt" format (info/common/page/char/kerning lines) with
// its page images. Parsing is a plain function; loaded fonts are cached by file name.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;  ///< in the page image, origin top-left
    int xOffset = 0, yOffset = 0;             ///< from the pen position, y down from the line top
    int xAdvance = 0;
    int page = 0;
};

struct BitmapFontData {
    int lineHeight = 0;
    int base = 0;
    int size = 0;
    std::vector<std::string> pages;  ///< image file names by page id, relative to the .fnt
    std::unordered_map<char32_t, BitmapGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kernings;

    /// Parses the text format; false with `error` set when no glyph or no common line is found.
    static bool parse(const std::string& text, BitmapFontData& out, std::string& error);
    /// Kerning between two characters (0 when none).
    int kerning(char32_t first, char32_t second) const;
};

class BitmapFont {
public:
    /// The cached font of a .fnt asset; null (logged once) when it or a page cannot be loaded.
    static std::shared_ptr<BitmapFont> get(const std::string& fntFile);
    static void clearCache();

    const BitmapFontData& data() const { return data_; }
    Texture* page(int id) const;
    /// Width of a line of UTF-8 text (advances and kerning).
    float measure(const std::string& utf8) const;

private:
    BitmapFont() = default;
    BitmapFontData data_;
    std::vector<RefPtr<Texture>> pages_;
};

}  // namespace engine
