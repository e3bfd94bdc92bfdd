#pragma once
// One TrueType font file at one size (SDL_ttf underneath): metrics for layout and glyph
// coverage for drawing, all on the CPU. Fonts are shared through a process-wide cache.
#include <memory>
#include <string>

#include "engine/platform/ImageDecoder.h"

namespace engine {

class TrueTypeFont {
public:
    /// The cached font for an asset name and size (design units); null (logged once) when
    /// the file is missing or not a font.
    static std::shared_ptr<TrueTypeFont> get(const std::string& fontFile, int size,
                                             int outline = 0);
    /// Drops every cached font (tests, shut-down).
    static void clearCache();
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    /// Distance between baselines of two lines.
    int lineHeight() const;
    int ascent() const;
    /// Width of a line of UTF-8 text.
    int measure(const std::string& utf8) const;
    /// The line drawn in `r,g,b` with coverage as alpha (straight), rows top first, lineHeight
    /// rows tall; empty for empty text and for a line too large for one texture.
    Image renderLine(const std::string& utf8, uint8_t r, uint8_t g, uint8_t b) const;
    int outline() const { return outline_; }

private:
    TrueTypeFont() = default;
    std::shared_ptr<const std::string> bytes_;  // SDL_ttf reads from this for the face's whole life
    void* font_ = nullptr;  // TTF_Font*, kept opaque so this header stays free of SDL
    int outline_ = 0;
};

}  // namespace engine
