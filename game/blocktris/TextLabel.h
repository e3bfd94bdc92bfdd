#pragma once
// A line of text in a TrueType font at a size, with a colour. Minimal stand-in until the
// render layer's label lands: it keeps the text, the font and an estimated size (so layout,
// node-tree dumps and hit tests work) but draws no glyphs.
#include <string>

#include "engine/core/Node.h"

class TextLabel : public engine::Node {
public:
    /// A centred label; never fails for a non-negative size.
    static TextLabel* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool initWithText(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    void setTextColor(const engine::Color3B& color) { setColor(color); }

    /// Estimated advance of one character in ems (the fonts used are of medium width).
    static constexpr float AVERAGE_ADVANCE_EM = 0.52f;
    /// Line height in ems.
    static constexpr float LINE_HEIGHT_EM = 1.25f;

private:
    void updateSize();
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
};
