/*
 * Turns a markup string into a flat list of styled runs in one pass from left to right. The parser
 * keeps a stack of styles whose bottom entry is the caller's defaults: font tags push and pop it,
 * and text and breaks take a copy of its top. A '<' or '&' is first tried as a tag or an entity
 * and otherwise becomes plain text, so each step consumes at least one character. A parser object
 * serves a single parse, because the run list is moved out at the end.
 */
#include "engine/render/RichTextMarkup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
constexpr std::size_t RGB_DIGITS = 6;
constexpr std::size_t RGBA_DIGITS = 8;
// Larger sizes cannot be meant on a 1080 by 1920 design and would make a single line of text
// a picture of gigabytes when drawn.
constexpr float MAX_FONT_SIZE = 512;

std::string lower(std::string s) {
    // Passing a negative char to tolower is undefined, and UTF-8 bytes are negative where char is
    // signed, hence the unsigned parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Decides whether text may join the previous run, so a field added to RichTextStyle must be
// compared here too, or runs differing only in it would merge.
bool sameStyle(const RichTextStyle& a, const RichTextStyle& b) {
    return a.face == b.face && a.size == b.size && a.color == b.color;
}

bool parseColor(const std::string& value, Color4B& out) {
    if (value.empty() || value[0] != '#') {
        return false;
    }
    const std::string hex = value.substr(1);
    // The digits are checked first because strtoul would also take a sign or leading space.
    // "#FFCC00" gives 255, 204, 0 with alpha 255, and "#FFCC0080" gives alpha 128. `out` is
    // written only on success, so a bad colour leaves the inherited one.
    if ((hex.size() != RGB_DIGITS && hex.size() != RGBA_DIGITS) ||
        !std::all_of(hex.begin(), hex.end(),
                     [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return false;
    }
    auto byte = [&](std::size_t i) {
        return static_cast<uint8_t>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16));
    };
    out = Color4B(byte(0), byte(2), byte(4), hex.size() == RGBA_DIGITS ? byte(6) : 255);
    return true;
}

// name="value" pairs of a tag body (after the tag name); false when the syntax is broken.
bool parseAttributes(const std::string& body,
                     std::vector<std::pair<std::string, std::string>>& out) {
    std::size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) {
            ++i;
        }
        if (i >= body.size()) {
            break;
        }
        const std::size_t nameStart = i;
        while (i < body.size() &&
               (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '-')) {
            ++i;
        }
        if (i == nameStart || i >= body.size() || body[i] != '=') {
            return false;
        }
        std::string name = lower(body.substr(nameStart, i - nameStart));
        ++i;
        if (i >= body.size() || (body[i] != '"' && body[i] != '\'')) {
            return false;
        }
        const char quote = body[i++];
        const std::size_t close = body.find(quote, i);
        if (close == std::string::npos) {
            return false;
        }
        out.emplace_back(name, body.substr(i, close - i));
        i = close + 1;
    }
    return true;
}

class MarkupParser {
public:
    explicit MarkupParser(const RichTextStyle& defaults) { styles_.push_back(defaults); }

    std::vector<RichTextRun> parse(const std::string& markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            const char c = markup[i];
            if (c == '<') {
                const std::size_t close = markup.find('>', i);
                // A refused tag gives up only its "<" as text and the loop resumes right behind
                // it, so "<b>" becomes three characters of text in one run.
                if (close != std::string::npos && handleTag(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
                addText("<");
                ++i;
            } else if (c == '&') {
                i += handleEntity(markup, i);
            } else if (c == '\n') {
                addBreak();
                ++i;
            } else if (c == '\r') {
                // Dropped so that "\r\n" makes one break, from the newline alone.
                ++i;
            } else {
                addText(std::string(1, c));
                ++i;
            }
        }
        return std::move(runs_);
    }

private:
    // True when the tag is one of ours and was applied.
    bool handleTag(const std::string& inner) {
        std::string body = inner;
        const bool selfClosing = !body.empty() && body.back() == '/';
        if (selfClosing) {
            body.pop_back();
        }
        const bool closing = !body.empty() && body[0] == '/';
        if (closing) {
            body.erase(0, 1);
        }
        // A bare name has no space after it and find_first_of gives npos; min turns that into the
        // body's length, which keeps substr(nameEnd) below valid.
        const std::size_t nameEnd = std::min(body.find_first_of(" \t\r\n"), body.size());
        const std::string name = lower(body.substr(0, nameEnd));
        if (name == "br" && !closing) {
            addBreak();
            return true;
        }
        if (name != "font" || selfClosing) {
            return false;
        }
        if (closing) {
            // The defaults at the bottom are never popped, since styles_.back() must exist for
            // text and breaks.
            if (styles_.size() <= 1) {
                return false;
            }
            styles_.pop_back();
            return true;
        }
        std::vector<std::pair<std::string, std::string>> attributes;
        if (!parseAttributes(body.substr(nameEnd), attributes)) {
            return false;
        }
        RichTextStyle style = styles_.back();
        for (const auto& [key, value] : attributes) {
            if (key == "face" && !value.empty()) {
                style.face = value;
            } else if (key == "size") {
                // strtof reads a leading number, so "50px" gives 50; it gives 0 when there is
                // none, which the range test refuses.
                const float size = std::strtof(value.c_str(), nullptr);
                if (size > 0 && size <= MAX_FONT_SIZE) {
                    style.size = size;
                }
            } else if (key == "color" || key == "colour") {
                parseColor(value, style.color);
            }
        }
        // Pushed even when no attribute changed anything, so that the matching closing tag pops
        // this entry and not an outer one.
        styles_.push_back(style);
        return true;
    }

    std::size_t handleEntity(const std::string& markup, std::size_t at) {
        static const std::pair<const char*, char> ENTITIES[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [entity, character] : ENTITIES) {
            const std::size_t len = std::char_traits<char>::length(entity);
            // The caller skips the returned length, so "&amp;lt;" shows as "&lt;" and is not
            // decoded twice.
            if (markup.compare(at, len, entity) == 0) {
                addText(std::string(1, character));
                return len;
            }
        }
        addText("&");
        return 1;
    }

    void addText(const std::string& text) {
        // A break run takes no text, so text after it starts a new run even in the same style.
        if (!runs_.empty() && !runs_.back().lineBreak &&
            sameStyle(runs_.back().style, styles_.back())) {
            runs_.back().text += text;
            return;
        }
        runs_.push_back(RichTextRun{text, styles_.back(), false});
    }

    void addBreak() { runs_.push_back(RichTextRun{"", styles_.back(), true}); }

    std::vector<RichTextStyle> styles_;
    std::vector<RichTextRun> runs_;
};
}  // namespace

std::vector<RichTextRun> parseRichTextMarkup(const std::string& markup,
                                             const RichTextStyle& defaults) {
    return MarkupParser(defaults).parse(markup);
}

}  // namespace engine
