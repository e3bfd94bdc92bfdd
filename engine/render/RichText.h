#pragma once
// Text in several fonts, sizes and colours from markup (see RichTextMarkup.h), laid out in
// lines on a common baseline, optionally wrapped at a width and aligned. Made of Labels, so
// its content size is known without a GPU.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/RichTextMarkup.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Label;

class RichText : public Node {
public:
    /// `defaultFace` and `defaultSize` apply where the markup names none. `maxWidth` above 0
    /// wraps lines at that width. Never null for well-formed arguments; bad markup shows as text.
    static RichText* create(const std::string& markup, const std::string& defaultFace,
                            float defaultSize,
                            const Color4B& defaultColor = Color4B(255, 255, 255, 255),
                            float maxWidth = 0, TextHAlignment alignment = TextHAlignment::LEFT);

    void setMarkup(const std::string& markup);
    void setAlignment(TextHAlignment alignment);
    int getLineCount() const { return lineCount_; }
    /// The labels that make up the text, in reading order.
    const std::vector<Label*>& getPieces() const { return pieces_; }
    /// The plain text shown (markup removed, line breaks as "\n").
    std::string getPlainText() const;
    /// The scene inspector sees the plain text (its pieces are labels of their own).
    bool inspectText(std::string& text) const override {
        text = getPlainText();
        return true;
    }

protected:
    RichText() = default;

private:
    bool initWith(const std::string& markup, const RichTextStyle& defaults, float maxWidth,
                  TextHAlignment alignment);
    void rebuild();

    RichTextStyle defaults_;
    float maxWidth_ = 0;
    TextHAlignment alignment_ = TextHAlignment::LEFT;
    std::vector<Label*> pieces_;  // children
    std::vector<RichTextRun> runs_;
    int lineCount_ = 0;
};

}  // namespace engine
