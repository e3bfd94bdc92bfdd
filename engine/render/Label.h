#pragma once
// Text from a TrueType font (SDL_ttf, drawn into a texture on the CPU) or from a bitmap font
// (.fnt, one quad per glyph). The content size comes from font metrics as soon as the text is
// set, so layout works without a GPU. UTF-8 throughout. A label whose font cannot be loaded
// has no size and draws nothing (the font name is logged once).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

class BitmapFont;
class TrueTypeFont;

class Label : public Node {
public:
    /// `fontSize` in design units; `dimensions` of zero sizes the label to its text, a width
    /// above zero wraps at that width, a height above zero fixes the height (text is clipped).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    /// `maxLineWidth` above zero wraps at that width.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT,
                                   float maxLineWidth = 0);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// The size the label was made with, in design units.
    float getFontSize() const { return fontSize_; }
    /// The shown text, for node-tree dumps.
    bool inspectText(std::string& text) const override {
        text = text_;
        return true;
    }
    /// Colour of the glyphs (multiplied with the node colour and opacity).
    void setTextColor(const Color4B& color);
    /// TrueType only: an outline of `size` units around the glyphs.
    void enableOutline(const Color4B& color, int size);
    void disableOutline();

    void setDimensions(float width, float height);
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    /// Lines after wrapping.
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    /// Height of one line in design units.
    float getLineHeight() const;
    void setBlendFunc(const BlendFunc& blend);

    /// TrueType only: the texture holding the drawn text at the screen's pixels per design
    /// unit (made on demand, remade when that scale changes); null when empty. Small texts
    /// share a page of the label atlas (see getAtlasSlot()).
    Texture* getTexture();
    /// Where the text lies on its atlas page; invalid when the label has a texture of its own.
    const LabelAtlas::Slot& getAtlasSlot() const { return atlasSlot_; }
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;
    ~Label() override;

protected:
    Label() = default;

private:
    bool initWithTTF(const std::string& fontFile, float fontSize);
    bool initWithBMFont(const std::string& fntFile);
    void relayout();
    float measureLine(const std::string& line) const;
    void buildTrueTypeTexture();
    void releaseAtlasSlot();
    /// Puts the text on its atlas page on the GPU (drawing it again if the page lost it), or,
    /// when the page already has draws on their way this frame, into a texture of its own for
    /// this frame and onto the page before the next.
    void uploadToAtlas(Renderer& renderer, RenderBackend& backend);
    void buildGlyphQuads();
    float lineTopOffset() const;

    std::shared_ptr<TrueTypeFont> ttf_;
    std::shared_ptr<TrueTypeFont> outlineFont_;
    std::shared_ptr<BitmapFont> bitmapFont_;
    std::string fontFile_;
    std::string text_;
    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    Size dimensions_;
    float maxLineWidth_ = 0;
    float fontSize_ = 0;
    float textHeight_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 0;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<Texture> texture_;
    LabelAtlas::Slot atlasSlot_;
    std::vector<uint8_t> atlasPixels_;  // waiting for upload, with the atlas border
    uint32_t atlasGeneration_ = 0;      // of the page storage the text was uploaded into
    bool atlasRefused_ = false;         // the back end could not upload into a page
    bool atlasQueued_ = false;          // atlasPixels_ go onto the page before the next frame
    int textRebuilds_ = 0;              // texts drawn after the first
    float texturePixelsPerUnit_ = 1.0f;
    bool textureDirty_ = true;
    struct GlyphQuad {
        Vertex corners[4];
        Texture* page = nullptr;
    };
    std::vector<GlyphQuad> glyphs_;
};

}  // namespace engine
