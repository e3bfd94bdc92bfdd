/*
 * Turns parsed markup runs into child labels. Runs are cut into words, the words are measured and
 * gathered into pieces and lines, and then one label is placed per piece. Measuring and label
 * creation both choose bitmap or TrueType by the face name, so they have to agree on that test.
 * Changing markup or alignment discards the labels and repeats the whole layout; only new markup
 * is parsed again.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BitmapFont.h"
#include "engine/render/Label.h"
#include "engine/render/TrueTypeFont.h"

namespace engine {
namespace {
// The length test runs first because `size() - 4` would wrap around for shorter names. The match
// is case-sensitive, and ".fnt" alone does not count.
bool isBitmapFace(const std::string& face) {
    return face.size() > 4 && face.compare(face.size() - 4, 4, ".fnt") == 0;
}

struct FaceMetrics {
    float ascent = 0;
    float lineHeight = 0;
};

// Gives zeros when the font cannot be had. A bitmap face ignores `style.size`; a TrueType face is
// looked up at the nearest whole size.
FaceMetrics metricsOf(const RichTextStyle& style) {
    if (isBitmapFace(style.face)) {
        auto font = BitmapFont::get(style.face);
        if (!font) {
            return {};
        }
        return {static_cast<float>(font->data().base), static_cast<float>(font->data().lineHeight)};
    }
    auto font = TrueTypeFont::get(style.face, static_cast<int>(std::lround(style.size)));
    if (!font) {
        return {};
    }
    return {static_cast<float>(font->ascent()), static_cast<float>(font->lineHeight())};
}

Label* makeLabel(const std::string& text, const RichTextStyle& style) {
    Label* label = isBitmapFace(style.face) ? Label::createWithBMFont(style.face, text)
                                            : Label::createWithTTF(text, style.face, style.size);
    if (!label) {
        return nullptr;
    }
    label->setTextColor(style.color);
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return label;
}

// A piece of one run on one line, measured.
struct Piece {
    std::string text;
    RichTextStyle style;
    float width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

// Each space ends a word and stays with it, so joining the words gives the text back: "a  b"
// becomes "a ", " ", "b".
std::vector<std::string> wordsWithSpaces(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    for (char c : text) {
        current += c;
        if (c == ' ') {
            words.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) {
        words.push_back(current);
    }
    return words;
}

float measure(const std::string& text, const RichTextStyle& style) {
    if (isBitmapFace(style.face)) {
        auto font = BitmapFont::get(style.face);
        return font ? font->measure(text) : 0.0f;
    }
    auto font = TrueTypeFont::get(style.face, static_cast<int>(std::lround(style.size)));
    return font ? static_cast<float>(font->measure(text)) : 0.0f;
}

void trimTrailingSpace(Line& line) {
    if (line.pieces.empty()) {
        return;
    }
    // Only the last piece is trimmed. One made of spaces alone stays in the line with empty text.
    Piece& last = line.pieces.back();
    while (!last.text.empty() && last.text.back() == ' ') {
        last.text.pop_back();
    }
    const float trimmed = measure(last.text, last.style);
    line.width -= last.width - trimmed;
    last.width = trimmed;
}

std::vector<Line> layoutLines(const std::vector<RichTextRun>& runs, float maxWidth,
                              const RichTextStyle& defaults) {
    // Starting with one line keeps `lines.back()` valid and gives empty markup a line too.
    std::vector<Line> lines(1);
    // Ascent and descent grow separately, so mixed fonts can make a line taller than each of them:
    // ascent 20 of height 26 with ascent 16 of height 26 gives 20 + 10 = 30.
    auto noteMetrics = [](Line& line, const RichTextStyle& style) {
        const FaceMetrics m = metricsOf(style);
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.lineHeight - m.ascent);
    };
    for (const RichTextRun& run : runs) {
        if (run.lineBreak) {
            // A blank line has no words to give it height, so it takes that of the break's own
            // style.
            if (lines.back().pieces.empty()) {
                noteMetrics(lines.back(), run.style);
            }
            lines.emplace_back();
            continue;
        }
        for (const std::string& word : wordsWithSpaces(run.text)) {
            const float w = measure(word, run.style);
            Line* line = &lines.back();
            // With `maxWidth` 100, a line at 70 and a word of 40, its space included, the word
            // moves down. The first word of a line is placed however wide it is, so an overlong
            // word sticks out instead of being split.
            if (maxWidth > 0 && !line->pieces.empty() && line->width + w > maxWidth) {
                trimTrailingSpace(*line);
                lines.emplace_back();
                // Fetched again because `emplace_back` may have moved the lines.
                line = &lines.back();
            }
            if (!line->pieces.empty() && line->pieces.back().style.face == run.style.face &&
                line->pieces.back().style.size == run.style.size &&
                line->pieces.back().style.color == run.style.color) {
                line->pieces.back().text += word;
                // Measured as a whole, since the joined text need not be as wide as its words
                // added up.
                line->pieces.back().width = measure(line->pieces.back().text, run.style);
            } else {
                line->pieces.push_back(Piece{word, run.style, w});
            }
            line->width = 0;
            for (const Piece& p : line->pieces) {
                line->width += p.width;
            }
            noteMetrics(*line, run.style);
        }
    }
    for (Line& line : lines) {
        trimTrailingSpace(line);
        // Reached by a line that noted no metrics, such as the one after a final break.
        if (line.ascent == 0 && line.descent == 0) {
            const FaceMetrics m = metricsOf(defaults);
            line.ascent = m.ascent;
            line.descent = m.lineHeight - m.ascent;
        }
    }
    return lines;
}
}  // namespace

RichText* RichText::create(const std::string& markup, const std::string& defaultFace,
                           float defaultSize, const Color4B& defaultColor, float maxWidth,
                           TextHAlignment alignment) {
    auto* text = new RichText();
    RichTextStyle defaults{defaultFace, defaultSize, defaultColor};
    if (!text->initWith(markup, defaults, maxWidth, alignment)) {
        delete text;
        return nullptr;
    }
    text->autorelease();
    return text;
}

// The defaults, width and alignment must be stored before `setMarkup`, which parses and lays out
// with them.
bool RichText::initWith(const std::string& markup, const RichTextStyle& defaults, float maxWidth,
                        TextHAlignment alignment) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    defaults_ = defaults;
    maxWidth_ = maxWidth;
    alignment_ = alignment;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setMarkup(markup);
    return true;
}

void RichText::setMarkup(const std::string& markup) {
    runs_ = parseRichTextMarkup(markup, defaults_);
    rebuild();
}

void RichText::setAlignment(TextHAlignment alignment) {
    alignment_ = alignment;
    rebuild();
}

// Built from the runs, not the labels, so line ends made by wrapping do not appear and spaces
// trimmed there are kept.
std::string RichText::getPlainText() const {
    std::string out;
    for (const RichTextRun& run : runs_) {
        out += run.lineBreak ? "\n" : run.text;
    }
    return out;
}

// Removes only the labels it made itself; other children stay. Pointers taken from `getPieces()`
// earlier no longer belong to the text afterwards.
void RichText::rebuild() {
    for (Label* piece : pieces_) {
        piece->removeFromParent();
    }
    pieces_.clear();
    const std::vector<Line> lines = layoutLines(runs_, maxWidth_, defaults_);
    lineCount_ = static_cast<int>(lines.size());
    float width = 0, height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.ascent + line.descent;
    }
    // Centred or right-aligned text needs the full wrap width to align in: with `maxWidth_` 300
    // and a widest line of 220 the node is 300 wide, but 220 when left-aligned.
    if (maxWidth_ > 0 && alignment_ != TextHAlignment::LEFT) {
        width = std::max(width, maxWidth_);
    }
    width = std::ceil(width);
    float lineTop = height;
    for (const Line& line : lines) {
        const float baseline = lineTop - line.ascent;
        float x = alignedLineX(alignment_, width, line.width);
        for (const Piece& piece : line.pieces) {
            Label* label = makeLabel(piece.text, piece.style);
            if (!label) {
                continue;
            }
            const FaceMetrics m = metricsOf(piece.style);
            // The label is anchored at its bottom left, so this puts its top edge one ascent above
            // the baseline, whatever its height: baseline 28, ascent 16 and height 24 give y = 20
            // and a top at 44.
            label->setPosition(x, baseline + m.ascent - label->getContentSize().height);
            addChild(label);
            pieces_.push_back(label);
            x += piece.width;
        }
        lineTop -= line.ascent + line.descent;
    }
    setContentSize(Size(width, height));
}

}  // namespace engine
