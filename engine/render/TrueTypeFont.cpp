/*
 * Opens font faces through SDL_ttf, keeps them in a cache keyed by file, size and outline, and
 * uses them to measure and rasterize single lines of text. File contents sit in a second cache, so
 * several sizes of one font share the same bytes. Each face holds a reference to its bytes,
 * because SDL_ttf goes on reading them after the face is opened.
 */
#include "engine/render/TrueTypeFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {
constexpr int BYTES_PER_PIXEL = 4;
// A line is one texture: no screen needs a wider or taller one, and a damaged font that
// claims giant glyphs must not ask for gigabytes.
constexpr int MAX_LINE_SIDE = 16384;
constexpr long long MAX_LINE_PIXELS = MAX_LINE_SIDE * 1024LL;  // 64 MB of RGBA

using FontKey = std::tuple<std::string, int, int>;
std::map<FontKey, std::shared_ptr<TrueTypeFont>>& cache() {
    static std::map<FontKey, std::shared_ptr<TrueTypeFont>> fonts;
    return fonts;
}

bool ensureTtf() {
    // Evaluated once per process, so a failed start is not retried. TTF_Init is skipped when
    // SDL_ttf is already running.
    static bool ready = TTF_WasInit() || TTF_Init() == 0;
    if (!ready) {
        logOnce("ttf-init", std::string("TrueTypeFont: SDL_ttf cannot start: ") + TTF_GetError());
    }
    return ready;
}

TTF_Font* ttf(void* f) { return static_cast<TTF_Font*>(f); }

// Each size of a font is its own SDL_ttf face, but they can all read one copy of the file.
std::map<std::string, std::shared_ptr<const std::string>>& fileCache() {
    static std::map<std::string, std::shared_ptr<const std::string>> files;
    return files;
}

std::shared_ptr<const std::string> fontFileBytes(const std::string& fontFile) {
    auto it = fileCache().find(fontFile);
    if (it != fileCache().end()) {
        return it->second;
    }
    std::string bytes;
    // An unreadable file leaves no cache entry, so a later call reads it again.
    if (!FileUtils::getInstance()->getDataFromFile(fontFile, bytes)) {
        return nullptr;
    }
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    fileCache().emplace(fontFile, shared);
    return shared;
}
}  // namespace

std::shared_ptr<TrueTypeFont> TrueTypeFont::get(const std::string& fontFile, int size,
                                                int outline) {
    if (size <= 0 || !ensureTtf()) {
        return nullptr;
    }
    const FontKey key{fontFile, size, outline};
    auto it = cache().find(key);
    if (it != cache().end()) {
        return it->second;
    }
    std::shared_ptr<TrueTypeFont> font(new TrueTypeFont());
    font->bytes_ = fontFileBytes(fontFile);
    if (!font->bytes_) {
        logOnce("font-missing:" + fontFile, "TrueTypeFont: font not found: " + fontFile);
        return nullptr;
    }
    // SDL_RWFromConstMem does not copy: the bytes must stay alive and unmoved as long as the face
    // does, which bytes_ ensures.
    SDL_RWops* rw =
        SDL_RWFromConstMem(font->bytes_->data(), static_cast<int>(font->bytes_->size()));
    // The argument 1 hands the stream to SDL_ttf, which closes it even when opening fails.
    font->font_ = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!font->font_) {
        logOnce("font-bad:" + fontFile, "TrueTypeFont: not a usable font: " + fontFile);
        return nullptr;
    }
    font->outline_ = outline;
    if (outline > 0) {
        TTF_SetFontOutline(ttf(font->font_), outline);
    }
    // Light hinting keeps letter shapes even at the sizes the game scales labels to.
    TTF_SetFontHinting(ttf(font->font_), TTF_HINTING_LIGHT);
    cache().emplace(key, font);
    return font;
}

void TrueTypeFont::clearCache() {
    cache().clear();
    fileCache().clear();  // faces still held elsewhere keep their own reference to the bytes
}

TrueTypeFont::~TrueTypeFont() {
    // A face must not be closed after SDL_ttf has shut down. This body runs before bytes_ is
    // destroyed, so the face is closed while its data still exists.
    if (font_ && TTF_WasInit()) {
        TTF_CloseFont(ttf(font_));
    }
}

// The outline adds pixels above and below: a line skip of 30 with outline 2 gives 34. The ascent
// grows only by the upper part.
int TrueTypeFont::lineHeight() const { return TTF_FontLineSkip(ttf(font_)) + 2 * outline_; }
int TrueTypeFont::ascent() const { return TTF_FontAscent(ttf(font_)) + outline_; }

int TrueTypeFont::measure(const std::string& utf8) const {
    if (utf8.empty()) {
        return 0;
    }
    int w = 0, h = 0;
    if (TTF_SizeUTF8(ttf(font_), utf8.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

Image TrueTypeFont::renderLine(const std::string& utf8, uint8_t r, uint8_t g, uint8_t b) const {
    Image image;
    if (utf8.empty()) {
        return image;
    }
    int w = 0, h = 0;
    // The size is checked before rendering, so an oversized line is refused before SDL_ttf
    // allocates a surface for it. The cast keeps w * h from overflowing an int.
    if (TTF_SizeUTF8(ttf(font_), utf8.c_str(), &w, &h) != 0 || w <= 0 || h <= 0 ||
        w > MAX_LINE_SIDE || h > MAX_LINE_SIDE || static_cast<long long>(w) * h > MAX_LINE_PIXELS) {
        logOnce("ttf-line-too-large",
                "TrueTypeFont: a line too large for one texture (a damaged font?)");
        return image;
    }
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(ttf(font_), utf8.c_str(), SDL_Color{r, g, b, 255});
    if (!glyphs) {
        return image;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which is the layout
    // the image needs.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) {
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * BYTES_PER_PIXEL);
    SDL_LockSurface(rgba);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * BYTES_PER_PIXEL;
    for (int y = 0; y < image.height; ++y) {
        const auto row = static_cast<std::size_t>(y);
        // Copied row by row because a surface's pitch may be larger than its visible row, while
        // the image has no padding between rows.
        std::memcpy(
            &image.rgba[row * rowBytes],
            static_cast<const uint8_t*>(rgba->pixels) + row * static_cast<std::size_t>(rgba->pitch),
            rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
