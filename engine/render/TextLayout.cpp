/*
 * Decodes UTF-8 and wraps text using nothing but a width function supplied by the caller.
 * breakLines splits the text into paragraphs, passes through those that fit, and fills lines word
 * by word for the rest, handing a word that is too wide on its own to breakWord.
 * utf8SequenceLength is shared by the decoder and breakWord, so both step through well-formed text
 * at the same character boundaries. The functions keep no state between calls.
 */
#include "engine/render/TextLayout.h"

namespace engine {
namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(current);
            current.clear();
        } else if (c != '\r') {
            current += c;
        }
    }
    // The last piece is added even when empty, so empty text yields one empty line and "a\n"
    // yields two lines.
    out.push_back(current);
    return out;
}

std::vector<std::string> splitWords(const std::string& paragraph) {
    std::vector<std::string> words;
    std::string current;
    for (char c : paragraph) {
        if (c == ' ') {
            // Adjacent spaces produce empty words, which lets breakLines rebuild a run of spaces
            // inside a line: "a", "", "b" joins back to "a  b".
            words.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    words.push_back(current);
    return words;
}

// Breaks one over-long word between characters, never inside a UTF-8 sequence.
void breakWord(const std::string& word, float maxWidth, const TextMeasure& measure,
               std::vector<std::string>& lines, std::string& line) {
    for (std::size_t i = 0; i < word.size();) {
        const int len = utf8SequenceLength(static_cast<unsigned char>(word[i]));
        std::string piece = word.substr(i, static_cast<std::size_t>(len));
        // An empty line takes a piece even if that piece is too wide, so every pass makes
        // progress. With characters 10 wide and a width of 30, "abcdefg" adds "abc" and "def" and
        // leaves "g" in `line`, where the next word may join it.
        if (!line.empty() && measure(line + piece) > maxWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += piece;
        i += static_cast<std::size_t>(len);
    }
}
}  // namespace

int utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up count as one byte, so callers can
    // step over them.
    return 1;
}

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int len = utf8SequenceLength(lead);
        if (len == 1) {
            out.push_back(lead < 0x80 ? lead : REPLACEMENT);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text becomes a single replacement, and decoding
        // stops.
        if (i + static_cast<std::size_t>(len) > text.size()) {
            out.push_back(REPLACEMENT);
            break;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
        // bytes C3 A9 this gives 3, then 3 * 64 + 41 = 233, which is U+00E9.
        char32_t cp = lead & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : REPLACEMENT);
        // After a bad continuation byte only the lead is skipped, so that byte is decoded afresh:
        // C3 41 gives U+FFFD and then "A".
        i += ok ? static_cast<std::size_t>(len) : 1;
    }
    return out;
}

std::vector<std::string> breakLines(const std::string& text, float maxWidth,
                                    const TextMeasure& measure) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitParagraphs(text)) {
        // A width of zero or less turns wrapping off, and `measure` is then not called.
        if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
            lines.push_back(paragraph);
            continue;
        }
        std::string line;
        for (const std::string& word : splitWords(paragraph)) {
            std::string candidate = line;
            if (!candidate.empty()) {
                candidate += ' ';
            }
            candidate += word;
            // The whole candidate is measured, not a sum of word widths, so the joining space
            // counts.
            if (measure(candidate) <= maxWidth) {
                line = candidate;
                continue;
            }
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            if (measure(word) <= maxWidth) {
                line = word;
            } else {
                breakWord(word, maxWidth, measure, lines, line);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

float alignedLineX(TextHAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
        case TextHAlignment::CENTER:
            // For a box of 200 and a line of 120 this is 40, and RIGHT gives 80. A line wider than
            // its box gets a negative edge.
            return (boxWidth - lineWidth) * 0.5f;
        case TextHAlignment::RIGHT:
            return boxWidth - lineWidth;
        case TextHAlignment::LEFT:
            break;
    }
    return 0.0f;
}

}  // namespace engine
