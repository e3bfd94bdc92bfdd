/*
 * Lays text out in design units and draws it as one quad per glyph from bitmap font pages, or as a
 * single quad holding a rasterized TrueType picture. Changes that affect measurements pass through
 * relayout, which breaks the lines, sets the content size and marks the picture stale; the picture
 * itself is built when getTexture next needs it. It goes onto a shared atlas page where possible,
 * with a texture of the label's own as the alternative or while an upload waits. The atlas slot,
 * pending pixels, generation and queued flag describe one upload and are reset together.
 */
#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TrueTypeFont.h"

namespace engine {
namespace {
constexpr int BYTES_PER_PIXEL = 4;
// Larger text textures than this are clipped; no screen of the game needs more.
constexpr int MAX_TEXT_TEXTURE_PIXELS = 4096;
constexpr float BYTE_MAX = 255.0f;
// Text is drawn at the screen's resolution (pixels per design unit) within these bounds, so it
// stays sharp on small windows and on dense screens alike.
constexpr float MIN_TEXT_SCALE = 0.25f;
constexpr float MAX_TEXT_SCALE = 3.0f;
constexpr float SCALE_SNAP = 0.05f;
// Texts drawn this many times over leave the label atlas.
constexpr int ATLAS_REBUILD_LIMIT = 3;

float textRenderScale() {
    const float scale =
        clampf(Director::getInstance()->getViewScale(), MIN_TEXT_SCALE, MAX_TEXT_SCALE);
    // Scales within 0.05 of 1 count as 1, so the fonts already loaded for layout can draw the text
    // as well: 1.04 snaps, 1.06 does not.
    return std::fabs(scale - 1.0f) < SCALE_SNAP ? 1.0f : scale;
}

// The start of `line` that `font` draws within `room` pixels, plus the next character, which
// may show in part. Only that much of a line wider than its texture is rasterized: the whole
// of a long line at a large size would be a picture of gigabytes.
std::string visiblePart(const TrueTypeFont& font, const std::string& line, int room) {
    std::vector<std::size_t> ends;  // byte length of each prefix of whole characters
    for (std::size_t i = 0; i < line.size();) {
        // The minimum stops a sequence cut off at the end of the string from pointing past it.
        i = std::min(line.size(), i + static_cast<std::size_t>(
                                          utf8SequenceLength(static_cast<unsigned char>(line[i]))));
        ends.push_back(i);
    }
    if (ends.empty()) {
        return line;
    }
    // Binary search for the number of characters that fit. It relies on a longer prefix not
    // measuring narrower.
    std::size_t lo = 0, hi = ends.size();  // prefixes [0, lo) fit, [hi, end) do not
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (font.measure(line.substr(0, ends[mid])) <= room) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    // With 3 of 10 characters fitting, lo is 3 and ends[3] closes the fourth, the one that may
    // show in part. The minimum covers the case where the whole line fits.
    return line.substr(0, ends[std::min(lo, ends.size() - 1)]);
}

// Straight-alpha "over" of `src` onto `dst` at (x, y) (rows top first).
void blendOver(Image& dst, const Image& src, int x, int y) {
    // Clips the source columns to the canvas: x = -5 starts at source column 5, and a 20-wide
    // source at x = 90 on a 100-wide canvas stops at column 10. The row loop does the same
    // vertically.
    const int firstCol = std::max(0, -x), lastCol = std::min(src.width, dst.width - x);
    if (firstCol >= lastCol) {
        return;
    }
    for (int row = std::max(0, -y); row < src.height && y + row < dst.height; ++row) {
        const uint8_t* s =
            &src.rgba[(static_cast<std::size_t>(row) * src.width + firstCol) * BYTES_PER_PIXEL];
        uint8_t* d = &dst.rgba[(static_cast<std::size_t>(y + row) * dst.width + x + firstCol) *
                               BYTES_PER_PIXEL];
        for (int col = firstCol; col < lastCol; ++col, s += BYTES_PER_PIXEL, d += BYTES_PER_PIXEL) {
            // Most pixels are empty or land on empty canvas: no blending needed.
            if (s[3] == 0) {
                continue;
            }
            if (d[3] == 0 || s[3] == 255) {
                std::memcpy(d, s, BYTES_PER_PIXEL);
                continue;
            }
            // Both alphas are above 0 here, so the division is defined. It turns the weighted sum
            // back into a straight colour: half-opaque over opaque gives the average and alpha 1.
            const float sa = s[3] / BYTE_MAX, da = d[3] / BYTE_MAX;
            const float outA = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c) {
                d[c] = static_cast<uint8_t>(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / outA));
            }
            d[3] = static_cast<uint8_t>(std::lround(outA * BYTE_MAX));
        }
    }
}
}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    auto* label = new Label();
    if (!label->initWithTTF(fontFile, fontSize)) {
        delete label;
        return nullptr;
    }
    // Set directly and before the text, so that its layout already uses them.
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->setString(text);
    label->relayout();
    label->autorelease();
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextHAlignment hAlignment, float maxLineWidth) {
    auto* label = new Label();
    if (!label->initWithBMFont(fntFile)) {
        delete label;
        return nullptr;
    }
    label->hAlignment_ = hAlignment;
    label->maxLineWidth_ = maxLineWidth;
    label->setString(text);
    label->relayout();
    label->autorelease();
    return label;
}

bool Label::initWithTTF(const std::string& fontFile, float fontSize) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    // Layout uses a whole pixel size while fontSize_ keeps its fraction for scaling: 33.6 lays out
    // at 34, but at scale 1.5 it draws at 50.
    ttf_ = TrueTypeFont::get(fontFile, static_cast<int>(std::lround(fontSize)));
    return true;  // a missing font leaves an empty label (logged by the font cache)
}

bool Label::initWithBMFont(const std::string& fntFile) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    fontFile_ = fntFile;
    bitmapFont_ = BitmapFont::get(fntFile);
    if (bitmapFont_) {
        fontSize_ = static_cast<float>(bitmapFont_->data().size);
    }
    return true;
}

// A queued upload was given pointers to this label's buffer and generation, so the slot has to be
// given up before those members are destroyed.
Label::~Label() { releaseAtlasSlot(); }

void Label::releaseAtlasSlot() {
    LabelAtlas::shared().release(atlasSlot_);
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<uint8_t>().swap(atlasPixels_);
    atlasGeneration_ = 0;
    atlasQueued_ = false;
}

void Label::setString(const std::string& text) {
    // The line check lets a label that has not been laid out yet pass, even if its text is the
    // same.
    if (text == text_ && !lines_.empty()) {
        return;
    }
    text_ = text;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == textColor_) {
        return;
    }
    textColor_ = color;
    // The colour is part of the TrueType pixels, so the picture must be redrawn. Measurements do
    // not change, so the lines stay as they are.
    textureDirty_ = true;
    if (bitmapFont_) {
        buildGlyphQuads();
    }
    markDirty();
}

void Label::enableOutline(const Color4B& color, int size) {
    if (!ttf_ || size <= 0) {
        return;
    }
    outlineColor_ = color;
    outlineSize_ = size;
    // If no outline font comes back, outlineFont_ is empty and both measuring and drawing use the
    // plain glyphs. A relayout is needed because the outline font has its own measurements.
    outlineFont_ = TrueTypeFont::get(fontFile_, static_cast<int>(std::lround(fontSize_)), size);
    relayout();
}

void Label::disableOutline() {
    if (outlineSize_ == 0) {
        return;
    }
    outlineSize_ = 0;
    outlineFont_.reset();
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlignment_ && v == vAlignment_) {
        return;
    }
    hAlignment_ = h;
    vAlignment_ = v;
    relayout();
}

void Label::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    markDirty();
}

// Picks the font in the same order as measureLine, so line heights and widths come from the same
// one. The result is in design units.
float Label::getLineHeight() const {
    if (bitmapFont_) {
        return static_cast<float>(bitmapFont_->data().lineHeight);
    }
    if (outlineFont_) {
        return static_cast<float>(outlineFont_->lineHeight());
    }
    return ttf_ ? static_cast<float>(ttf_->lineHeight()) : 0.0f;
}

float Label::measureLine(const std::string& line) const {
    if (bitmapFont_) {
        return bitmapFont_->measure(line);
    }
    if (outlineFont_) {
        return static_cast<float>(outlineFont_->measure(line));
    }
    return ttf_ ? static_cast<float>(ttf_->measure(line)) : 0.0f;
}

void Label::relayout() {
    // Done before the font check, so a label without a font does not keep a stale picture.
    textureDirty_ = true;
    markDirty();
    lines_.clear();
    lineWidths_.clear();
    if (!ttf_ && !bitmapFont_) {
        Node::setContentSize(Size::ZERO);
        return;
    }
    // A fixed width takes precedence over the maximum line width.
    const float wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    lines_ = breakLines(text_, wrapWidth, [this](const std::string& s) { return measureLine(s); });
    float widest = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(measureLine(line));
        widest = std::max(widest, lineWidths_.back());
    }
    // An empty text has no height, even if line breaking returns an empty line; fixed dimensions
    // still apply.
    const bool empty = text_.empty();
    textHeight_ = empty ? 0.0f : getLineHeight() * static_cast<float>(lines_.size());
    // Without a fixed width the content is rounded up to a whole unit, so 120.3 becomes 121 and
    // the last glyph is not cut.
    Node::setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : std::ceil(widest),
                              dimensions_.height > 0 ? dimensions_.height : textHeight_));
    if (bitmapFont_) {
        buildGlyphQuads();
    }
}

// Distance from the top of the content to the top of the first line.
float Label::lineTopOffset() const {
    // For a content height of 100 and text of 60, centring gives 20 and bottom alignment 40. Text
    // taller than the content makes this negative, so the first lines start above the top edge.
    const float spare = contentSize_.height - textHeight_;
    switch (vAlignment_) {
        case TextVAlignment::CENTER:
            return spare * 0.5f;
        case TextVAlignment::BOTTOM:
            return spare;
        case TextVAlignment::TOP:
            break;
    }
    return 0.0f;
}

// Leaves the label in one of three states: no picture, a slot with pixels still to be uploaded, or
// a texture of its own.
void Label::buildTrueTypeTexture() {
    // Cleared before the early returns, so a text that cannot be drawn is not attempted again on
    // every frame.
    textureDirty_ = false;
    // A text that keeps changing (a counter) would write into a page the GPU is drawing from
    // every frame; it keeps a texture of its own, as a new text always had.
    if ((texture_ || atlasSlot_.valid()) && ++textRebuilds_ >= ATLAS_REBUILD_LIMIT) {
        atlasRefused_ = true;
    }
    texture_.reset();
    releaseAtlasSlot();
    const float scale = textRenderScale();
    // Rounded up so that a partial pixel is kept: 121 units at scale 1.5 are 181.5 pixels, stored
    // as 182.
    const int w =
        std::min(MAX_TEXT_TEXTURE_PIXELS, static_cast<int>(std::ceil(contentSize_.width * scale)));
    const int h =
        std::min(MAX_TEXT_TEXTURE_PIXELS, static_cast<int>(std::ceil(contentSize_.height * scale)));
    if (!ttf_ || text_.empty() || w <= 0 || h <= 0) {
        return;
    }
    // Layout stays in design units (from the design-size font); only the glyphs are drawn at
    // the screen's scale.
    std::shared_ptr<TrueTypeFont> font = ttf_, outline = outlineFont_;
    int outlineOffset = outlineSize_;
    if (scale != 1.0f) {
        font = TrueTypeFont::get(fontFile_,
                                 std::max(1, static_cast<int>(std::lround(fontSize_ * scale))));
        if (outlineFont_) {
            // At least one pixel, so that a thin outline survives small scales: 1 at 0.4 would
            // round to 0.
            outlineOffset = std::max(1, static_cast<int>(std::lround(outlineSize_ * scale)));
            outline = TrueTypeFont::get(
                fontFile_, std::max(1, static_cast<int>(std::lround(fontSize_ * scale))),
                outlineOffset);
        }
        // Without a font at this scale nothing is drawn. Keeping the outline but losing its font
        // would put the fill at the wrong offset.
        if (!font || (outlineFont_ && !outline)) {
            return;
        }
    }
    Image canvas;
    canvas.width = w;
    canvas.height = h;
    canvas.rgba.assign(static_cast<std::size_t>(w) * h * BYTES_PER_PIXEL, 0);
    const float lineHeight = getLineHeight();
    const float top = lineTopOffset();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Measured anew with the font that draws, because glyph widths at another size need not be
        // exact multiples of the layout widths.
        const float drawnWidth =
            static_cast<float>(outline ? outline->measure(lines_[i]) : font->measure(lines_[i]));
        const float x = alignedLineX(hAlignment_, contentSize_.width * scale, drawnWidth);
        const int px = static_cast<int>(std::floor(x));
        // Line positions are scaled from design units: top 10 and line height 40 put the second
        // line at pixel 75 at scale 1.5.
        const int py =
            static_cast<int>(std::floor((top + lineHeight * static_cast<float>(i)) * scale));
        // A line that starts left of the canvas has a negative px, which adds its hidden part to
        // the room it may use.
        const int room = w - px;
        const std::string line = drawnWidth > static_cast<float>(room)
                                     ? visiblePart(outline ? *outline : *font, lines_[i], room)
                                     : lines_[i];
        // The outline goes down first and the fill over it. The fill is shifted by the outline's
        // width, which places it inside the border that the outline adds on its left and top.
        if (outline) {
            blendOver(canvas,
                      outline->renderLine(line, outlineColor_.r, outlineColor_.g, outlineColor_.b),
                      px, py);
            blendOver(canvas, font->renderLine(line, textColor_.r, textColor_.g, textColor_.b),
                      px + outlineOffset, py + outlineOffset);
        } else {
            blendOver(canvas, font->renderLine(line, textColor_.r, textColor_.g, textColor_.b), px,
                      py);
        }
    }
    // Kept so that draw can turn pixels back into design units and getTexture can notice a change
    // of scale.
    texturePixelsPerUnit_ = scale;
    // Small texts share atlas pages, so labels between sprites of one sheet batch together.
    if (!atlasRefused_) {
        atlasSlot_ = LabelAtlas::shared().place(w, h);
    }
    if (atlasSlot_.valid()) {
        // The same premultiplication textures apply to the images they are made from.
        premultiplyAlpha(canvas.rgba);
        // The border adds one pixel on each side, so the buffer is (w + 2) by (h + 2) pixels.
        // Having pixels here means the upload has not happened yet.
        atlasPixels_ = LabelAtlas::withBorder(canvas.rgba.data(), w, h);
        return;
    }
    texture_ = Texture::createWithImage(std::move(canvas), PixelFormat::RGBA8888);
}

// For TrueType text this builds the picture when needed, so it can change the slot and the
// texture. For bitmap fonts it returns the first page, while draw uses the page of each glyph.
Texture* Label::getTexture() {
    if (bitmapFont_) {
        return bitmapFont_->page(0);
    }
    // An exact comparison works because both values come from textRenderScale. It is made just
    // when a picture exists, so an empty label is not rebuilt on each call; such a rebuild counts
    // towards the atlas limit as well.
    if (textureDirty_ ||
        ((texture_ || atlasSlot_.valid()) && texturePixelsPerUnit_ != textRenderScale())) {
        buildTrueTypeTexture();
    }
    // While its text waits for the page, a label draws from a texture of its own.
    if (texture_) {
        return texture_.get();
    }
    return atlasSlot_.valid() ? LabelAtlas::shared().pageTexture(atlasSlot_.page) : nullptr;
}

// Moves the pending pixels onto the atlas page, or arranges for that to happen later. Needs a
// valid slot on entry. It may replace the slot or the texture, so the caller has to ask getTexture
// again afterwards.
void Label::uploadToAtlas(Renderer& renderer, RenderBackend& backend) {
    LabelAtlas& atlas = LabelAtlas::shared();
    const uint32_t generation = atlas.preparePage(backend, atlasSlot_.page);
    // Empty pixels mean the text was uploaded earlier, and the differing generation tells that the
    // page has lost it. The pixels were freed after that upload, so they have to be made again.
    if (atlasPixels_.empty() && generation != atlasGeneration_) {
        // The page's storage was made again (the GPU context went away): draw the text anew.
        buildTrueTypeTexture();
        if (!atlasSlot_.valid()) {
            return;
        }
    }
    // With nothing left to send, the picture is on the page, whether it went there directly or
    // through the queue.
    if (atlasPixels_.empty()) {
        atlasQueued_ = false;
        texture_.reset();  // on the page now
        return;
    }
    // Still waiting: the label keeps drawing from its own texture and is not queued twice.
    if (atlasQueued_) {
        return;
    }
    Texture* page = atlas.pageTexture(atlasSlot_.page);
    if (!renderer.hasSentThisFrame(page)) {
        if (atlas.upload(backend, atlasSlot_, atlasPixels_)) {
            // Records which storage holds the text; the generation check above compares against
            // this in later frames.
            atlasGeneration_ = atlas.preparePage(backend, atlasSlot_.page);
            std::vector<uint8_t>().swap(atlasPixels_);
            return;
        }
    } else {
        // Writing into the page now would make the GPU finish this frame's earlier draws first.
        const int w = atlasSlot_.width, h = atlasSlot_.height;
        // The label's own texture has no border, so the inner picture is copied out row by row.
        // With w = 10 the first row starts after one border row of 12 pixels and one border
        // column: pixel 13, byte 52.
        std::vector<uint8_t> inner(static_cast<std::size_t>(w) * h * BYTES_PER_PIXEL);
        const std::size_t row = static_cast<std::size_t>(w) * BYTES_PER_PIXEL;
        for (int y = 0; y < h; ++y) {
            std::memcpy(inner.data() + y * row,
                        atlasPixels_.data() + ((y + 1) * (w + 2) + 1) * BYTES_PER_PIXEL, row);
        }
        RefPtr<Texture> own(Texture::createEmpty(w, h, PixelFormat::RGBA8888));
        if (own && backend.updateTextureRegion(*own, 0, 0, w, h, inner.data())) {
            texture_ = own;
            // The queue receives addresses of this label's members, so the pixels must stay in
            // place until they are sent or the slot is released.
            atlas.queueUpload(atlasSlot_, &atlasPixels_, &atlasGeneration_);
            atlasQueued_ = true;
            return;
        }
    }
    // A page that cannot take the text would show whatever its storage holds there.
    logOnce("label-atlas-upload", "Label: the label atlas refused an upload; using own textures");
    // Set before the rebuild, which reads it and then skips the atlas.
    atlasRefused_ = true;
    buildTrueTypeTexture();
}

// Glyph quads in node space: pen from the left of each aligned line, rows down from the top.
void Label::buildGlyphQuads() {
    glyphs_.clear();
    if (!bitmapFont_) {
        return;
    }
    const BitmapFontData& data = bitmapFont_->data();
    const float lineHeight = static_cast<float>(data.lineHeight);
    // Node space has y pointing up, so lines are placed by subtracting from the top of the
    // content.
    const float top = contentSize_.height - lineTopOffset();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // lineWidths_ runs parallel to lines_, and relayout fills both before this is called.
        float penX = alignedLineX(hAlignment_, contentSize_.width, lineWidths_[i]);
        const float lineTop = top - lineHeight * static_cast<float>(i);
        char32_t previous = 0;
        for (char32_t cp : decodeUtf8(lines_[i])) {
            auto it = data.glyphs.find(cp);
            if (it == data.glyphs.end()) {
                // Logged once per font and character. The missing glyph takes no width and leaves
                // `previous` alone, so the next glyph is kerned against the last one found.
                logOnce(
                    "glyph-missing:" + fontFile_ + ":" + std::to_string(static_cast<uint32_t>(cp)),
                    "Label: " + fontFile_ + " has no glyph for U+" +
                        std::to_string(static_cast<uint32_t>(cp)));
                continue;
            }
            const BitmapGlyph& g = it->second;
            // Kerning moves the pen before the glyph is placed; the first glyph of a line has no
            // partner.
            if (previous) {
                penX += static_cast<float>(data.kerning(previous, cp));
            }
            previous = cp;
            Texture* page = bitmapFont_->page(g.page);
            // Glyphs without a picture, such as a space, add no quad but still advance the pen
            // below.
            if (page && g.width > 0 && g.height > 0) {
                GlyphQuad quad;
                quad.page = page;
                const float x1 = penX + static_cast<float>(g.xOffset),
                            x2 = x1 + static_cast<float>(g.width);
                // Offsets count down from the top of the line: with the line top at 100, an offset
                // of 6 and a height of 20, the quad spans 94 down to 74.
                const float y2 = lineTop - static_cast<float>(g.yOffset),
                            y1 = y2 - static_cast<float>(g.height);
                const float pw = static_cast<float>(page->getPixelsWide()),
                            ph = static_cast<float>(page->getPixelsHigh());
                const float u1 = static_cast<float>(g.x) / pw,
                            u2 = static_cast<float>(g.x + g.width) / pw;
                // Page rows count from the top, so v1 belongs to the upper edge y2. A glyph at row
                // 64 of a 256-pixel page starts at 0.25.
                const float v1 = static_cast<float>(g.y) / ph,
                            v2 = static_cast<float>(g.y + g.height) / ph;
                // Corners run bottom-left, bottom-right, top-left, top-right. Their colour stays
                // blank because draw fills it in from the current tint and opacity.
                quad.corners[0] = Vertex{x1, y1, {}, u1, v2};
                quad.corners[1] = Vertex{x2, y1, {}, u2, v2};
                quad.corners[2] = Vertex{x1, y2, {}, u1, v1};
                quad.corners[3] = Vertex{x2, y2, {}, u2, v1};
                glyphs_.push_back(quad);
            }
            penX += static_cast<float>(g.xAdvance);
        }
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& t, uint32_t flags) {
    if (displayedOpacity_ == 0 || text_.empty()) {
        return;
    }
    // The text colour's alpha is applied here for both kinds of font, since the rasterized picture
    // does not contain it: 128 * 200 / 255 gives 100.
    const auto opacity = static_cast<uint8_t>(displayedOpacity_ * textColor_.a / 255);
    if (bitmapFont_) {
        const Color3B tint(static_cast<uint8_t>(displayedColor_.r * textColor_.r / 255),
                           static_cast<uint8_t>(displayedColor_.g * textColor_.g / 255),
                           static_cast<uint8_t>(displayedColor_.b * textColor_.b / 255));
        // Bitmap glyphs take the text colour as part of the tint, because their pages are shared
        // and hold no label's colour.
        const Color4B color = premultiplied(tint, opacity);
        for (const GlyphQuad& glyph : glyphs_) {
            Vertex quad[4];
            for (int i = 0; i < 4; ++i) {
                const Vertex& v = glyph.corners[i];
                quad[i] = Vertex{t.a * v.x + t.c * v.y + t.tx, t.b * v.x + t.d * v.y + t.ty, color,
                                 v.u, v.v};
            }
            renderer.drawQuad(glyph.page, quad, blend_);
        }
        return;
    }
    // This call may build the picture and claim a slot, which the next check depends on. The
    // upload can then switch between page and own texture, hence the second call.
    Texture* texture = getTexture();
    if (texture && atlasSlot_.valid() && renderer.backend()) {
        uploadToAtlas(renderer, *renderer.backend());
        texture = getTexture();
    }
    if (!texture) {
        return;
    }
    // The texture covers the content at its drawing scale (clipped at the maximum size).
    int pixelsWide = texture->getPixelsWide(), pixelsHigh = texture->getPixelsHigh();
    float u1 = 0, v1 = 0, u2 = 1, v2 = 1;
    // A slot maps to a part of the page: x = 256 and width 128 on a 1024-pixel page give u from
    // 0.25 to 0.375. While an own texture is in use, the full range 0 to 1 stays.
    if (atlasSlot_.valid() && !texture_) {
        const float page = static_cast<float>(texture->getPixelsWide());  // pages are square
        pixelsWide = atlasSlot_.width;
        pixelsHigh = atlasSlot_.height;
        u1 = static_cast<float>(atlasSlot_.x) / page;
        v1 = static_cast<float>(atlasSlot_.y) / page;
        u2 = static_cast<float>(atlasSlot_.x + pixelsWide) / page;
        v2 = static_cast<float>(atlasSlot_.y + pixelsHigh) / page;
    }
    // Back to design units with the scale the picture was drawn at: 182 pixels at 1.5 are about
    // 121.3 units, a little more than the content because of the rounding up.
    const float w = static_cast<float>(pixelsWide) / texturePixelsPerUnit_;
    const float h = static_cast<float>(pixelsHigh) / texturePixelsPerUnit_;
    // The picture hangs from the top of the content, so rounding or clipping shows at the bottom
    // edge and the first line stays in place.
    const float bottom = contentSize_.height - h;
    // The text colour is already in the pixels, so the node's tint alone is applied here.
    const Color4B color = premultiplied(displayedColor_, opacity);
    const Vec2 corners[4] = {{0, bottom}, {w, bottom}, {0, bottom + h}, {w, bottom + h}};
    // Picture rows are stored top first, so the bottom corners take v2 and the top ones v1.
    const float uv[4][2] = {{u1, v2}, {u2, v2}, {u1, v1}, {u2, v1}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = t.apply(corners[i]);
        quad[i] = Vertex{p.x, p.y, color, uv[i][0], uv[i][1]};
    }
    renderer.drawQuad(texture, quad, blend_);
}

}  // namespace engine
